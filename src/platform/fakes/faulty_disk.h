#pragma once
// FaultyDisk: forwards every call to another Disk and fails on demand, for
// fault tests (a full disk, a drive that goes away, a failed sync). Files
// opened through it are wrapped too, so that their writes and syncs obey the
// same switches.
//
// REQUIRES: the target disk and the FaultyDisk outlive every file opened
// through it.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/disk.h"

namespace korvale {

enum class DiskOp {
  kOpen,
  kRead,   // File::ReadAt
  kWrite,  // File::WriteAt
  kSync,   // File::Sync
  kRemove,
  kRename,
  kList,
  kExists,
  kFreeSpace,
};
inline constexpr int kDiskOpCount = 9;

class FaultyDisk : public Disk {
 public:
  explicit FaultyDisk(Disk& target) : target_(target) {}

  // A full disk: writes store `bytes` more bytes in all; the write that
  // crosses the limit stores what still fits and throws `code`, and so does
  // every later write until ClearFaults().
  void FailWritesAfter(int64_t bytes, int code = fault::kDiskFull);
  // Opens of `path` throw `code` (every time). A path with a drive or a
  // backslash must match the opened path as written (case ignored); a bare
  // name ("GAME1.FIL") matches that name in any directory.
  void FailOpen(std::string_view path, int code);
  // The next call of `op` throws `code` without reaching the target.
  void FailNext(DiskOp op, int code);
  void ClearFaults();

  // How many calls of `op` were made, failed ones included.
  int Calls(DiskOp op) const { return calls_[static_cast<int>(op)]; }

  std::unique_ptr<File> Open(std::string_view path, OpenMode mode) override;
  bool Exists(std::string_view path) override;
  void Remove(std::string_view path) override;
  void Rename(std::string_view from, std::string_view to) override;
  std::vector<DirEntry> List(std::string_view pattern) override;
  int64_t FreeSpace(std::string_view path) override;
  int DefaultDrive() override { return target_.DefaultDrive(); }
  std::string CurrentDirectory() override {
    return target_.CurrentDirectory();
  }
  std::string DeviceSetting(std::string_view key) override {
    return target_.DeviceSetting(key);
  }

  // Used by the wrapped files: counts the call and throws a pending fault.
  void Check(DiskOp op);
  // How many of `size` bytes a write may store before the disk is full.
  size_t WriteAllowance(size_t size) const;
  void Consume(size_t bytes);
  int write_fault_code() const { return write_code_; }

 private:
  Disk& target_;
  std::array<int, kDiskOpCount> calls_{};
  std::array<int, kDiskOpCount> next_fault_{};  // 0: none pending
  std::optional<int64_t> write_budget_;
  int write_code_ = fault::kDiskFull;
  std::vector<std::pair<std::string, int>> open_faults_;
};

}  // namespace korvale
