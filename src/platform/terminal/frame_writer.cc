/*
 * Turns a Screen into the terminal output that makes the terminal show it, writing only what
 * differs from what was sent before. shown_ mirrors the cells the terminal holds, pen_ the style
 * it is drawing in, and row_ and column_ its cursor, 0-based; an empty pen or a -1 position means
 * unknown. MoveTo, SetStyle and WriteCell keep these in step with every byte they add. Render
 * diffs the screen row by row after an optional full redraw, and Invalidate or RenderMessage make
 * the next Render start again from nothing.
 */
#include "platform/terminal/frame_writer.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/terminal/cp437.h"

namespace korvale {
namespace {

// Unchanged cells are written again to bridge a gap only when it is short.
constexpr int kLongestBridge = 4;
// A row's blank tail is erased instead of written when this many of its
// cells changed.
constexpr int kErasedTailMinimum = 4;

// Space, NUL and 255 all look blank on the terminal, so any of them can be left to an erase.
bool IsBlank(const Cell& cell) {
  return cell.ch == ' ' || cell.ch == 0 || cell.ch == 255;
}

// A line breaks before a word that would not fit, so with width 5 "hello world" gives "hello" and
// "world". A word wider than the window is cut into width-long pieces and its rest starts the next
// line, so "abcdefghij" at width 4 gives "abcd", "efgh" and "ij".
std::vector<std::string> WrapWords(std::string_view text, int width) {
  std::vector<std::string> lines;
  std::string line;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find(' ', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string word(text.substr(pos, end - pos));
    pos = end + 1;
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(line);
      line.clear();
    }
    while (static_cast<int>(word.size()) > width) {  // a word wider than the window
      lines.push_back(word.substr(0, width));
      word.erase(0, width);
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

FrameWriter::FrameWriter(TerminalCaps caps) : caps_(std::move(caps)) {}

void FrameWriter::SetWindowSize(int columns, int rows) {
  window_columns_ = columns;
  window_rows_ = rows;
}

// Forgets what the terminal shows, its pen, its cursor position and its cursor visibility, so the
// next Render redraws everything and sends every setting anew.
void FrameWriter::Invalidate() {
  shown_valid_ = false;
  pen_.reset();
  row_ = column_ = -1;
  cursor_shown_ = -1;
}

bool FrameWriter::ScreenFillsWindow() const {
  return window_columns_ == kColumns && window_rows_ == kRows;
}

// With bold standing for bright, attr 0x1E becomes foreground 6 in bold on background 1. Without
// colour, attr 0x70 has background 7 above foreground 0 and becomes inverse video.
FrameWriter::Style FrameWriter::StyleOf(uint8_t attr) const {
  const int foreground = attr & 15;
  const int background = (attr >> 4) & 7;
  Style style;
  style.blink = (attr & 0x80) != 0 && !caps_.blink.empty();
  if (caps_.colours > 0) {
    style.foreground = caps_.bright_by_bold ? foreground & 7 : foreground;
    style.background = background;
    style.bold = caps_.bright_by_bold && foreground >= 8 && !caps_.bold.empty();
  } else {
    // Without colour: bright is bold, a background lighter than the text is
    // inverse video.
    style.bold = foreground >= 8 && !caps_.bold.empty();
    style.reverse = background > (foreground & 7) && !caps_.reverse.empty();
  }
  return style;
}

void FrameWriter::SetStyle(const Style& style, std::string& out) {
  if (pen_ && *pen_ == style) return;
  // Terminals can switch attributes on one by one but off only all at once.
  const bool reset = !pen_ || (pen_->bold && !style.bold) ||
                     (pen_->blink && !style.blink) ||
                     (pen_->reverse && !style.reverse) ||
                     (pen_->foreground >= 0 && style.foreground < 0) ||
                     (pen_->background >= 0 && style.background < 0);
  // Any attribute that has to go off forces attributes_off, and everything still wanted is then
  // sent again from the default style. For example, going from bold foreground 3 to plain
  // foreground 3 sends attributes_off and then foreground 3.
  const Style now = reset ? Style{} : *pen_;
  if (reset) out += caps_.attributes_off;
  if (style.bold && !now.bold) out += caps_.bold;
  if (style.blink && !now.blink) out += caps_.blink;
  if (style.reverse && !now.reverse) out += caps_.reverse;
  if (style.foreground >= 0 && style.foreground != now.foreground) {
    out += caps_.foreground[style.foreground];
  }
  if (style.background >= 0 && style.background != now.background) {
    out += caps_.background[style.background];
  }
  pen_ = style;
}

void FrameWriter::MoveTo(int row, int column, std::string& out) {
  if (row == row_ && column == column_) return;
  const std::string& address = caps_.MoveTo(row, column);
  // Moving right on the same row can be cheaper than an address. Up to four cells the terminal
  // already shows in the pen's style are simply written again; failing that, a move-right sequence
  // is used if it is shorter than the address.
  if (row == row_ && column_ >= 0 && column > column_) {
    const int gap = column - column_;
    if (gap <= kLongestBridge && shown_valid_ && pen_) {
      std::string bridge;
      bool same_colours = true;
      for (int c = column_; c < column && same_colours; ++c) {
        const Cell& cell = shown_[row * kColumns + c];
        same_colours = StyleOf(cell.attr) == *pen_;
        bridge += Cp437ToUtf8(cell.ch);
      }
      // The bridge is used only when its bytes are no longer than the address; a gap of three
      // ASCII cells costs three bytes.
      if (same_colours && bridge.size() <= address.size()) {
        out += bridge;
        column_ = column;
        return;
      }
    }
    const std::string& right = caps_.move_right[gap];
    if (!right.empty() && right.size() < address.size()) {
      out += right;
      column_ = column;
      return;
    }
  }
  out += address;
  row_ = row;
  column_ = column;
}

void FrameWriter::WriteCell(int row, int column, const Cell& cell, std::string& out) {
  // The cell is recorded as shown even when it is skipped below, so the next frame does not try it
  // again.
  shown_[row * kColumns + column] = cell;
  // A terminal that wraps at once would scroll after its last cell.
  const bool last_cell = row == kRows - 1 && column == kColumns - 1;
  // The bottom-right cell is left unwritten only when the window is exactly 80 x 25 and the
  // terminal wraps at the margin at once rather than deferring the wrap.
  if (last_cell && ScreenFillsWindow() && caps_.wraps_at_margin &&
      !caps_.margin_wrap_deferred) {
    return;
  }
  MoveTo(row, column, out);
  SetStyle(StyleOf(cell.attr), out);
  out += Cp437ToUtf8(cell.ch);
  ++column_;
  // After the last column the cursor waits to wrap or has wrapped: unknown.
  if (column_ >= kColumns) row_ = column_ = -1;
}

void FrameWriter::StartFullRedraw(const Screen& screen, std::string& out) {
  redraw_all_ = true;
  // Without an erase sequence every cell is written: redraw_all_ stays set and the pen and cursor
  // stay unknown.
  if (caps_.erase_screen.empty()) {
    pen_.reset();
    row_ = column_ = -1;
    return;
  }
  // With background colour erase, erased cells take the current background. Erasing in the
  // commonest blank attribute therefore leaves those cells already right in shown_, and RenderRow
  // writes only the rest.
  if (caps_.bce && ScreenFillsWindow()) {
    // Erase in the commonest blank colour; those cells then need no output.
    std::map<uint8_t, int> blanks;
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        const Cell& cell = screen.At(row, column);
        if (IsBlank(cell)) ++blanks[cell.attr];
      }
    }
    uint8_t fill = screen.At(1, 1).attr;
    int most = 0;
    // Ties go to the lowest attribute, since the map is ordered and only a larger count replaces
    // the choice. With no blank cells at all, the attribute of the top-left cell is used.
    for (const auto& [attr, count] : blanks) {
      if (count > most) {
        most = count;
        fill = attr;
      }
    }
    SetStyle(StyleOf(fill), out);
    shown_.fill(Cell{' ', fill});
    shown_valid_ = true;  // so erased cells can bridge gaps
    redraw_all_ = false;
  } else {
    SetStyle(Style{}, out);
  }
  out += caps_.erase_screen;
  // The cursor is taken to be at the top left after the erase.
  row_ = column_ = 0;
}

void FrameWriter::RenderRow(const Screen& screen, int row, std::string& out) {
  // The row is 0-based here, while the Screen is read with 1-based coordinates.
  std::array<bool, kColumns> changed{};
  int count = 0;
  for (int c = 0; c < kColumns; ++c) {
    changed[c] = redraw_all_ || screen.At(row + 1, c + 1) != shown_[row * kColumns + c];
    count += changed[c];
  }
  if (count == 0) return;

  int tail = kColumns;  // cells from here are erased, not written
  const Cell& last = screen.At(row + 1, kColumns);
  if (caps_.bce && !caps_.erase_to_line_end.empty() &&
      window_columns_ == kColumns && IsBlank(last)) {
    // start walks left over blanks in the last cell's attribute and ends on the first of them,
    // 0-based. For "AB" followed by 78 blanks it stops at 2, and a wholly blank row gives 0.
    int start = kColumns - 1;
    while (start > 0 && IsBlank(screen.At(row + 1, start)) &&
           screen.At(row + 1, start).attr == last.attr) {
      --start;
    }
    const int changed_in_tail =
        static_cast<int>(std::count(changed.begin() + start, changed.end(), true));
    // When fewer than four cells of the tail changed, writing them one by one is kept instead of
    // erasing.
    if (changed_in_tail >= kErasedTailMinimum) tail = start;
  }

  for (int c = 0; c < tail; ++c) {
    if (changed[c]) WriteCell(row, c, screen.At(row + 1, c + 1), out);
  }
  if (tail < kColumns) {
    MoveTo(row, tail, out);
    // The erase fills in the current background, so the style of the tail's attribute is set
    // first.
    SetStyle(StyleOf(last.attr), out);
    out += caps_.erase_to_line_end;
    for (int c = tail; c < kColumns; ++c) {
      shown_[row * kColumns + c] = screen.At(row + 1, c + 1);
    }
  }
}

std::string FrameWriter::Render(const Screen& screen, uint64_t beeps) {
  std::string out;
  const bool want_cursor = screen.CursorVisible();
  // Hide the cursor before drawing so it is not seen jumping about.
  if (!want_cursor && cursor_shown_ != 0) {
    out += caps_.hide_cursor;
    cursor_shown_ = 0;
  }
  // StartFullRedraw may set redraw_all_, and it is cleared again after the rows so that later
  // frames diff against shown_.
  redraw_all_ = false;
  if (!shown_valid_) StartFullRedraw(screen, out);
  for (int row = 0; row < kRows; ++row) RenderRow(screen, row, out);
  shown_valid_ = true;
  redraw_all_ = false;
  if (want_cursor) {
    // The screen's cursor is 1-based and the terminal position here is 0-based.
    MoveTo(screen.CursorRow() - 1, screen.CursorColumn() - 1, out);
    if (cursor_shown_ != 1) {
      out += caps_.show_cursor;
      cursor_shown_ = 1;
    }
  }
  // One beep sequence goes out for each beep the caller passes in.
  for (uint64_t i = 0; i < beeps; ++i) out += caps_.beep;
  return out;
}

std::string FrameWriter::RenderMessage(std::string_view text, int columns, int rows) {
  Invalidate();
  std::string out;
  SetStyle(Style{}, out);
  out += caps_.erase_screen;
  // Width and height are kept within 1-80 and 1-25, and lines beyond the height are dropped.
  const int width = std::clamp(columns, 1, kColumns);
  const int height = std::clamp(rows, 1, kRows);
  std::vector<std::string> lines = WrapWords(text, width);
  if (static_cast<int>(lines.size()) > height) lines.resize(height);
  // Lines are centred both ways: three lines on 25 rows start at 0-based row 11, and a
  // 20-character line in 80 columns starts at column 30.
  const int top = (height - static_cast<int>(lines.size())) / 2;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int left = (width - static_cast<int>(lines[i].size())) / 2;
    out += caps_.MoveTo(top + static_cast<int>(i), left);
    out += lines[i];
  }
  out += caps_.hide_cursor;
  // The writer is invalidated again because the message moved the cursor and pen, but the cursor
  // is known to be hidden since hide_cursor was just sent.
  Invalidate();
  cursor_shown_ = 0;
  return out;
}

}  // namespace korvale
