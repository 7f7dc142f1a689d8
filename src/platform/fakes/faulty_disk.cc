/*
 * Wraps a target Disk and each File opened through it, so that every call first passes Check,
 * which counts it and throws a one-shot fault set by FailNext. Writes also draw on an optional
 * byte budget from FailWritesAfter, and opens are refused for paths matching a FailOpen rule. All
 * other calls go straight to the target.
 */
#include "platform/fakes/faulty_disk.h"

#include <algorithm>

#include "platform/dos_path.h"

namespace korvale {
namespace {

class FaultyFile : public File {
 public:
  FaultyFile(std::unique_ptr<File> file, FaultyDisk& disk)
      : file_(std::move(file)), disk_(disk) {}

  int64_t Size() override { return file_->Size(); }

  size_t ReadAt(int64_t offset, char* data, size_t size) override {
    disk_.Check(DiskOp::kRead);
    return file_->ReadAt(offset, data, size);
  }

  void WriteAt(int64_t offset, const char* data, size_t size) override {
    // A pending write fault throws before the budget is touched. Example: with a budget of 100, a
    // 150-byte write stores 100, leaves 0 and throws; every later write of at least one byte
    // stores nothing and throws too.
    disk_.Check(DiskOp::kWrite);
    size_t allowed = disk_.WriteAllowance(size);
    if (allowed > 0) file_->WriteAt(offset, data, allowed);
    disk_.Consume(allowed);
    if (allowed < size) {
      throw RuntimeFault(disk_.write_fault_code(), "disk full (simulated)");
    }
  }

  void Sync() override {
    disk_.Check(DiskOp::kSync);
    file_->Sync();
  }

 private:
  std::unique_ptr<File> file_;
  FaultyDisk& disk_;
};

bool OpenRuleMatches(const std::string& rule, std::string_view path) {
  // A rule holding a drive or backslash is compared with the whole path. A bare rule is compared
  // with the part after the last ':' or '\', so "GAME1.FIL" matches "C:\BRIDGE\GAME1.FIL".
  if (rule.find_first_of(":\\") != std::string::npos) {
    return SameDosName(rule, path);
  }
  size_t cut = path.find_last_of(":\\");
  std::string_view name =
      cut == std::string_view::npos ? path : path.substr(cut + 1);
  return SameDosName(rule, name);
}

}  // namespace

void FaultyDisk::FailWritesAfter(int64_t bytes, int code) {
  // A negative limit is taken as 0, so the first non-empty write fails.
  write_budget_ = std::max<int64_t>(bytes, 0);
  write_code_ = code;
}

void FaultyDisk::FailOpen(std::string_view path, int code) {
  open_faults_.emplace_back(std::string(path), code);
}

void FaultyDisk::FailNext(DiskOp op, int code) {
  next_fault_[static_cast<int>(op)] = code;
}

// Call counts and the write fault code are kept.
void FaultyDisk::ClearFaults() {
  next_fault_.fill(0);
  write_budget_.reset();
  open_faults_.clear();
}

void FaultyDisk::Check(DiskOp op) {
  int index = static_cast<int>(op);
  ++calls_[index];
  if (int code = next_fault_[index]; code != 0) {
    // Cleared before throwing, so the fault hits one call only.
    next_fault_[index] = 0;
    throw RuntimeFault(code, "simulated fault");
  }
}

size_t FaultyDisk::WriteAllowance(size_t size) const {
  if (!write_budget_) return size;
  return static_cast<size_t>(std::min<int64_t>(*write_budget_, size));
}

void FaultyDisk::Consume(size_t bytes) {
  if (write_budget_) *write_budget_ -= static_cast<int64_t>(bytes);
}

std::unique_ptr<File> FaultyDisk::Open(std::string_view path, OpenMode mode) {
  Check(DiskOp::kOpen);
  for (const auto& [rule, code] : open_faults_) {
    if (OpenRuleMatches(rule, path)) {
      throw RuntimeFault(code, "simulated fault opening " + std::string(path));
    }
  }
  return std::make_unique<FaultyFile>(target_.Open(path, mode), *this);
}

bool FaultyDisk::Exists(std::string_view path) {
  Check(DiskOp::kExists);
  return target_.Exists(path);
}

void FaultyDisk::Remove(std::string_view path) {
  Check(DiskOp::kRemove);
  target_.Remove(path);
}

void FaultyDisk::Rename(std::string_view from, std::string_view to) {
  Check(DiskOp::kRename);
  target_.Rename(from, to);
}

std::vector<DirEntry> FaultyDisk::List(std::string_view pattern) {
  Check(DiskOp::kList);
  return target_.List(pattern);
}

int64_t FaultyDisk::FreeSpace(std::string_view path) {
  Check(DiskOp::kFreeSpace);
  return target_.FreeSpace(path);
}

}  // namespace korvale
