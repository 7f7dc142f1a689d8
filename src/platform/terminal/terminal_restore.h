#pragma once
// Giving the terminal back on every way out. The process has one terminal,
// so this is process-wide state: the bytes that leave full-screen mode and
// the terminal modes found at start, kept where a signal handler can use
// them. Internal to Terminal.

#include <termios.h>

#include <string_view>

namespace korvale::terminal_restore {

// Records how to leave (`leave` written to output_fd, `saved` applied to
// input_fd) and how to come back after a stop (`raw` and `enter`). False
// when the byte strings are too long to keep.
bool Arm(int input_fd, int output_fd, const termios& saved, const termios& raw,
         std::string_view leave, std::string_view enter);
bool Armed();
// Forgets the recorded state without touching the terminal.
void Disarm();

// Writes the leave bytes and applies the saved modes, once; does nothing
// when not armed. Async-signal-safe.
void Restore();

// SIGTERM, SIGHUP, SIGINT and SIGQUIT only note the request (EndSignal) and
// write 'e' to wake_fd: the program saves what it must and ends by itself;
// a second one ends it at once: it restores the terminal and ends the
// process with status 128 + signal. SIGABRT, SIGSEGV, SIGBUS, SIGFPE and
// SIGILL restore it and let the signal take its default course. SIGWINCH
// writes 'w' to wake_fd.
// SIGTSTP restores the terminal and stops; on SIGCONT raw mode is applied
// again and 'c' is written to wake_fd so the owner redraws.
void InstallHandlers(int wake_fd);
// The SIGTERM, SIGHUP, SIGINT or SIGQUIT received, or 0.
int EndSignal();
// Notes an end as if `signal_number` had arrived (a terminal that hung up
// without a SIGHUP, which nohup ignores); an earlier request stands. A
// signal that comes after it is still a first one.
void RequestEnd(int signal_number);
// Puts back the handlers found by InstallHandlers.
void RemoveHandlers();

}  // namespace korvale::terminal_restore
