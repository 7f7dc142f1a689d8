/*
 * Reads and writes fixed-length records, numbered from 1, in a File opened through the Disk.
 * Record n sits at (n-1) times the record length, and Read and Write always move whole records.
 * Open, Read, Write and Sync each tag a RuntimeFault with the caller's site before rethrowing it.
 */
#include "platform/record_file.h"

#include <algorithm>

namespace korvale {

RecordFile::RecordFile(std::unique_ptr<File> file, int record_length)
    : file_(std::move(file)), record_length_(std::max(record_length, 1)) {}

RecordFile RecordFile::Open(Disk& disk, std::string_view path, OpenMode mode,
                            int record_length, FaultSite caller) try {
  return RecordFile(disk.Open(path, mode), record_length);
} catch (RuntimeFault& fault) {
  fault.ComesFrom(caller);
  throw;
}

int64_t RecordFile::OffsetOf(int n) const {
  if (n < 1) {
    throw RuntimeFault(fault::kBadRecordNumber,
                       "bad record number " + std::to_string(n));
  }
  // With length 128, record 3 starts at byte 256. The multiplication is done in 64 bits, so large
  // record numbers do not overflow int.
  return static_cast<int64_t>(n - 1) * record_length_;
}

std::string RecordFile::Read(int n, FaultSite caller) try {
  std::string record(static_cast<size_t>(record_length_), '\0');
  file_->ReadAt(OffsetOf(n), record.data(), record.size());
  return record;  // bytes the read did not reach are still NUL
} catch (RuntimeFault& fault) {
  fault.ComesFrom(caller);
  throw;
}

void RecordFile::Write(int n, std::string_view bytes, FaultSite caller) try {
  int64_t offset = OffsetOf(n);
  // Longer input is cut to the record length and shorter input is padded with NUL: with length 4,
  // "ab" is written as "ab\0\0".
  std::string record(bytes.substr(0, static_cast<size_t>(record_length_)));
  record.resize(static_cast<size_t>(record_length_), '\0');
  file_->WriteAt(offset, record.data(), record.size());
} catch (RuntimeFault& fault) {
  fault.ComesFrom(caller);
  throw;
}

int64_t RecordFile::Length() { return file_->Size(); }

// A partial last record is not counted: 300 bytes of 128-byte records give 2.
int64_t RecordFile::RecordCount() { return file_->Size() / record_length_; }

void RecordFile::Sync(FaultSite caller) try {
  file_->Sync();
} catch (RuntimeFault& fault) {
  fault.ComesFrom(caller);
  throw;
}

}  // namespace korvale
