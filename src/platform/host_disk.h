#pragma once
// HostDisk: the Disk on the host's file system.
//
// Drives. The host has no drive letters, so DefaultDrive() is -1 and
// CurrentDirectory() is "": a path without a drive is on the default drive,
// whose root is the start directory. The optional DEVICES file in the start
// directory maps drive letters and devices:
//
//   ; comment (also #), blank lines ignored, keys in any case, CRLF or LF
//   C:=/srv/bridge
//   A:=/media/floppy
//   LPT1=/dev/usb/lp0
//   COM1=tcp:localhost:5000
//
// A drive value relative to the host ("floppy") is taken from the start
// directory. Unmapped, C: is the start directory; every other letter is a
// drive that is not ready (71), as is a mapped one whose directory is
// missing or not a directory (checked at every use, so a medium mounted
// later is seen). Malformed lines (no "=") are ignored.
//
// Names. Each component is matched case-insensitively against the host
// directory (an exact match wins, else the first match in byte order); new
// files get the upper-cased DOS name. Host files whose names are not valid
// 8.3 names cannot be reached and are not listed. Symbolic links are
// followed for reading only while they stay inside the drive's root; a link that leads
// outside (or nowhere) is refused with 75.
//
// Hostile entries. Only regular files are files: opening anything else for
// reading finds nothing (53), for writing is refused (75), and no open ever
// blocks on a FIFO or a device. A file with more than one hard link is never
// opened for writing (75): another of its names may lie outside the drive.
// Nor is a file written through a symbolic link (75), and the temporary and
// renamed names of an atomic write are never followed (disk.h).

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/disk.h"
#include "platform/dos_path.h"

namespace korvale {

// What a DEVICES file says: every "KEY=value" line with its key upper-cased,
// and the host directory of each drive letter it maps (a relative value is
// taken from `start`, the start directory).
struct DeviceSettings {
  std::map<std::string, std::string> values;
  std::array<std::string, 26> roots;
};
DeviceSettings ParseDevices(std::string_view text, const std::string& start);

// The program's code for a host errno: ENOENT 53, ENOTDIR 76, ENOSPC,
// EDQUOT and EFBIG 61, EACCES and EPERM 75, EROFS 70, EMFILE and ENFILE 67,
// ENXIO, ENODEV and ENOMEDIUM 71, ENAMETOOLONG 64, EISDIR, ELOOP, EBUSY and
// ETXTBSY 75, anything else 57 (EIO included).
int FaultCodeForErrno(int host_errno);

class HostDisk : public Disk {
 public:
  // `start_directory` is the host directory the program starts in; DEVICES is
  // read from it once, here. A DEVICES that is not a regular file (a FIFO, a
  // device, a directory, a symbolic link) is never opened for reading and
  // counts as none; Warnings() then says so.
  explicit HostDisk(std::string start_directory);

  // What the user should hear about the set-up once the terminal is theirs
  // again: one line each.
  const std::vector<std::string>& Warnings() const { return warnings_; }

  std::unique_ptr<File> Open(std::string_view path, OpenMode mode) override;
  bool Exists(std::string_view path) override;
  void Remove(std::string_view path) override;
  // rename(2), then the directory is synced so that the new name is on disk.
  void Rename(std::string_view from, std::string_view to) override;
  std::vector<DirEntry> List(std::string_view pattern) override;
  // statvfs of the drive's root: blocks available to the user.
  int64_t FreeSpace(std::string_view path) override;
  int DefaultDrive() override { return -1; }
  std::string CurrentDirectory() override { return ""; }
  std::string DeviceSetting(std::string_view key) override;
  // The host directory the path leads to; the path itself when it leads
  // nowhere.
  std::string DirectoryName(std::string_view path) override;

  // The host directory a drive letter (0 = A:) maps to, as configured; ""
  // when it is not mapped. -1 gives the default drive's root.
  std::string DriveRoot(int drive) const;

 private:
  struct Target {
    std::string host_path;  // where the file is or would be created
    std::string entry_path; // the directory entry itself, links not followed
    bool is_link = false;   // the entry is a symbolic link
    std::string root;       // real path of the drive's root
    bool exists = false;
    bool is_regular = false;
  };

  void ReadDevices();
  // The path to hand to the host's calls: relative to the start directory
  // when the absolute one is too long for them.
  std::string Host(const std::string& path) const;
  // realpath() that also works below a start directory of any length.
  std::optional<std::string> Real(const std::string& path) const;
  // Real host path of a drive's root; 71 when it is not ready.
  std::string RealRoot(int drive) const;
  // The real host directory a parsed path's directories lead to (76 when one
  // is missing); sets `root` to the real root of its drive.
  std::string WalkTo(const DosPath& path, std::string_view text,
                     std::string* root) const;
  // Resolves a file path (64 without a name) to the host entry for it.
  Target Resolve(std::string_view path) const;
  // The entry `path` names, a symbolic link taken as itself.
  Target ResolveEntry(std::string_view path) const;
  std::unique_ptr<File> Create(std::string_view path);

  std::string start_;
  std::array<std::string, 26> roots_;
  std::map<std::string, std::string> settings_;
  std::vector<std::string> warnings_;
  bool start_is_cwd_ = false;
};

}  // namespace korvale
