#include "platform/terminal/terminal_restore.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace korvale::terminal_restore {
namespace {

constexpr int kAllSignals[] = {SIGINT, SIGTERM, SIGHUP,  SIGQUIT, SIGWINCH, SIGTSTP,
                               SIGCONT, SIGABRT, SIGSEGV, SIGBUS,  SIGFPE,   SIGILL};
constexpr int kSignalCount = sizeof(kAllSignals) / sizeof(kAllSignals[0]);

// Plain static storage: signal handlers read it, so no allocation.
volatile sig_atomic_t armed = 0;
volatile sig_atomic_t suspended = 0;
volatile sig_atomic_t end_signal = 0;
int input = -1;
int output = -1;
int wake = -1;
termios saved_modes;
termios raw_modes;
char leave_bytes[1024];
size_t leave_length = 0;
char enter_bytes[1024];
size_t enter_length = 0;
struct sigaction previous[kSignalCount];
bool handlers_installed = false;

void WriteAll(int fd, const char* data, size_t length) {
  while (length > 0) {
    const ssize_t n = write(fd, data, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the terminal is gone; nothing more to do
    data += n;
    length -= static_cast<size_t>(n);
  }
}

void Leave() {
  WriteAll(output, leave_bytes, leave_length);
  tcsetattr(input, TCSADRAIN, &saved_modes);
}

void OnExitSignal(int signal_number) {
  Restore();
  _exit(128 + signal_number);
}

// The closed terminal or the polite kill: the handler only notes it; the
// program's run loop saves the game and ends. A second request does not wait.
void OnEndRequest(int signal_number) {
  if (end_signal != 0) OnExitSignal(signal_number);
  const int saved_errno = errno;
  end_signal = signal_number;
  if (wake >= 0) (void)!write(wake, "e", 1);
  errno = saved_errno;
}

// A crash (an uncaught exception ends in abort) still dies of its signal,
// for the core dump and the parent's sake, but leaves a usable terminal.
void OnCrash(int signal_number) {
  Restore();
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}

void OnWindowChange(int) {
  const int saved_errno = errno;
  if (wake >= 0) (void)!write(wake, "w", 1);
  errno = saved_errno;
}

void OnStop(int) {
  const int saved_errno = errno;
  if (armed) {
    Leave();
    suspended = 1;
  }
  raise(SIGSTOP);
  errno = saved_errno;
}

void OnContinue(int) {
  const int saved_errno = errno;
  if (armed) {
    tcsetattr(input, TCSADRAIN, &raw_modes);
    if (suspended) WriteAll(output, enter_bytes, enter_length);
    suspended = 0;
    if (wake >= 0) (void)!write(wake, "c", 1);
  }
  errno = saved_errno;
}

void Handle(int signal_number, void (*handler)(int), struct sigaction* old) {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  for (int other : kAllSignals) sigaddset(&action.sa_mask, other);
  action.sa_flags = SA_RESTART;
  sigaction(signal_number, &action, old);
}

}  // namespace

bool Arm(int input_fd, int output_fd, const termios& saved, const termios& raw,
         std::string_view leave, std::string_view enter) {
  if (leave.size() > sizeof leave_bytes || enter.size() > sizeof enter_bytes) {
    return false;
  }
  input = input_fd;
  output = output_fd;
  saved_modes = saved;
  raw_modes = raw;
  std::memcpy(leave_bytes, leave.data(), leave.size());
  leave_length = leave.size();
  std::memcpy(enter_bytes, enter.data(), enter.size());
  enter_length = enter.size();
  suspended = 0;
  armed = 1;
  return true;
}

bool Armed() { return armed != 0; }

// Kept apart from end_signal: the SIGHUP that usually follows a hang-up is
// the first signal, not a second one that would end the program unsaved.
volatile sig_atomic_t requested_end = 0;

int EndSignal() { return end_signal != 0 ? end_signal : requested_end; }

void RequestEnd(int signal_number) {
  if (requested_end == 0) requested_end = signal_number;
}

void Disarm() { armed = 0; }

void Restore() {
  if (!armed) return;
  armed = 0;
  Leave();
}

void InstallHandlers(int wake_fd) {
  if (handlers_installed) return;
  wake = wake_fd;
  for (int i = 0; i < kSignalCount; ++i) {
    const int number = kAllSignals[i];
    sigaction(number, nullptr, &previous[i]);
    // A signal ignored from the start (nohup, a background job) stays ignored.
    if (previous[i].sa_handler == SIG_IGN) continue;
    void (*handler)(int) = OnExitSignal;
    if (number == SIGWINCH) handler = OnWindowChange;
    // ^C and ^\ arrive as keys in raw mode, so these come from outside: a
    // request to end, which saves first like TERM.
    if (number == SIGHUP || number == SIGTERM || number == SIGINT || number == SIGQUIT) {
      handler = OnEndRequest;
    }
    if (number == SIGTSTP) handler = OnStop;
    if (number == SIGCONT) handler = OnContinue;
    if (number == SIGABRT || number == SIGSEGV || number == SIGBUS || number == SIGFPE ||
        number == SIGILL) {
      handler = OnCrash;
    }
    Handle(number, handler, nullptr);
  }
  handlers_installed = true;
}

void RemoveHandlers() {
  if (!handlers_installed) return;
  for (int i = 0; i < kSignalCount; ++i) sigaction(kAllSignals[i], &previous[i], nullptr);
  wake = -1;
  handlers_installed = false;
}

}  // namespace korvale::terminal_restore
