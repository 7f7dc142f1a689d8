/*
 * Checks the screen helpers on the harness screen. SetUp sets the palette to text 7, background 1
 * and highlight 14, and applies it with NormalColours before clearing. An attribute byte holds the
 * background in bits 4 to 6 and the foreground in the low nibble, with 0x80 for blinking. A colour
 * above 15 means blinking colour minus 16.
 */
#include "frame/screen_services.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace korvale {
namespace {

using testing::Harness;

class ScreenServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.p().palette.TextColour = 7;
    h.p().palette.BackColour = 1;
    h.p().palette.HighlightColour = 14;
    NormalColours(h.p());
    h.screen.Clear();
  }
  Harness h;
};

TEST_F(ScreenServicesTest, AttributeForShowsTheBackgroundColourInverse) {
  struct Case {
    int colour;
    int attribute;
  } cases[] = {
      {14, 0x1e},          // yellow on blue
      {1, 0x71},           // blue on white: the background colour inverse
      {20, 0x80 | 0x14},   // red blinking on blue
  };
  for (auto c : cases) {
    EXPECT_EQ(AttributeFor(h.p().palette, c.colour), c.attribute & 0xff)
        << "colour " << c.colour;
  }
  // Colour 17 blinks colour 1 on blue as 0x91, without the inverse used for plain colour 1.
  EXPECT_EQ(AttributeFor(h.p().palette, 17), 0x80 | 0x11);
}

TEST_F(ScreenServicesTest, ClearToLineEndStopsBeforeColumn80AndNeverScrolls) {
  h.screen.WriteCells(1, 1, "TOP", 0x07);
  h.screen.WriteCells(25, 1, std::string(80, 'x'), 0x07);
  // Only columns 1 to 79 are blanked, in the current 0x17 colours, so writing the last cell of row
  // 25 cannot scroll. The cursor is left hidden at the starting cell.
  ClearToLineEnd(h.p(), 25, 1);
  EXPECT_EQ(h.Row(25), std::string(79, ' ') + "x");
  EXPECT_EQ(h.Text(1, 1, 3), "TOP");
  EXPECT_EQ(h.screen.CursorRow(), 25);
  EXPECT_EQ(h.screen.CursorColumn(), 1);
  EXPECT_FALSE(h.screen.CursorVisible());
  EXPECT_EQ(h.screen.AttrAt(25, 1), 0x17);
}

TEST_F(ScreenServicesTest, ShowLineCutsTheTextAtColumn79AndLeavesTheCallersText) {
  const std::string text(100, 'A');
  // From column 70 only ten characters fit before column 80, which stays blank; the caller's
  // string keeps its 100 characters.
  ShowLine(h.p(), text, 3, 70, 14);
  EXPECT_EQ(text.size(), 100u);
  EXPECT_EQ(h.Text(3, 70, 11), "AAAAAAAAAA ");
  EXPECT_EQ(h.Text(4, 1, 1), " ");  // nothing runs on to the next row
  EXPECT_EQ(h.screen.AttrAt(3, 70), 0x1e);
  EXPECT_FALSE(h.screen.CursorVisible());
}

TEST_F(ScreenServicesTest, CentreTextRoundsHalvesToEven) {
  struct Case {
    size_t length;
    int blank_column;
  } cases[] = {{39, 21}, {38, 22}, {40, 20}, {7, 37}};
  for (auto c : cases) {
    h.screen.Clear();
    CentreText(h.p(), std::string(c.length, 'T'), 3, 1);
    EXPECT_EQ(h.screen.CharAt(3, c.blank_column), ' ') << c.length;
    EXPECT_EQ(h.screen.CharAt(3, c.blank_column + 1), 'T') << c.length;
    EXPECT_EQ(h.screen.CharAt(3, c.blank_column + static_cast<int>(c.length)),
              'T');
    // The line end leaves the cursor at the start of the next row.
    EXPECT_EQ(h.screen.CursorRow(), 4);
    EXPECT_EQ(h.screen.CursorColumn(), 1);
  }
}

TEST_F(ScreenServicesTest, ScrollWindowMovesOnlyTheWindow) {
  for (int row = 1; row <= 25; ++row) {
    h.screen.WriteCells(row, 1, std::string(80, static_cast<char>('A' + row)),
                        0x07);
  }
  // Rows 5 to 23 move up one line, and row 23 is refilled with blanks in colour 14 on background
  // 1; rows 4 and 24 are left alone.
  ScrollWindow(h.p(), 5, 23, 1, 80, 1, 14);
  EXPECT_EQ(h.screen.CharAt(4, 1), 'A' + 4);
  EXPECT_EQ(h.screen.CharAt(5, 80), 'A' + 6);
  EXPECT_EQ(h.screen.CharAt(22, 1), 'A' + 23);
  EXPECT_EQ(h.Row(23), std::string(80, ' '));
  EXPECT_EQ(h.screen.AttrAt(23, 80), 0x1e);
  EXPECT_EQ(h.screen.CharAt(24, 1), 'A' + 24);
}

TEST_F(ScreenServicesTest, ClearToScreenEndShowsTheCursorWhereItStarted) {
  for (int row = 1; row <= 25; ++row) {
    h.screen.WriteCells(row, 1, std::string(80, 'z'), 0x07);
  }
  // Clearing starts at (10, 5), so columns 1 to 4 of that row and all earlier rows keep their
  // text, and the cursor is shown at the start point.
  ClearToScreenEnd(h.p(), 10, 5);
  EXPECT_EQ(h.Text(10, 1, 5), "zzzz ");
  EXPECT_EQ(h.Text(11, 1, 79), std::string(79, ' '));
  EXPECT_EQ(h.Text(9, 1, 1), "z");
  EXPECT_TRUE(h.screen.CursorVisible());
  EXPECT_EQ(h.screen.CursorRow(), 10);
  EXPECT_EQ(h.screen.CursorColumn(), 5);
}

TEST_F(ScreenServicesTest, PutTextDirectWritesOnlyPageZeroAndStopsAtNul) {
  // Pages 4 and 1 are ignored, and on page 0 writing stops at the NUL. The cursor does not move.
  PutTextDirect(h.p(), 4, "NO", 2, 1, 0x1e);
  PutTextDirect(h.p(), 1, "NO", 2, 1, 0x1e);
  EXPECT_EQ(h.Text(2, 1, 2), "  ");
  PutTextDirect(h.p(), 0, std::string("AB\0CD", 5), 2, 79, 0x1e);
  EXPECT_EQ(h.Text(2, 79, 2), "AB");
  EXPECT_EQ(h.Text(3, 1, 2), "  ");  // stopped at the NUL
  EXPECT_EQ(h.screen.CursorRow(), 1);
}

TEST_F(ScreenServicesTest, PrintingFollowsTheConsoleRules) {
  Screen& s = h.screen;
  // Printing past column 80 wraps, so D lands at column 1 of the next row.
  s.Locate(2, 78);
  s.Print("ABCD");
  EXPECT_EQ(h.Text(2, 78, 3), "ABC");
  EXPECT_EQ(h.Text(3, 1, 1), "D");
  s.Locate(5, 10);
  // Byte 29 moves the cursor back onto Y, so Z overwrites it.
  s.Print("XY\x1dZ");  // 29 moves one column left
  EXPECT_EQ(h.Text(5, 10, 3), "XZ ");
  s.Locate(6, 1);
  // A positive number is printed with a leading blank for its sign, and every number is followed
  // by one blank.
  s.PrintNumber(10);
  s.PrintNumber(-3);
  EXPECT_EQ(h.Text(6, 1, 8), " 10 -3  ");
  s.Locate(25, 1);
  // A line end on row 25 scrolls the screen up, so the text ends up on row 24.
  s.Print("bottom\n");
  EXPECT_EQ(h.Text(24, 1, 6), "bottom");  // a line end on row 25 scrolls
}

}  // namespace
}  // namespace korvale
