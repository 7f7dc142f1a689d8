#pragma once
// What a terminal can do and the exact bytes it wants for it: the handful of
// capabilities the frame writer uses, with colours already mapped from the
// PC numbering (0 black, 1 blue, 2 green, 3 cyan, 4 red ...) to the
// terminal's own. Built from terminfo for a real terminal (terminfo_caps.h)
// or as plain ANSI for tests.

#include <array>
#include <string>
#include <vector>

namespace korvale {

struct TerminalCaps {
  // Cursor addresses cover the program's 25 x 80 screen.
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  // Colours the terminal has: 0 when it shows none (monochrome), 8, 16 or more.
  int colours = 0;
  // Erasing fills with the current background colour.
  bool bce = false;
  // Writing the last column wraps, and (deferred) only at the next character.
  bool wraps_at_margin = true;
  bool margin_wrap_deferred = true;

  std::string start_fullscreen;   // alternate screen on (may be empty)
  std::string end_fullscreen;
  std::string erase_screen;       // clears and homes the cursor
  std::string erase_to_line_end;  // may be empty
  std::string attributes_off;     // also back to the default colours
  std::string bold, blink, reverse;  // each may be empty
  // By PC colour number; empty when the terminal has no colour.
  std::array<std::string, 16> foreground;
  std::array<std::string, 8> background;
  // Foregrounds 8-15 are shown as 0-7 plus bold (8-colour terminals).
  bool bright_by_bold = false;
  std::string hide_cursor, show_cursor;
  std::string beep;

  // move_to[row * kColumns + column], counted from 0.
  std::vector<std::string> move_to;
  // move_right[n] moves n columns right; empty when the terminal cannot.
  std::array<std::string, kColumns> move_right;

  const std::string& MoveTo(int row, int column) const {
    return move_to[row * kColumns + column];
  }
};

// The terminal colour number of a PC colour 0-7.
int AnsiColour(int pc_colour);

// Whether the user asked for no colour: the NO_COLOR convention, a variable
// that is set and not empty (`no_color` is its value, nullptr when unset).
bool NoColourRequested(const char* no_color);

// Takes the colours away: the terminal is then driven as a monochrome one
// (bright as bold, a light background as inverse).
void DropColours(TerminalCaps& caps);

// An xterm-like terminal with `colours` colours (0, 8 or 16) and
// back-colour erase as given.
TerminalCaps AnsiCaps(int colours = 16, bool bce = true);

}  // namespace korvale
