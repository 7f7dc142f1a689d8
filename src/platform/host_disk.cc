/*
 * Maps DOS paths onto the host file system. Every operation first resolves its path: WalkTo starts
 * at the drive's real root (RealRoot, from the DEVICES mapping read once at construction) and
 * matches each directory with FindEntry, refusing any step whose real path leaves that root.
 * ResolveEntry and Resolve then find the final name, without or with following a link. Host calls
 * receive paths through Host(), which shortens over-long paths relative to the start directory,
 * and Real() stands in for realpath() on such paths. Host errors become the program's fault codes
 * through FaultCodeForErrno.
 */
#include "platform/host_disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/dos_path.h"

namespace korvale {
namespace {

// Host failures leave through here as a RuntimeFault whose code comes from FaultCodeForErrno and
// whose detail names the operation, the path and the strerror text.
[[noreturn]] void HostFault(int err, std::string_view what,
                            std::string_view path) {
  throw RuntimeFault(FaultCodeForErrno(err), std::string(what) + " " +
                                                 std::string(path) + ": " +
                                                 std::strerror(err));
}

// An open host descriptor as a File; it owns fd_ and closes it when destroyed, so the descriptor
// must not be closed elsewhere.
class HostFile : public File {
 public:
  HostFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  ~HostFile() override { ::close(fd_); }

  int64_t Size() override {
    struct stat st;
    if (::fstat(fd_, &st) != 0) HostFault(errno, "stat", path_);
    return st.st_size;
  }

  // Loops because pread may return fewer bytes than asked; EINTR retries, and a total below `size`
  // means end of file was reached, which the caller sees in the returned count.
  size_t ReadAt(int64_t offset, char* data, size_t size) override {
    size_t done = 0;
    while (done < size) {
      ssize_t n = ::pread(fd_, data + done, size - done, offset + done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) HostFault(errno, "read", path_);
      if (n == 0) break;  // end of file
      done += static_cast<size_t>(n);
    }
    return done;
  }

  // Unlike ReadAt, a write must store every byte or throw; a partial write is continued from the
  // advanced offset.
  void WriteAt(int64_t offset, const char* data, size_t size) override {
    size_t done = 0;
    while (done < size) {
      ssize_t n = ::pwrite(fd_, data + done, size - done, offset + done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) HostFault(errno, "write", path_);
      // A write that stores nothing without an error means no room is left.
      if (n == 0) HostFault(ENOSPC, "write", path_);
      done += static_cast<size_t>(n);
    }
  }

  void Sync() override {
    // POSIX fsync reports EINVAL for descriptors that do not support syncing; for those there is
    // nothing to flush, so it is not a fault.
    if (::fsync(fd_) != 0 && errno != EINVAL) HostFault(errno, "sync", path_);
  }

 private:
  int fd_;
  std::string path_;
};

// realpath with a null buffer returns a malloc'd result, hence the free after copying it.
std::optional<std::string> RealPath(const std::string& path) {
  char* real = ::realpath(path.c_str(), nullptr);
  if (real == nullptr) return std::nullopt;
  std::string out(real);
  std::free(real);
  return out;
}

// True when `path` is `root` or lies below it; the separator check keeps /srv/bridge2 from
// counting as inside /srv/bridge.
bool Inside(const std::string& path, const std::string& root) {
  if (root == "/") return true;
  return path == root ||
         (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
          path[root.size()] == '/');
}

// Avoids a double slash when the directory is the host root.
std::string Join(const std::string& dir, std::string_view name) {
  return dir == "/" ? "/" + std::string(name) : dir + "/" + std::string(name);
}

// Strips spaces, tabs and carriage returns at both ends, which lets DEVICES lines end in CRLF.
std::string Trim(std::string_view text) {
  size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos) return "";
  size_t end = text.find_last_not_of(" \t\r");
  return std::string(text.substr(begin, end - begin + 1));
}

// Host names in `dir`, in byte order; a directory that cannot be read gives
// the program's code for the reason.
std::vector<std::string> ReadDirectory(const std::string& dir) {
  DIR* handle = ::opendir(dir.c_str());
  if (handle == nullptr) HostFault(errno, "list", dir);
  std::vector<std::string> names;
  while (dirent* entry = ::readdir(handle)) {
    std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(handle);
  // Byte order here is what gives FindEntry its first-match rule.
  std::sort(names.begin(), names.end());
  return names;
}

// The host name in `dir` that the DOS name `name` refers to.
std::optional<std::string> FindEntry(const std::string& dir,
                                     std::string_view name) {
  struct stat st;
  // The exact name is tried first with lstat, so even a dangling link counts; only then is the
  // directory scanned for a name SameDosName accepts, the first in byte order winning.
  if (::lstat(Join(dir, name).c_str(), &st) == 0) return std::string(name);
  for (const std::string& host : ReadDirectory(dir)) {
    if (SameDosName(host, name)) return host;
  }
  return std::nullopt;
}

// 75 for any path whose real target leaves its drive's root.
[[noreturn]] void Outside(std::string_view path) {
  throw RuntimeFault(fault::kPathFileAccess,
                     "path leads outside its drive: " + std::string(path));
}

}  // namespace

int FaultCodeForErrno(int host_errno) {
  switch (host_errno) {
    case ENOENT: return fault::kFileNotFound;
    case ENOTDIR: return fault::kPathNotFound;
    case ENOSPC: case EDQUOT: case EFBIG: return fault::kDiskFull;
    case EACCES: case EPERM: return fault::kPathFileAccess;
    case EROFS: return fault::kPermissionDenied;
    case EMFILE: case ENFILE: return fault::kTooManyFiles;
    case ENXIO: case ENODEV: case ENOMEDIUM: return fault::kDiskNotReady;
    case ENAMETOOLONG: return fault::kBadFileName;
    case EISDIR: case ELOOP: case EBUSY: case ETXTBSY:
      return fault::kPathFileAccess;
    default: return fault::kDeviceIoError;
  }
}

HostDisk::HostDisk(std::string start_directory) : start_(start_directory) {
  // Below a start directory too long for the host's calls (PATH_MAX), paths
  // are handed to them relative to it; that needs it to be the process's
  // current directory, as it is for the program.
  if (char* cwd = ::getcwd(nullptr, 0)) {
    // Compared as text before Real() resolves start_, so a start directory given through a link or
    // with a trailing slash counts as not the current directory, and long paths then stay
    // absolute.
    start_is_cwd_ = start_directory == cwd;
    std::free(cwd);
  }
  // If resolution fails the given text is kept; DEVICES is read only after start_ is final, since
  // relative drive roots are joined onto it.
  start_ = Real(start_directory).value_or(start_directory);
  ReadDevices();
}

std::string HostDisk::Host(const std::string& path) const {
  // Short paths, or any path when the start directory is not the cwd, pass unchanged. Example:
  // with start_ /long/s and /long/s/A/B over PATH_MAX, the host is given A/B, resolved against the
  // cwd.
  if (path.size() < PATH_MAX || !start_is_cwd_) return path;
  if (path == start_) return ".";
  if (start_ != "/" && Inside(path, start_)) return path.substr(start_.size() + 1);
  return path;
}

std::optional<std::string> HostDisk::Real(const std::string& path) const {
  // realpath is tried first; only ENAMETOOLONG falls through to the manual walk, any other failure
  // means no real path.
  if (path.size() < PATH_MAX) {
    if (auto real = RealPath(path)) return real;
    if (errno != ENAMETOOLONG) return std::nullopt;
  }
  // Relative host paths would resolve against the wrong directory, so without start_is_cwd_ a long
  // path has no real path.
  if (!start_is_cwd_) return std::nullopt;
  // realpath() by hand, one component at a time through Host(). The start
  // directory is real already (getcwd gives it so): a walk below it starts
  // there.
  std::vector<std::string> pending;  // components still to walk, last first
  // Splits on '/' keeping empty parts (skipped later) and pushes them reversed, so the back of
  // `pending` is always the next component; a link target pushed mid-walk is walked before what
  // remained.
  auto push = [&pending](std::string_view text) {
    std::vector<std::string> parts;
    size_t begin = 0;
    while (begin <= text.size()) {
      size_t end = text.find('/', begin);
      if (end == std::string_view::npos) end = text.size();
      parts.emplace_back(text.substr(begin, end - begin));
      begin = end + 1;
    }
    pending.insert(pending.end(), parts.rbegin(), parts.rend());
  };
  std::string out = "/";
  // Inside the start directory the walk begins at start_ with only the remainder queued; elsewhere
  // it begins at / with the whole path.
  if (start_ != "/" && Inside(path, start_)) {
    out = start_;
    push(std::string_view(path).substr(std::min(path.size(), start_.size() + 1)));
  } else {
    push(path);
  }
  int links = 0;
  while (!pending.empty()) {
    std::string part = std::move(pending.back());
    pending.pop_back();
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      size_t slash = out.rfind('/');
      // ".." drops the last component lexically; at or one level below /, rfind gives 0 and the
      // result is /.
      out = slash == 0 ? "/" : out.substr(0, slash);
      continue;
    }
    std::string next = Join(out, part);
    struct stat st;
    // Any missing component ends the walk with no result, as realpath would fail.
    if (::lstat(Host(next).c_str(), &st) != 0) return std::nullopt;
    if (!S_ISLNK(st.st_mode)) {
      out = std::move(next);
      continue;
    }
    if (++links > 40) return std::nullopt;  // ELOOP, as the host counts
    // An absolute target restarts the walk from /; a relative one continues from the link's own
    // directory, since `out` has not advanced past the link.
    std::string target(PATH_MAX, '\0');
    ssize_t length = ::readlink(Host(next).c_str(), target.data(), target.size());
    if (length <= 0) return std::nullopt;
    target.resize(static_cast<size_t>(length));
    if (target[0] == '/') out = "/";
    push(target);
  }
  return out;
}

// Reads DEVICES line by line: blank, comment and '='-less lines are skipped, keys are trimmed and
// upper-cased, and a later duplicate key overwrites an earlier one. Example: "a: = floppy" with
// start /s stores values["A:"]="floppy" (unjoined) and roots[0]="/s/floppy".
DeviceSettings ParseDevices(std::string_view text, const std::string& start) {
  DeviceSettings settings;
  size_t begin = 0;
  while (begin < text.size()) {
    size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    std::string line = Trim(text.substr(begin, end - begin));
    begin = end + 1;
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    std::string key = DosUpper(Trim(line.substr(0, equals)));
    std::string value = Trim(line.substr(equals + 1));
    settings.values[key] = value;
    // An empty value leaves that drive's root empty, so the drive is not ready, C: included
    // because its key is still in values.
    if (key.size() == 2 && key[1] == ':' && key[0] >= 'A' && key[0] <= 'Z') {
      if (!value.empty() && value[0] != '/') value = Join(start, value);
      settings.roots[key[0] - 'A'] = value;
    }
  }
  return settings;
}

void HostDisk::ReadDevices() {
  std::string text;
  std::optional<std::string> name;
  try {
    name = FindEntry(Host(start_), "DEVICES");
  } catch (const RuntimeFault&) {
    return;  // an unreadable start directory has no DEVICES to speak of
  }
  if (!name) return;
  const std::string path = Join(start_, *name);
  // A FIFO would hold the start in open() and a device might do anything on
  // it: only a regular file is opened, and that is checked again on the
  // open file.
  struct stat st;
  int fd = -1;
  if (::lstat(Host(path).c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    fd = ::open(Host(path).c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  }
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (fd >= 0) ::close(fd);
    warnings_.push_back(path + " is not a regular file: ignored");
    return;
  }
  try {
    // The HostFile owns fd from here and closes it on every exit from this block, throwing or not.
    HostFile file(fd, *name);
    // At most 1 MiB is read; a file that shrank meanwhile gives a shorter text through ReadAt's
    // count.
    text.resize(static_cast<size_t>(std::min<int64_t>(file.Size(), 1 << 20)));
    text.resize(file.ReadAt(0, text.data(), text.size()));
  } catch (const RuntimeFault& fault) {
    warnings_.push_back(path + " cannot be read: ignored (" + fault.what() + ")");
    return;
  }
  DeviceSettings settings = ParseDevices(text, start_);
  settings_ = std::move(settings.values);
  roots_ = std::move(settings.roots);
}

// C: falls back to the start directory only when DEVICES has no C: key at all; "C:=" with an empty
// value leaves it unmapped.
std::string HostDisk::DriveRoot(int drive) const {
  if (drive < 0) return start_;
  if (drive >= 26) return "";
  if (roots_[drive].empty() && drive == 2 && !settings_.count("C:")) {
    return start_;
  }
  return roots_[drive];
}

std::string HostDisk::DeviceSetting(std::string_view key) {
  auto it = settings_.find(DosUpper(Trim(key)));
  return it == settings_.end() ? "" : it->second;
}

std::string HostDisk::DirectoryName(std::string_view path) {
  try {
    std::string root;
    // "" is the current directory: the default drive's root here.
    return WalkTo(path.empty() ? DosPath{} : ParseDosPattern(path), path, &root);
  } catch (const RuntimeFault&) {
    return std::string(path);
  }
}

// The configured root is resolved and must be an existing directory at every call, so a drive
// mounted or removed after start-up is seen; an unmapped drive has an empty root and fails the
// same way with 71.
std::string HostDisk::RealRoot(int drive) const {
  std::string root = DriveRoot(drive);
  std::string letter =
      drive < 0 ? "the default drive" : std::string(1, 'A' + drive) + ":";
  std::optional<std::string> real;
  struct stat st;
  if (!root.empty()) real = Real(root);
  if (!real || ::stat(Host(*real).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    throw RuntimeFault(fault::kDiskNotReady, "drive " + letter + " not ready");
  }
  return *real;
}

std::string HostDisk::WalkTo(const DosPath& path, std::string_view text,
                             std::string* root) const {
  *root = RealRoot(path.drive);
  std::string dir = *root;
  // Each component is resolved to its real path before the next, so a directory link is followed
  // and then checked to stay inside the root; a missing component, a dangling link or a
  // non-directory gives 76, a step outside gives 75.
  for (const std::string& component : path.directories) {
    std::optional<std::string> host = FindEntry(Host(dir), component);
    std::optional<std::string> real;
    if (host) real = Real(Join(dir, *host));
    struct stat st;
    if (!real || ::stat(Host(*real).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
      throw RuntimeFault(fault::kPathNotFound,
                         "path not found: " + std::string(text));
    }
    if (!Inside(*real, *root)) Outside(text);
    dir = std::move(*real);
  }
  return dir;
}

HostDisk::Target HostDisk::ResolveEntry(std::string_view text) const {
  DosPath path = ParseDosPath(text);
  if (path.name.empty()) {
    throw RuntimeFault(fault::kBadFileName,
                       "not a file name: " + std::string(text));
  }
  Target target;
  std::string dir = WalkTo(path, text, &target.root);
  std::optional<std::string> host = FindEntry(Host(dir), path.name);
  // With no matching entry, host_path is where a new file would be created, under the upper-cased
  // DOS name, and exists stays false.
  target.host_path = Join(dir, host ? *host : DosUpper(path.name));
  target.entry_path = target.host_path;
  if (!host) return target;
  struct stat st;
  // lstat, not stat: the entry is described as itself, so a link has is_link set and is_regular
  // false.
  if (::lstat(Host(target.host_path).c_str(), &st) != 0) {
    HostFault(errno, "stat", text);
  }
  target.exists = true;
  target.is_link = S_ISLNK(st.st_mode);
  target.is_regular = S_ISREG(st.st_mode);
  return target;
}

HostDisk::Target HostDisk::Resolve(std::string_view text) const {
  Target target = ResolveEntry(text);
  // Only a link needs more: its real target must lie inside the drive root, else 75, and
  // is_regular then describes the target while entry_path still names the link.
  if (!target.is_link) return target;
  std::optional<std::string> real = Real(target.host_path);
  if (!real || !Inside(*real, target.root)) Outside(text);
  target.host_path = *real;
  struct stat st;
  if (::stat(Host(*real).c_str(), &st) != 0) HostFault(errno, "stat", text);
  target.is_regular = S_ISREG(st.st_mode);
  return target;
}

// Creation has its own path; other modes resolve through links, then refuse in order a non-regular
// entry for writing, any link for writing, and anything non-regular for reading, which also covers
// a missing file.
std::unique_ptr<File> HostDisk::Open(std::string_view path, OpenMode mode) {
  if (mode == OpenMode::kCreate) return Create(path);
  Target target = Resolve(path);
  // Only a regular file is a file: a directory, FIFO or device read by name
  // is not there, and none can be written.
  if (target.exists && !target.is_regular && mode != OpenMode::kRead) {
    throw RuntimeFault(fault::kPathFileAccess,
                       "not a file: " + std::string(path));
  }
  // Writing through a link would write whatever it leads to - a library
  // file, say - under the name of one the program owns.
  if (target.is_link && mode != OpenMode::kRead) {
    throw RuntimeFault(fault::kPathFileAccess,
                       "a link, not written through: " + std::string(path));
  }
  if (!target.is_regular && mode == OpenMode::kRead) {
    throw RuntimeFault(fault::kFileNotFound,
                       "file not found: " + std::string(path));
  }
  // Never O_TRUNC here: the file is emptied only once it has been checked.
  int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  switch (mode) {
    case OpenMode::kRead: flags |= O_RDONLY; break;
    case OpenMode::kReadWrite:
    case OpenMode::kReplace: flags |= O_RDWR | O_CREAT; break;
    case OpenMode::kCreate: break;  // Create()
  }
  // For write modes a missing file is created here by O_CREAT at host_path; O_NOFOLLOW fails if a
  // link appeared since the check, and O_NONBLOCK keeps a FIFO from blocking.
  int fd = ::open(Host(target.host_path).c_str(), flags, 0666);
  if (fd < 0) HostFault(errno, "open", path);
  // The HostFile owns fd from here, so each throw below closes it.
  auto file = std::make_unique<HostFile>(fd, std::string(path));
  // What was opened may not be what was looked at a moment before.
  struct stat st;
  if (::fstat(fd, &st) != 0) HostFault(errno, "stat", path);
  if (!S_ISREG(st.st_mode)) {
    // An entry swapped for a non-file since the look reports as the checks above would: 53 for
    // reading, 75 for writing.
    throw RuntimeFault(mode == OpenMode::kRead ? fault::kFileNotFound
                                               : fault::kPathFileAccess,
                       "not a file: " + std::string(path));
  }
  // Another name of the same file may lie outside the drive (ln ../x GAME1);
  // writing through this one would write there.
  if (mode != OpenMode::kRead && st.st_nlink > 1) {
    // Checked on the opened descriptor, so the count is that of the file actually opened.
    throw RuntimeFault(fault::kPathFileAccess,
                       "file has other names (hard links): " + std::string(path));
  }
  // kReplace empties the file only after the regular-file and link-count checks, and skips
  // ftruncate when it is already empty.
  if (mode == OpenMode::kReplace && st.st_size != 0 && ::ftruncate(fd, 0) != 0) {
    HostFault(errno, "truncate", path);
  }
  return file;
}

std::unique_ptr<File> HostDisk::Create(std::string_view path) {
  // Any existing entry, a link included, is refused with 75 rather than opened.
  Target target = ResolveEntry(path);
  if (target.exists) {
    throw RuntimeFault(fault::kPathFileAccess,
                       "already there: " + std::string(path));
  }
  // O_EXCL fails on any entry, a dangling link included, so what is opened
  // is always the new file, even if something appeared since the look.
  int fd = ::open(Host(target.entry_path).c_str(),
                  O_CLOEXEC | O_NOFOLLOW | O_RDWR | O_CREAT | O_EXCL, 0666);
  if (fd < 0) {
    // EEXIST means an entry appeared after ResolveEntry looked; it is reported like one found by
    // the look.
    if (errno == EEXIST) {
      throw RuntimeFault(fault::kPathFileAccess,
                         "already there: " + std::string(path));
    }
    HostFault(errno, "open", path);
  }
  return std::make_unique<HostFile>(fd, std::string(path));
}

// A missing directory (76) or a refused path (75), such as a link leading outside the drive,
// answers false; other faults, such as a drive not ready (71) or a bad name (64), are thrown on.
bool HostDisk::Exists(std::string_view path) {
  try {
    Target target = Resolve(path);
    return target.exists && target.is_regular;
  } catch (const RuntimeFault& fault) {
    if (fault.IsUnreachablePath()) return false;
    throw;
  }
}

void HostDisk::Remove(std::string_view path) {
  // Works on the entry itself: a link is unlinked, never what it leads to, and a dangling link can
  // be removed.
  Target target = ResolveEntry(path);
  if (!target.exists) {
    throw RuntimeFault(fault::kFileNotFound,
                       "file not found: " + std::string(path));
  }
  if (!target.is_regular && !target.is_link) {
    throw RuntimeFault(fault::kPathFileAccess,
                       "not a file: " + std::string(path));
  }
  if (::unlink(Host(target.entry_path).c_str()) != 0) HostFault(errno, "remove", path);
}

void HostDisk::Rename(std::string_view from, std::string_view to) {
  Target source = ResolveEntry(from);
  Target dest = ResolveEntry(to);
  // Roots are compared as real paths, so two letters mapped to one directory count as one drive;
  // the drive check comes before the existence check.
  if (source.root != dest.root) {
    throw RuntimeFault(fault::kRenameAcrossDisks, "rename across drives: " +
                                               std::string(from) + " to " +
                                               std::string(to));
  }
  if (!source.exists) {
    throw RuntimeFault(fault::kFileNotFound,
                       "file not found: " + std::string(from));
  }
  if (!source.is_regular) {
    throw RuntimeFault(fault::kPathFileAccess, "not a file: " + std::string(from));
  }
  // An existing regular file or link at the destination is replaced by rename; a directory or
  // other entry there is refused.
  if (dest.exists && !dest.is_regular && !dest.is_link) {
    throw RuntimeFault(fault::kPathFileAccess, "not a file: " + std::string(to));
  }
  if (::rename(Host(source.entry_path).c_str(), Host(dest.entry_path).c_str()) != 0) {
    HostFault(errno, "rename", from);
  }
  // The rename itself must survive a crash too: sync its directory.
  std::string dir = dest.entry_path.substr(0, dest.entry_path.rfind('/'));
  // The directory is cut from entry_path at its last '/', an empty result meaning the root; a
  // failure to open or sync it does not fail the rename.
  int fd = ::open(Host(dir.empty() ? "/" : dir).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Lists regular files whose host names are valid DOS names matching the pattern's name part, each
// reached through links only while it stays inside the root; sizes come from stat of the real
// target, names are upper-cased.
std::vector<DirEntry> HostDisk::List(std::string_view pattern) {
  DosPath path = ParseDosPattern(pattern);
  std::string root;
  std::string dir = WalkTo(path, pattern, &root);
  std::vector<std::pair<DirEntry, bool>> found;  // entry, host name differs
  for (const std::string& host : ReadDirectory(Host(dir))) {
    if (!IsValidDosName(host) || !MatchesDosPattern(path.name, host)) continue;
    std::string full = Join(dir, host);
    std::optional<std::string> real = Real(full);
    struct stat st;
    if (!real || !Inside(*real, root) || ::stat(Host(*real).c_str(), &st) != 0 ||
        !S_ISREG(st.st_mode)) {
      continue;
    }
    std::string name = DosUpper(host);
    found.push_back({DirEntry{name, st.st_size}, name != host});
  }
  // Names that differ only in case show once, as the file Open would pick.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    // Sorting by name, then by `differs`, puts a host name that is already upper-case before its
    // case variants, so the dedup below keeps the file FindEntry's exact match would choose.
    return std::tie(a.first.name, a.second) < std::tie(b.first.name, b.second);
  });
  std::vector<DirEntry> entries;
  for (auto& [entry, differs] : found) {
    if (entries.empty() || entries.back().name != entry.name) {
      entries.push_back(std::move(entry));
    }
  }
  return entries;
}

int64_t HostDisk::FreeSpace(std::string_view path) {
  // The drive comes from the path text through DriveOfPath; f_bavail counts blocks available to
  // unprivileged processes, in units of f_frsize.
  std::string root = RealRoot(DriveOfPath(path));
  struct statvfs vfs;
  if (::statvfs(Host(root).c_str(), &vfs) != 0) HostFault(errno, "statvfs", path);
  return static_cast<int64_t>(vfs.f_bavail) *
         static_cast<int64_t>(vfs.f_frsize);
}

}  // namespace korvale
