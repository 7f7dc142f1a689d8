#pragma once
// Turns Screen frames into the bytes that bring a terminal up to date. Pure
// logic: it remembers what the terminal shows (cells, colours in force,
// cursor) and sends only the difference, so it can be tested without a tty.
//
// Every cell byte goes out as its CP437 glyph in UTF-8, never as a control
// code. Colours are sent only when they change; the cursor is moved only
// when the next changed cell is not where the last write left it (short
// gaps of unchanged cells in the same colours are simply written again).
// On terminals that erase in the current background colour, a full redraw
// starts by erasing the window in the commonest blank colour, and a row
// ending in blanks is finished with "erase to line end".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/screen.h"
#include "platform/terminal/terminal_caps.h"

namespace korvale {

class FrameWriter {
 public:
  explicit FrameWriter(TerminalCaps caps);

  const TerminalCaps& Caps() const { return caps_; }
  // The window size in cells. Erasing shortcuts colour the whole window, so
  // they are used only where the window is no larger than the screen.
  void SetWindowSize(int columns, int rows);
  // Forgets what the terminal shows; the next Render erases and redraws.
  void Invalidate();
  // The bytes that take the terminal from the last rendered frame to
  // `screen` (cells, cursor position and visibility), then `beeps` beeps.
  std::string Render(const Screen& screen, uint64_t beeps);
  // The bytes that erase the window and show `text` centred in it, word-
  // wrapped to its width, with the cursor hidden. Invalidates.
  std::string RenderMessage(std::string_view text, int columns, int rows);

 private:
  static constexpr int kRows = Screen::kRows;
  static constexpr int kColumns = Screen::kColumns;

  // What the terminal is told for one attribute byte; -1 is the default colour.
  struct Style {
    int foreground = -1;
    int background = -1;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool operator==(const Style&) const = default;
  };

  Style StyleOf(uint8_t attr) const;
  void SetStyle(const Style& style, std::string& out);
  void MoveTo(int row, int column, std::string& out);
  void WriteCell(int row, int column, const Cell& cell, std::string& out);
  void StartFullRedraw(const Screen& screen, std::string& out);
  void RenderRow(const Screen& screen, int row, std::string& out);
  bool ScreenFillsWindow() const;

  TerminalCaps caps_;
  std::array<Cell, kRows * kColumns> shown_{};
  bool shown_valid_ = false;   // false: what the terminal shows is unknown
  bool redraw_all_ = false;    // this Render writes every cell
  std::optional<Style> pen_;   // the colours in force; empty when unknown
  int row_ = -1;               // the terminal's cursor, -1 when unknown
  int column_ = -1;
  int cursor_shown_ = -1;      // -1 unknown, 0 hidden, 1 shown
  int window_columns_ = kColumns;
  int window_rows_ = kRows;
};

}  // namespace korvale
