#pragma once
// The 80 x 25 text screen: one code-page-437 byte and one attribute byte per
// cell, the cursor, the current colours and the border colour. Pure logic, no
// I/O; a Display shows it on a real terminal.
//
// Rows and columns count from 1. Attribute byte: bits 0-3 foreground, bits 4-6
// background, bit 7 blinking.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvale {

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  Screen();

  // Console operations. Coordinates of 0 leave that coordinate unchanged.
  void Locate(int row, int column);
  void SetCursorVisible(bool visible) { cursor_visible_ = visible; }
  // Foreground 0-31 (16-31 blink), background: only the low three bits are
  // used. A negative border leaves the border colour as it is.
  void Colour(int foreground, int background, int border = -1);
  void Clear();
  // Writes bytes from the cursor in the current colours. A line feed moves to
  // column 1 of the next row, byte 29 moves the cursor one column left, a
  // carriage return is ignored (line ends are "\r\n" or "\n"). Past column 80
  // the text continues on the next row; below row 25 the screen scrolls up.
  void Print(std::string_view text);
  void PrintLineEnd() { Print("\n"); }
  // Locate, then Print.
  void PrintAt(int row, int column, std::string_view text) {
    Locate(row, column);
    Print(text);
  }
  // The program-wide number form: a blank or a minus sign, the digits, a blank.
  void PrintNumber(long value);
  static std::string NumberForm(long value);
  void Tab(int column) { Locate(0, column); }
  void Beep() { ++beeps_; }

  // Direct cell access: no cursor movement, no colour change.
  uint8_t CharAt(int row, int column) const { return At(row, column).ch; }
  uint8_t AttrAt(int row, int column) const { return At(row, column).attr; }
  const Cell& At(int row, int column) const;
  // Writes text into consecutive cells from (row, column) with one attribute,
  // continuing on the next row past column 80; stops at the end of the screen.
  void WriteCells(int row, int column, std::string_view text, uint8_t attr);
  // Moves rows top+count..bottom up by count rows across columns left..right,
  // then blanks the bottom row of the window with attr.
  void ScrollUp(int top, int bottom, int left, int right, int count,
                uint8_t attr);

  int CursorRow() const { return cursor_row_; }
  int CursorColumn() const { return cursor_column_; }
  bool CursorVisible() const { return cursor_visible_; }
  int Foreground() const { return foreground_; }
  int Background() const { return background_; }
  int Border() const { return border_; }
  uint8_t CurrentAttr() const;
  // Number of beeps asked for since the screen was made; a Display sounds
  // the difference since it last looked.
  uint64_t Beeps() const { return beeps_; }

  // The text of one row (columns 1-80) as CP437 bytes; handy in tests.
  std::string RowText(int row) const;

 private:
  Cell& Mutable(int row, int column);
  void NewLine();

  std::array<Cell, kRows * kColumns> cells_{};
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  bool cursor_visible_ = true;
  int foreground_ = 7;
  int background_ = 0;
  int border_ = 0;
  uint64_t beeps_ = 0;
};

// Attribute byte of a foreground colour 0-31 on a background 0-7.
uint8_t MakeAttr(int foreground, int background);

}  // namespace korvale
