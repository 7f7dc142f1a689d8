#include "platform/terminal/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/monotonic_clock.h"
#include "platform/terminal/terminal_restore.h"
#include "platform/terminal/terminfo_caps.h"

namespace korvale {
namespace {

termios RawModes(termios modes) {
  modes.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  modes.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  modes.c_cflag &= ~CSIZE;
  modes.c_cflag |= CS8;
  // Reads return at once with what is there; poll() does the waiting.
  modes.c_cc[VMIN] = 0;
  modes.c_cc[VTIME] = 0;
  return modes;
}

// The signal handlers' view must not change while the owner changes it.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t all;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &old_);
  }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &old_, nullptr); }

 private:
  sigset_t old_;
};

}  // namespace

Terminal::Terminal(int input_fd, int output_fd)
    : input_fd_(input_fd), output_fd_(output_fd), last_screen_(std::make_unique<Screen>()) {}

Terminal::~Terminal() { Remove(); }

void Terminal::Restore() { terminal_restore::Restore(); }

int Terminal::Install() {
  if (installed_) return 0;
  if (!isatty(input_fd_) || !isatty(output_fd_)) {
    error_ = "KORVALE must be started in a terminal";
    return -1;
  }
  if (terminal_restore::Armed()) {
    error_ = "the terminal is already in use by this program";
    return -1;
  }
  std::optional<TerminalCaps> caps = LoadTerminfoCaps(nullptr, output_fd_, &error_);
  if (!caps) return -1;
  if (tcgetattr(input_fd_, &saved_modes_) != 0) {
    error_ = "the terminal modes cannot be read";
    return -1;
  }
  int wake[2];
  if (pipe2(wake, O_NONBLOCK | O_CLOEXEC) != 0) {
    error_ = "no pipe for window-change signals";
    return -1;
  }
  wake_read_ = wake[0];
  wake_write_ = wake[1];
  raw_modes_ = RawModes(saved_modes_);
  if (NoColourRequested(std::getenv("NO_COLOR"))) DropColours(*caps);
  kind_ = caps->colours > 0 ? VideoKind::kColour : VideoKind::kMonochrome;

  // Without an alternate screen, leave a clean one behind.
  const std::string leave = caps->attributes_off + caps->show_cursor +
                            (caps->end_fullscreen.empty() ? caps->erase_screen
                                                          : caps->end_fullscreen);
  {
    SignalsHeld held;
    if (!terminal_restore::Arm(input_fd_, output_fd_, saved_modes_, raw_modes_, leave,
                               caps->start_fullscreen)) {
      error_ = "the terminal's set-up strings are too long";
      close(wake_read_);
      close(wake_write_);
      wake_read_ = wake_write_ = -1;
      return -1;
    }
    terminal_restore::InstallHandlers(wake_write_);
  }
  static const bool at_exit_registered = [] {
    std::atexit([] { terminal_restore::Restore(); });
    return true;
  }();
  (void)at_exit_registered;

  tcsetattr(input_fd_, TCSADRAIN, &raw_modes_);
  writer_.emplace(std::move(*caps));
  installed_ = true;
  input_open_ = true;
  decoder_.Clear();
  clock_ms_ = MonotonicMs();
  Write(writer_->Caps().start_fullscreen);
  window_columns_ = window_rows_ = 0;
  UpdateWindowSize(true);
  return 0;
}

int Terminal::Remove() {
  if (!installed_) return 0;
  {
    SignalsHeld held;
    terminal_restore::Restore();
    terminal_restore::Disarm();
    terminal_restore::RemoveHandlers();
  }
  close(wake_read_);
  close(wake_write_);
  wake_read_ = wake_write_ = -1;
  decoder_.Clear();
  writer_.reset();
  installed_ = false;
  return 0;
}

void Terminal::Show(const Screen& screen) {
  const uint64_t total = screen.Beeps();
  // A different Screen than last time counts its beeps from zero.
  const uint64_t beeps = total >= beeps_sounded_ ? total - beeps_sounded_ : total;
  beeps_sounded_ = total;
  *last_screen_ = screen;
  shown_ = true;
  if (!installed_) return;
  HandleWakeups();
  if (too_small_) {
    std::string bells;
    for (uint64_t i = 0; i < beeps; ++i) bells += writer_->Caps().beep;
    Write(bells);
    return;
  }
  Write(writer_->Render(screen, beeps));
}

std::string Terminal::ReadKey() {
  if (!installed_) return "";
  Pump();
  std::string key = decoder_.NextKey();
  if (key == ExtendedKey(scan::kInsert)) lock_state_ ^= lock::kInsert;
  return key;
}

bool Terminal::WaitForKey(int timeout_ms) {
  if (!installed_) return false;
  const int64_t deadline = timeout_ms >= 0 ? MonotonicMs() + timeout_ms : -1;
  for (;;) {
    Pump();
    if (decoder_.HasKey()) return true;
    if (EndRequested()) return false;
    int wait = -1;
    if (deadline >= 0) {
      const int64_t left = deadline - MonotonicMs();
      if (left <= 0) return false;
      wait = static_cast<int>(left);
    }
    const int settle = decoder_.MsUntilSettled();
    if (settle >= 0) wait = wait < 0 ? settle : std::min(wait, settle);

    pollfd fds[3];
    int count = 0;
    fds[count++] = {wake_read_, POLLIN, 0};
    const int keyboard = input_open_ ? count : -1;
    if (input_open_) fds[count++] = {input_fd_, POLLIN, 0};
    const int extra = extra_fd_ >= 0 ? count : -1;
    if (extra_fd_ >= 0) fds[count++] = {extra_fd_, POLLIN, 0};
    const int ready = poll(fds, count, wait);
    if (ready < 0 && errno != EINTR) return false;
    if (ready <= 0) continue;
    if (keyboard >= 0 && (fds[keyboard].revents & (POLLHUP | POLLERR | POLLNVAL))) {
      // The terminal went away: take what is left, then stop watching it.
      ReadInput();
      InputEnded();
    }
    if (extra >= 0 && fds[extra].revents != 0) {
      Pump();
      return decoder_.HasKey();
    }
  }
}

void Terminal::InputEnded() {
  input_open_ = false;
  // No key can come any more, so nothing would ever end the wait: the end
  // of the terminal is the end of the program, as with SIGHUP.
  terminal_restore::RequestEnd(SIGHUP);
}

bool Terminal::EndRequested() const { return terminal_restore::EndSignal() != 0; }

int Terminal::EndSignal() { return terminal_restore::EndSignal(); }

void Terminal::FlushTypeAhead() {
  if (!installed_) return;
  tcflush(input_fd_, TCIFLUSH);
  decoder_.Clear();
}

void Terminal::Pump() {
  HandleWakeups();
  ReadInput();
  // The user cannot see what a key would act on while the window is too
  // small: a bid confirmed blind is worse than a key lost. A resize noted
  // while reading came before those keys, so it is taken first.
  HandleWakeups();
  if (too_small_) decoder_.Clear();
}

void Terminal::ReadInput() {
  bool got = false;
  while (input_open_) {
    char buffer[256];
    const ssize_t n = read(input_fd_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // With VMIN and VTIME 0 a read of nothing is no end; a failure is.
    if (n < 0 && errno != EAGAIN) InputEnded();
    if (n <= 0) break;
    decoder_.Feed(std::string_view(buffer, static_cast<size_t>(n)));
    got = true;
  }
  const int64_t now = MonotonicMs();
  if (!got) decoder_.Elapse(static_cast<int>(std::min<int64_t>(now - clock_ms_, 1 << 30)));
  clock_ms_ = now;
}

void Terminal::HandleWakeups() {
  if (wake_read_ < 0) return;
  bool window_changed = false;
  bool continued = false;
  char buffer[64];
  ssize_t n;
  while ((n = read(wake_read_, buffer, sizeof buffer)) > 0) {
    for (ssize_t i = 0; i < n; ++i) {
      window_changed |= buffer[i] == 'w';
      continued |= buffer[i] == 'c';
    }
  }
  // After a stop the shell may have drawn over everything.
  if (continued) writer_->Invalidate();
  if (window_changed || continued) UpdateWindowSize(continued);
}

void Terminal::UpdateWindowSize(bool changed_anyway) {
  winsize size{};
  int columns = Screen::kColumns;
  int rows = Screen::kRows;
  if (ioctl(output_fd_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    columns = size.ws_col;
    rows = size.ws_row;
  }
  if (!changed_anyway && columns == window_columns_ && rows == window_rows_) return;
  window_columns_ = columns;
  window_rows_ = rows;
  writer_->SetWindowSize(columns, rows);
  too_small_ = columns < Screen::kColumns || rows < Screen::kRows;
  if (too_small_) {
    const std::string text = std::string(kTooSmallMessage) + " (now " +
                             std::to_string(columns) + " x " + std::to_string(rows) + ")";
    Write(writer_->RenderMessage(text, columns, rows));
    return;
  }
  // The terminal may have cut or moved what it showed: draw it all again.
  // Before the first Show there is nothing to draw again; the first Show
  // draws the whole screen.
  writer_->Invalidate();
  if (shown_) Write(writer_->Render(*last_screen_, 0));
}

void Terminal::Write(std::string_view bytes) {
  // Once given back (Restore), the terminal belongs to the shell again.
  if (!terminal_restore::Armed()) return;
  while (!bytes.empty()) {
    const ssize_t n = write(output_fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      pollfd out{output_fd_, POLLOUT, 0};
      poll(&out, 1, -1);
      continue;
    }
    if (n <= 0) return;  // the terminal is gone
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

}  // namespace korvale
