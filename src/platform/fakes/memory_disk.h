#pragma once
// MemoryDisk: the Disk kept in memory, for tests. Same names, same errors as
// HostDisk (53, 64, 71, 74, 75, 76); it also records what was asked of it.
//
// Drives: only C: is ready at first, and C: is the default drive with its
// root as the current directory. SetReady and SetDefaultDrive change that.
// With the default drive set to -1 (a host without drive letters, as
// HostDisk), a path without a drive is on C:. A relative path on the default
// drive starts from its current directory; on other drives from the root.
//
// Names are stored upper-cased, so every lookup ignores case. Directories
// must exist (MakeDirectory) before files can live in them; roots always
// exist. Free space is only reported, never enforced: use FaultyDisk for a
// full disk.

#include <array>
#include <map>
#include <set>

#include "platform/disk.h"
#include "platform/dos_path.h"

namespace korvale {

class MemoryDisk : public Disk {
 public:
  MemoryDisk();

  // Set-up (these throw like the Disk calls do, e.g. 64 for a bad name).
  void SetReady(int drive, bool ready);
  // `drive` 0..25, or -1 for no drive letter; `current_directory` as the
  // Disk reports it ("BRIDGE\SUB", "" for the root); paths that use it fail
  // with 76 while it does not exist.
  void SetDefaultDrive(int drive, std::string current_directory = "");
  void SetFreeSpace(int64_t bytes) { free_space_ = bytes; }
  // Creates the directory and any missing parents.
  void MakeDirectory(std::string_view path);
  // Creates or replaces a file (its directory must exist). Not recorded.
  void SetFile(std::string_view path, std::string_view bytes);
  void SetDevice(std::string_view key, std::string value);

  // Inspection. Keys are the normalised DOS form: "C:\BRIDGE\GAME1.FIL".
  bool HasFile(std::string_view path);
  // The bytes of a file; 53 when there is none.
  std::string Contents(std::string_view path);
  // Files currently open on that path.
  int OpenCount(std::string_view path);
  std::string Normalise(std::string_view path);
  const std::vector<std::string>& opened() const { return opened_; }
  const std::vector<std::string>& created() const { return created_; }
  const std::vector<std::string>& removed() const { return removed_; }

  std::unique_ptr<File> Open(std::string_view path, OpenMode mode) override;
  bool Exists(std::string_view path) override;
  void Remove(std::string_view path) override;
  void Rename(std::string_view from, std::string_view to) override;
  std::vector<DirEntry> List(std::string_view pattern) override;
  int64_t FreeSpace(std::string_view path) override;
  int DefaultDrive() override { return default_drive_; }
  std::string CurrentDirectory() override { return current_directory_; }
  std::string DeviceSetting(std::string_view key) override;

  struct Node {
    std::string data;
    int open_count = 0;
  };

 private:
  struct Location {
    std::string dir;   // "C:" or "C:\BRIDGE"
    std::string name;  // "" for a directory path
    std::string key() const { return name.empty() ? dir : dir + "\\" + name; }
  };
  // Resolves a parsed path: checks its drive (71) and that its directory
  // exists (76).
  Location Locate(const DosPath& path, std::string_view text);
  Location LocateFile(std::string_view path);

  std::array<bool, 26> ready_{};
  int default_drive_ = 2;
  std::string current_directory_;
  int64_t free_space_ = 1 << 20;
  std::map<std::string, std::shared_ptr<Node>> files_;
  std::set<std::string> directories_;
  std::map<std::string, std::string> devices_;
  std::vector<std::string> opened_, created_, removed_;
};

}  // namespace korvale
