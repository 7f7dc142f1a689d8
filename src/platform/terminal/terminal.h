#pragma once
// The real screen and keyboard: shows the Screen on the process's terminal
// and reads its keys, through terminfo (ncursesw) and termios.
//
// Use one Terminal for the whole run, as both the Display and the Keyboard:
//   Terminal terminal;                 // stdin / stdout
//   if (terminal.Install() != 0) { print terminal.Error(); exit }
//   ... terminal.Show(screen); terminal.WaitForKey(-1); terminal.ReadKey() ...
//   terminal.Remove();                 // also done by the destructor
// Install switches to the alternate screen and raw mode (no echo, no line
// editing, ^C and ^Z arrive as keys), and installs handlers so that SIGINT,
// SIGTERM, SIGHUP and SIGQUIT give the terminal back and end the process
// with status 128 + signal; a crash signal (SIGABRT, so also an uncaught
// exception, SIGSEGV ...) gives it back before the process dies of it;
// SIGTSTP gives it back for the stop and SIGCONT takes it again. exit()
// gives it back too. A fatal-error path calls Terminal::Restore() before
// printing its message. Only one Terminal can be installed at a time.
//
// The screen is drawn at the top left of the window; the border colour has
// no counterpart on a terminal and is not shown. Beeps go out as the
// terminal's bell, one for each Screen::Beep since the last Show.
//
// A window smaller than 80 x 25 shows a request to enlarge it instead of
// the screen; the screen comes back, fully redrawn, once the window is
// large enough. Window changes are noticed while the program waits for or
// reads a key, and at each Show.

#include <termios.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/terminal/frame_writer.h"
#include "platform/terminal/key_decoder.h"

namespace korvale {

class Terminal : public Display, public Keyboard {
 public:
  static constexpr std::string_view kTooSmallMessage =
      "KORVALE needs a terminal of at least 80 x 25 - please enlarge this window";

  explicit Terminal(int input_fd = STDIN_FILENO, int output_fd = STDOUT_FILENO);
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // 0 when the terminal is taken over; -1 when the streams are not a
  // terminal or its type is unknown or unusable (Error() says which).
  int Install() override;
  int Remove() override;
  // Colour unless the terminal has fewer than 8 colours or NO_COLOR is set;
  // decided by Install.
  VideoKind Kind() const override { return kind_; }
  void Show(const Screen& screen) override;

  // Keys are read only while installed: before, ReadKey gives "" and
  // WaitForKey false at once.
  std::string ReadKey() override;
  // Blocks in poll() on the keyboard, the window-change signal and the
  // extra descriptor. Returns true as soon as a key is pending, false at
  // the time-out or when the extra descriptor became readable first, and
  // at once once an end has been requested.
  bool WaitForKey(int timeout_ms) override;
  // A SIGHUP, SIGTERM, SIGINT or SIGQUIT arrived (see terminal_restore.h),
  // or the terminal hung up.
  bool EndRequested() const override;
  // That signal, or 0: the process ends with 128 + it.
  static int EndSignal();
  // Kept here (a terminal has none); 0 at first. Reading the Insert key
  // flips the Insert bit.
  uint8_t LockState() const override { return lock_state_; }
  void SetLockState(uint8_t state) override { lock_state_ = state; }
  void FlushTypeAhead() override;

  // WaitForKey also wakes when `fd` is readable (the serial link); -1 stops
  // that. The caller must consume what is readable, or every wait returns at
  // once.
  void SetExtraWakeFd(int fd) override { extra_fd_ = fd; }

  const std::string& Error() const { return error_; }

  // Gives the terminal back now, from anywhere: a fatal-error path, a
  // terminate handler, a signal handler. Async-signal-safe; does nothing when
  // no Terminal is installed or it was already given back. Remove still
  // has to be called (or the destructor run) to release the rest.
  static void Restore();

 private:
  void Pump();
  void ReadInput();
  void HandleWakeups();
  void UpdateWindowSize(bool changed_anyway);
  void Write(std::string_view bytes);

  int input_fd_;
  int output_fd_;
  bool installed_ = false;
  std::string error_;
  VideoKind kind_ = VideoKind::kColour;
  std::optional<FrameWriter> writer_;
  termios saved_modes_{};
  termios raw_modes_{};
  int wake_read_ = -1;
  int wake_write_ = -1;
  int extra_fd_ = -1;
  bool input_open_ = true;
  void InputEnded();

  KeyDecoder decoder_;
  int64_t clock_ms_ = 0;  // when the decoder last heard of time passing
  uint8_t lock_state_ = 0;

  std::unique_ptr<Screen> last_screen_;  // for redraws after a window change
  bool shown_ = false;                   // whether Show has been called
  uint64_t beeps_sounded_ = 0;
  int window_columns_ = 0;
  int window_rows_ = 0;
  bool too_small_ = false;
};

}  // namespace korvale
