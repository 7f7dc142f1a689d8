/*
 * Runs print jobs on the host and picks the output for each job from the LPT1 setting read from
 * the Disk. An empty setting appends to the fallback file through the Disk. A setting starting
 * with '|' spawns a command fed through a pipe, and any other setting is opened as a path for
 * appending. A job holds file_, or fd_ alone, or fd_ plus child_. Write uses whichever is open,
 * and EndJob syncs, closes and checks the command's exit status. Every failure goes through Fail,
 * which closes the job before throwing, so the next Write needs a new BeginJob.
 */
#include "platform/printer_host.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/host_disk.h"

// posix_spawnp is given the program's own environment, so the print command sees the same
// variables.
extern char** environ;

namespace korvale {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trimmed(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

}  // namespace

HostPrinter::HostPrinter(Disk& disk) : disk_(disk) {}

// A job still open at destruction is closed and its command waited for, with nothing reported.
HostPrinter::~HostPrinter() { AbandonJob(); }

std::vector<std::string> HostPrinter::CommandWords(std::string_view setting) {
  std::vector<std::string> words;
  std::string text = Trimmed(setting);
  // Only text whose first non-blank character is '|' is a command. The loop below starts at 1 to
  // skip the bar.
  if (text.empty() || text[0] != '|') return words;
  std::string word;
  // The loop runs one past the end so the last word is flushed: "|lp  -d x" gives "lp", "-d", "x".
  // A run of blanks yields no empty word.
  for (size_t i = 1; i <= text.size(); ++i) {
    if (i == text.size() || IsBlank(text[i])) {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += text[i];
    }
  }
  return words;
}

void HostPrinter::BeginJob(std::string_view fallback_path) {
  // Ending the previous job can itself throw, for a failed sync or a failed command, and then the
  // new job is not started.
  EndJob();
  std::string setting = Trimmed(disk_.DeviceSetting("LPT1"));
  if (setting.empty()) {
    what_ = std::string(fallback_path);
    try {
      // The file is opened read-write through the Disk. Write appends at the file's current size
      // rather than at an open position.
      file_ = disk_.Open(fallback_path, OpenMode::kReadWrite);
    } catch (const RuntimeFault& fault) {
      Fail(PrinterFaultCode(fault.code), fault.what());
    }
    return;
  }
  what_ = setting;
  // setting is not empty here, so setting[0] exists.
  if (setting[0] == '|') {
    StartCommand(CommandWords(setting));
  } else {
    OpenPath(setting);
  }
}

void HostPrinter::OpenPath(const std::string& path) {
  // O_APPEND sends every write to the end of the file; a newly created file gets 0666 less the
  // process umask.
  fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) Fail(fault::kDeviceFault, std::strerror(errno));
}

void HostPrinter::StartCommand(const std::vector<std::string>& words) {
  if (words.empty()) Fail(fault::kDeviceFault, "no print command");
  // A command that stops reading must not end the program: its pipe then
  // reports EPIPE to the write instead.
  ::signal(SIGPIPE, SIG_IGN);
  int pipe_fds[2];
  // Both pipe ends are close-on-exec. The child's read end survives as its descriptor 0 because
  // dup2 clears that flag on the copy.
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) {
    Fail(fault::kDeviceFault, std::strerror(errno));
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // The child gets SIGPIPE back at its default action and an empty signal mask, so the command
  // does not inherit the ignored SIGPIPE set above.
  sigset_t defaults, none;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  std::vector<char*> argv;
  for (const std::string& word : words) {
    // argv points into `words`, which outlives the spawn call.
    argv.push_back(const_cast<char*>(word.c_str()));
  }
  argv.push_back(nullptr);
  pid_t pid = -1;
  int err = ::posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(),
                           environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(pipe_fds[0]);
  // If the spawn failed, the write end is closed here before Fail, because fd_ does not hold it
  // yet.
  if (err != 0) {
    ::close(pipe_fds[1]);
    Fail(fault::kDeviceFault, words[0] + ": " + std::strerror(err));
  }
  child_ = pid;
  fd_ = pipe_fds[1];
}

void HostPrinter::Write(std::string_view bytes) {
  if (file_) {
    try {
      // The size is read again on each call, so successive writes follow one another.
      file_->WriteAt(file_->Size(), bytes.data(), bytes.size());
    } catch (const RuntimeFault& fault) {
      Fail(PrinterFaultCode(fault.code), fault.what());
    }
    return;
  }
  if (fd_ < 0) Fail(fault::kDeviceFault, "the printer is not open");
  while (!bytes.empty()) {
    ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      // The errno is turned into the disk's code and then into the printer's, so whatever the disk
      // counts as full gives 27 and everything else gives 25.
      Fail(PrinterFaultCode(FaultCodeForErrno(err)), std::strerror(err));
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

void HostPrinter::EndJob() {
  if (file_) {
    try {
      file_->Sync();
    } catch (const RuntimeFault& fault) {
      Fail(PrinterFaultCode(fault.code), fault.what());
    }
  }
  // This is read before CloseJob, which resets child_ to -1.
  const bool command = child_ > 0;
  const int status = CloseJob();
  // A command killed by a signal fails just as one with a non-zero exit does. The job is already
  // closed when this throws.
  if (command && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
    throw RuntimeFault(fault::kDeviceFault,
                       "print command " + what_ + " failed");
  }
}

void HostPrinter::AbandonJob() noexcept { CloseJob(); }

int HostPrinter::CloseJob() noexcept {
  file_.reset();
  // Closing must come before the wait below: until the pipe is closed the command may still be
  // reading and would not exit.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  int status = 0;
  if (child_ > 0) {
    status = -1;  // stays a failure if the command cannot be waited for
    // The command has had its end of input and finishes on its own.
    while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  child_ = -1;
  return status;
}

void HostPrinter::Fail(int code, const std::string& what) {
  // CloseJob runs before the throw, so no job is left open after any failure. what_ is not
  // cleared, so the message still names the output.
  CloseJob();
  throw RuntimeFault(code, "printer " + what_ + ": " + what);
}

}  // namespace korvale
