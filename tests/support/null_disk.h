/*
 * Meets the Disk interface with no files: Open, Remove and Rename always throw a file-not-found
 * fault, Exists is false, the listing is empty and free space is zero.
 */
#pragma once
// A disk with no files on it, for tests that never touch one.

#include "platform/disk.h"

namespace korvale::testing {

class NullDisk : public Disk {
 public:
  std::unique_ptr<File> Open(std::string_view, OpenMode) override {
    throw RuntimeFault(fault::kFileNotFound);
  }
  bool Exists(std::string_view) override { return false; }
  void Remove(std::string_view) override {
    throw RuntimeFault(fault::kFileNotFound);
  }
  void Rename(std::string_view, std::string_view) override {
    throw RuntimeFault(fault::kFileNotFound);
  }
  std::vector<DirEntry> List(std::string_view) override { return {}; }
  int64_t FreeSpace(std::string_view) override { return 0; }
  int DefaultDrive() override { return drive; }
  std::string CurrentDirectory() override { return directory; }
  std::string DeviceSetting(std::string_view) override { return ""; }

  // DefaultDrive and CurrentDirectory return these as they are, so a test can set the drive and
  // directory the program sees.
  int drive = -1;
  std::string directory;
};

}  // namespace korvale::testing
