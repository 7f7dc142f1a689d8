#pragma once
// Files and directories by DOS names, mapped onto the host.
//
// Paths are DOS paths in CP437: an optional drive ("C:"), backslash
// separators, a leading backslash for the root of the drive. The start
// directory is the program's current directory. Drive letters map to host
// directories through an optional DEVICES file in the start directory
// ("C:=/srv/bridge"); unmapped, C: is the start directory and A:/B: are not
// ready (code 71). New files get upper-case names; existing ones are matched
// without regard to case. No path ever leads outside the mapped drives.
// Every failure throws RuntimeFault with the program's code (53 not found,
// 61 disk full, 71 not ready, 64 bad name, 76 path not found, 75 access,
// 70 write-protected, 67 too many files, 57 any other I/O error, 74 rename
// across drives). Path syntax and name rules: platform/dos_path.h.
//
// Implementations: HostDisk (host_disk.h); for tests, MemoryDisk
// (fakes/memory_disk.h) and FaultyDisk (fakes/faulty_disk.h, a wrapper that
// fails on demand).
// Record files and text items are built on File: record_file.h,
// text_items.h.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fault.h"

namespace korvale {

// One open file, addressed by byte offset. Closed when destroyed.
class File {
 public:
  virtual ~File() = default;
  virtual int64_t Size() = 0;
  // Reads up to size bytes at offset; returns how many were read (fewer at
  // the end of the file, never an error for that).
  virtual size_t ReadAt(int64_t offset, char* data, size_t size) = 0;
  // Writes all bytes at offset, growing the file as needed.
  virtual void WriteAt(int64_t offset, const char* data, size_t size) = 0;
  // Puts everything written so far on the disk.
  virtual void Sync() = 0;
};

enum class OpenMode {
  kRead,       // must exist (53 otherwise)
  kReadWrite,  // created empty when absent
  kReplace,    // created, or emptied when present
  kCreate,     // created afresh: any entry of that name, even a symbolic
               // link, is refused (75) and never opened
};

struct DirEntry {
  std::string name;  // DOS form: upper-case 8.3, e.g. "GAME1.FIL"
  int64_t size = 0;
};

class Disk {
 public:
  virtual ~Disk() = default;
  // Opens a file. A missing directory on the way gives 76; kRead of a
  // missing file 53, and of a directory (or anything else that is not a
  // regular file) 53 too; writing to one 75.
  virtual std::unique_ptr<File> Open(std::string_view path, OpenMode mode) = 0;
  // Whether a file (not a directory) of that name exists; false as well when
  // a directory on the way is missing or the name cannot be reached (75).
  // Bad names (64) and drives that are not ready (71) still throw.
  virtual bool Exists(std::string_view path) = 0;
  // Deletes a file: 53 when missing, 75 for a directory. A symbolic link is
  // removed itself, never the file it leads to.
  virtual void Remove(std::string_view path) = 0;
  // Replaces `to` with `from` in one step (both on the same drive, else 74;
  // 53 when `from` is missing). An existing `to` keeps its host name. Links
  // are never followed: `from` must be a file itself (75 for a link), and a
  // link at `to` is replaced, not the file it leads to.
  virtual void Rename(std::string_view from, std::string_view to) = 0;
  // Files matching a DOS wildcard pattern such as "C:\BRIDGE\*.FIL", sorted
  // by name; directories are not listed. An empty name part ("C:\BRIDGE\")
  // lists every file. No match gives an empty list; a missing directory 76.
  virtual std::vector<DirEntry> List(std::string_view pattern) = 0;
  // Free bytes on the drive of the given path (only its drive is looked at).
  virtual int64_t FreeSpace(std::string_view path) = 0;
  // The default drive (0 = A, 1 = B, 2 = C ...; -1 where the host has no
  // drive letters) and its current directory without drive and leading
  // backslash ("" at the root).
  virtual int DefaultDrive() = 0;
  virtual std::string CurrentDirectory() = 0;
  // The directory `path` names ("", "C:", "C:\BRIDGE\"), as the user
  // should be told it in a message: on the host, the host directory. The
  // default gives the DOS form, with the current directory for "".
  virtual std::string DirectoryName(std::string_view path) {
    if (!path.empty()) return std::string(path);
    const int drive = DefaultDrive() >= 0 ? DefaultDrive() : 2;
    return std::string(1, static_cast<char>('A' + drive)) + ":\\" +
           CurrentDirectory();
  }
  // The host device named for a device key ("LPT1", "COM1", "COM2") in the
  // DEVICES file, or "" when not mapped.
  virtual std::string DeviceSetting(std::string_view key) = 0;
};

}  // namespace korvale
