/*
 * Keeps a whole set of drives in memory. files_ maps a key made of drive, directories and
 * upper-cased name to a shared Node holding the bytes, and directories_ holds the keys of existing
 * directories. Every path goes through Locate, so MakeDirectory must come before files placed
 * below a root. Logs of opened, created and removed keys show what the program touched.
 */
#include "platform/fakes/memory_disk.h"

#include <algorithm>
#include <cstring>

namespace korvale {
namespace {

class MemoryFile : public File {
 public:
  explicit MemoryFile(std::shared_ptr<MemoryDisk::Node> node)
      : node_(std::move(node)) {
    // Counting opens lets OpenCount show whether the program closed its files. The shared Node
    // keeps a renamed or removed file's bytes reachable while it is open.
    ++node_->open_count;
  }
  ~MemoryFile() override { --node_->open_count; }

  int64_t Size() override { return static_cast<int64_t>(node_->data.size()); }

  size_t ReadAt(int64_t offset, char* data, size_t size) override {
    const std::string& bytes = node_->data;
    if (offset < 0 || static_cast<uint64_t>(offset) >= bytes.size()) return 0;
    size_t n = std::min(size, bytes.size() - static_cast<size_t>(offset));
    std::memcpy(data, bytes.data() + offset, n);
    return n;
  }

  void WriteAt(int64_t offset, const char* data, size_t size) override {
    if (offset < 0) throw RuntimeFault(fault::kBadRecordNumber);
    std::string& bytes = node_->data;
    size_t end = static_cast<size_t>(offset) + size;
    // Example: writing 2 bytes at offset 10 of a 4-byte file grows it to 12 bytes, with bytes 4 to
    // 9 NUL.
    if (bytes.size() < end) bytes.resize(end, '\0');  // a gap reads as NULs
    std::memcpy(bytes.data() + offset, data, size);
  }

  void Sync() override {}

 private:
  std::shared_ptr<MemoryDisk::Node> node_;
};

std::string DriveKey(int drive) {
  return std::string(1, static_cast<char>('A' + drive)) + ":";
}

}  // namespace

MemoryDisk::MemoryDisk() { ready_[2] = true; }

void MemoryDisk::SetReady(int drive, bool ready) { ready_.at(drive) = ready; }

void MemoryDisk::SetDefaultDrive(int drive, std::string current_directory) {
  default_drive_ = drive;
  // Upper-cased so that components taken from it match the directory keys, which are stored
  // upper-case.
  current_directory_ = DosUpper(current_directory);
}

void MemoryDisk::SetDevice(std::string_view key, std::string value) {
  devices_[DosUpper(key)] = std::move(value);
}

std::string MemoryDisk::DeviceSetting(std::string_view key) {
  auto it = devices_.find(DosUpper(key));
  return it == devices_.end() ? "" : it->second;
}

MemoryDisk::Location MemoryDisk::Locate(const DosPath& path,
                                        std::string_view text) {
  int drive = path.drive;
  // Only the default drive has a current directory; a path on another drive starts at that drive's
  // root, and with no default drive set (-1) C: is used. Example: with C: default and current
  // directory BRIDGE, "GAME1.FIL" gives dir C:\BRIDGE, while "A:GAME1.FIL" gives dir A:.
  bool on_default = drive < 0 || drive == default_drive_;
  if (drive < 0) drive = default_drive_ < 0 ? 2 : default_drive_;
  if (!ready_[drive]) {
    throw RuntimeFault(fault::kDiskNotReady,
                       "drive " + DriveKey(drive) + " not ready");
  }
  DosPath dirs = path;
  // The name is cleared so that only directories are walked and checked; the name is kept apart in
  // the Location.
  dirs.name.clear();
  Location location{DriveKey(drive), DosUpper(path.name)};
  for (const std::string& component :
       ComponentsFromRoot(dirs, on_default ? current_directory_ : "")) {
    location.dir += "\\" + DosUpper(component);
    // Each directory on the way must already exist; the first one missing raises path not found.
    if (!directories_.count(location.dir)) {
      throw RuntimeFault(fault::kPathNotFound,
                         "path not found: " + std::string(text));
    }
  }
  return location;
}

MemoryDisk::Location MemoryDisk::LocateFile(std::string_view path) {
  Location location = Locate(ParseDosPath(path), path);
  if (location.name.empty()) {
    throw RuntimeFault(fault::kBadFileName,
                       "not a file name: " + std::string(path));
  }
  if (directories_.count(location.key())) {
    throw RuntimeFault(fault::kPathFileAccess,
                       "not a file: " + std::string(path));
  }
  return location;
}

std::string MemoryDisk::Normalise(std::string_view path) {
  return Locate(ParseDosPath(path), path).key();
}

void MemoryDisk::MakeDirectory(std::string_view path) {
  DosPath parsed = ParseDosPath(path);
  if (!parsed.name.empty()) {
    // The last component becomes a directory too, so "C:\BRIDGE\SUB" and "C:\BRIDGE\SUB\" both
    // create SUB.
    parsed.directories.push_back(parsed.name);
    parsed.name.clear();
  }
  Location root = Locate(DosPath{parsed.drive, true, {}, ""}, path);
  bool on_default = parsed.drive < 0 || parsed.drive == default_drive_;
  for (const std::string& component :
       ComponentsFromRoot(parsed, on_default ? current_directory_ : "")) {
    root.dir += "\\" + DosUpper(component);
    // Each missing component on the way is created and an existing directory stays as it is. A
    // file holding the key stops the walk, and the directories made before it remain.
    if (files_.count(root.dir)) {
      throw RuntimeFault(fault::kPathFileAccess,
                         "a file is in the way: " + std::string(path));
    }
    directories_.insert(root.dir);
  }
}

void MemoryDisk::SetFile(std::string_view path, std::string_view bytes) {
  auto& node = files_[LocateFile(path).key()];
  if (!node) node = std::make_shared<Node>();
  node->data = std::string(bytes);
}

bool MemoryDisk::HasFile(std::string_view path) {
  return files_.count(Normalise(path)) > 0;
}

std::string MemoryDisk::Contents(std::string_view path) {
  auto it = files_.find(Normalise(path));
  if (it == files_.end()) {
    throw RuntimeFault(fault::kFileNotFound,
                       "file not found: " + std::string(path));
  }
  return it->second->data;
}

int MemoryDisk::OpenCount(std::string_view path) {
  auto it = files_.find(Normalise(path));
  return it == files_.end() ? 0 : it->second->open_count;
}

std::unique_ptr<File> MemoryDisk::Open(std::string_view path, OpenMode mode) {
  if (mode == OpenMode::kRead) {
    // A directory read by name is no file: not found, as on the host.
    Location location = Locate(ParseDosPath(path), path);
    // Without this check, LocateFile would raise the access fault instead.
    if (!location.name.empty() && directories_.count(location.key())) {
      throw RuntimeFault(fault::kFileNotFound,
                         "file not found: " + std::string(path));
    }
  }
  std::string key = LocateFile(path).key();
  auto it = files_.find(key);
  // Create refuses an existing file, Replace empties one, and any other mode keeps its bytes;
  // every mode except Read makes a missing file.
  if (mode == OpenMode::kCreate && it != files_.end()) {
    throw RuntimeFault(fault::kPathFileAccess, "already there: " + std::string(path));
  }
  if (it == files_.end()) {
    if (mode == OpenMode::kRead) {
      throw RuntimeFault(fault::kFileNotFound,
                         "file not found: " + std::string(path));
    }
    it = files_.emplace(key, std::make_shared<Node>()).first;
    created_.push_back(key);
  } else if (mode == OpenMode::kReplace) {
    it->second->data.clear();
  }
  opened_.push_back(key);
  return std::make_unique<MemoryFile>(it->second);
}

bool MemoryDisk::Exists(std::string_view path) {
  try {
    return files_.count(LocateFile(path).key()) > 0;
  } catch (const RuntimeFault& fault) {
    // Faults that count as an unreachable path mean the file is not there; any other fault
    // propagates.
    if (fault.IsUnreachablePath()) return false;
    throw;
  }
}

void MemoryDisk::Remove(std::string_view path) {
  std::string key = LocateFile(path).key();
  if (files_.erase(key) == 0) {
    throw RuntimeFault(fault::kFileNotFound,
                       "file not found: " + std::string(path));
  }
  removed_.push_back(key);
}

void MemoryDisk::Rename(std::string_view from, std::string_view to) {
  std::string source = LocateFile(from).key();
  std::string dest = LocateFile(to).key();
  // Keys begin with the drive ("C:"), so their first two characters tell the drives apart.
  if (source.substr(0, 2) != dest.substr(0, 2)) {
    throw RuntimeFault(fault::kRenameAcrossDisks, "rename across drives: " +
                                               std::string(from) + " to " +
                                               std::string(to));
  }
  auto it = files_.find(source);
  if (it == files_.end()) {
    throw RuntimeFault(fault::kFileNotFound,
                       "file not found: " + std::string(from));
  }
  std::shared_ptr<Node> node = it->second;
  files_.erase(it);
  // The Node moves, so a file open under the old name now writes to the new one; a file already at
  // the destination is replaced.
  files_[dest] = std::move(node);
}

std::vector<DirEntry> MemoryDisk::List(std::string_view pattern) {
  DosPath parsed = ParseDosPattern(pattern);
  std::string prefix = Locate(parsed, pattern).dir + "\\";
  std::vector<DirEntry> entries;
  // Keys are sorted, so the files under the directory form one run starting at lower_bound. Names
  // holding a further backslash lie in subdirectories and are skipped.
  for (auto it = files_.lower_bound(prefix);
       it != files_.end() && it->first.compare(0, prefix.size(), prefix) == 0;
       ++it) {
    std::string name = it->first.substr(prefix.size());
    if (name.find('\\') == std::string::npos &&
        MatchesDosPattern(parsed.name, name)) {
      entries.push_back({name, static_cast<int64_t>(it->second->data.size())});
    }
  }
  return entries;
}

int64_t MemoryDisk::FreeSpace(std::string_view path) {
  // Only the drive letter is read, so the rest of the path is neither checked nor needs to exist.
  int drive = DriveOfPath(path);
  if (drive < 0) drive = default_drive_ < 0 ? 2 : default_drive_;
  if (!ready_[drive]) {
    throw RuntimeFault(fault::kDiskNotReady,
                       "drive " + DriveKey(drive) + " not ready");
  }
  return free_space_;
}

}  // namespace korvale
