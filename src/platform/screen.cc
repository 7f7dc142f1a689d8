/*
 * Keeps the 80 x 25 cell grid with its cursor and colours in memory. Print and NewLine move the
 * cursor and scroll through ScrollUp, while At, WriteCells and RowText reach cells directly.
 * Print, NewLine and Clear use the attribute that MakeAttr builds from the current colours.
 */
#include "platform/screen.h"

#include <algorithm>
#include <cstdlib>

namespace korvale {

// Foregrounds 16-31 set the blink bit and keep their low four bits, so MakeAttr(20, 1) is 0x80 |
// 0x10 | 4 = 0x94.
uint8_t MakeAttr(int foreground, int background) {
  return static_cast<uint8_t>(((foreground >= 16 && foreground < 32) ? 0x80 : 0) |
                              ((background & 7) << 4) | (foreground & 15));
}

Screen::Screen() { Clear(); }

// Out-of-range coordinates are clamped, never rejected: At(0, 99) gives the cell at row 1, column
// 80.
const Cell& Screen::At(int row, int column) const {
  row = std::clamp(row, 1, kRows);
  column = std::clamp(column, 1, kColumns);
  return cells_[(row - 1) * kColumns + (column - 1)];
}

// Shares At's clamping, so a write to an out-of-range coordinate lands on the nearest edge cell.
Cell& Screen::Mutable(int row, int column) {
  return const_cast<Cell&>(At(row, column));
}

void Screen::Locate(int row, int column) {
  if (row > 0) cursor_row_ = std::min(row, kRows);
  if (column > 0) cursor_column_ = std::min(column, kColumns);
}

void Screen::Colour(int foreground, int background, int border) {
  foreground_ = foreground & 31;
  background_ = background & 7;
  if (border >= 0) border_ = border & 15;
}

uint8_t Screen::CurrentAttr() const { return MakeAttr(foreground_, background_); }

// The blanks take the current colours, so calling Colour before Clear sets the background of the
// whole screen.
void Screen::Clear() {
  Cell blank{' ', CurrentAttr()};
  cells_.fill(blank);
  cursor_row_ = 1;
  cursor_column_ = 1;
}

void Screen::NewLine() {
  cursor_column_ = 1;
  if (cursor_row_ < kRows) {
    ++cursor_row_;
    return;
  }
  ScrollUp(1, kRows, 1, kColumns, 1, CurrentAttr());
}

void Screen::Print(std::string_view text) {
  const uint8_t attr = CurrentAttr();
  for (char c : text) {
    const auto byte = static_cast<uint8_t>(c);
    if (byte == '\n') {
      NewLine();
    } else if (byte == '\r') {
      continue;
    } else if (byte == 29) {
      // Byte 29 stops at column 1 rather than going back to the previous row.
      if (cursor_column_ > 1) --cursor_column_;
    } else {
      Mutable(cursor_row_, cursor_column_) = Cell{byte, attr};
      // Writing into column 80 moves the cursor to the next row at once, and scrolls when that was
      // row 25.
      if (cursor_column_ < kColumns) {
        ++cursor_column_;
      } else {
        NewLine();
      }
    }
  }
}

// NumberForm(-42) is "-42 " and NumberForm(7) is " 7 ".
std::string Screen::NumberForm(long value) {
  std::string digits = std::to_string(std::labs(value));
  return (value < 0 ? "-" : " ") + digits + " ";
}

void Screen::PrintNumber(long value) { Print(NumberForm(value)); }

void Screen::WriteCells(int row, int column, std::string_view text,
                        uint8_t attr) {
  if (row < 1 || column < 1 || column > kColumns) return;
  int index = (row - 1) * kColumns + (column - 1);
  for (char c : text) {
    // The index runs on row after row, so text past column 80 continues at column 1 of the next
    // row.
    if (index >= kRows * kColumns) break;
    cells_[index++] = Cell{static_cast<uint8_t>(c), attr};
  }
}

void Screen::ScrollUp(int top, int bottom, int left, int right, int count,
                      uint8_t attr) {
  top = std::max(top, 1);
  bottom = std::min(bottom, kRows);
  left = std::max(left, 1);
  right = std::min(right, kColumns);
  if (top > bottom || left > right || count < 1) return;
  // The window is inside the screen now: rows are copied as spans.
  const auto width = static_cast<size_t>(right - left + 1);
  auto span = [&](int row) {
    return cells_.begin() + (row - 1) * kColumns + (left - 1);
  };
  // With count 1 over the whole screen, rows 2-25 are copied to rows 1-24 and then row 25 is
  // blanked.
  for (int row = top; row + count <= bottom; ++row) {
    std::copy_n(span(row + count), width, span(row));
  }
  std::fill_n(span(bottom), width, Cell{' ', attr});
}

std::string Screen::RowText(int row) const {
  std::string text;
  for (int column = 1; column <= kColumns; ++column) {
    text.push_back(static_cast<char>(CharAt(row, column)));
  }
  return text;
}

}  // namespace korvale
