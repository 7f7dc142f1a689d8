#pragma once
// RecordFile: a random-access file of fixed-length records numbered from 1;
// record n starts at byte (n - 1) x record length, with no header.
//
// A record read beyond the end of the file (wholly or in part) reads as NUL
// bytes where the file has none; that is never an error. Writing a record
// beyond the end grows the file; a gap left before it reads as NULs.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/disk.h"

namespace korvale {

class RecordFile {
 public:
  // REQUIRES: file != nullptr, record_length >= 1.
  RecordFile(std::unique_ptr<File> file, int record_length);

  // Opens `path` on `disk` (see Disk::Open for the modes and their errors).
  // Faults of Open, Read, Write and Sync carry the caller's site as their
  // address (RuntimeFault::ComesFrom).
  static RecordFile Open(Disk& disk, std::string_view path, OpenMode mode,
                         int record_length, FaultSite caller = FaultSite::Here());

  int record_length() const { return record_length_; }

  // Exactly record_length() bytes; NUL-filled where the file is short.
  // Throws 63 (bad record number) for n < 1, and the file's own faults.
  std::string Read(int n, FaultSite caller = FaultSite::Here());
  // Writes exactly one record: shorter bytes are padded with NULs, longer
  // ones are cut to the record length (callers normally pass exact records).
  // Throws 63 for n < 1, 61 when the disk is full, and the file's faults.
  void Write(int n, std::string_view bytes, FaultSite caller = FaultSite::Here());

  // The file's length in bytes (may end with a partial record).
  int64_t Length();
  // Whole records in the file: Length() / record_length(), rounded down.
  int64_t RecordCount();
  void Sync(FaultSite caller = FaultSite::Here());

  File& file() { return *file_; }

 private:
  int64_t OffsetOf(int n) const;

  std::unique_ptr<File> file_;
  int record_length_;
};

}  // namespace korvale
