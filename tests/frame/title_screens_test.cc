/*
 * Tests the start-up title banner, the credits screen and the personal-message pages through a
 * harness over a library disk. Each test types keys ahead, then checks characters, colours, blink,
 * the clock's pauses and the files left on disk. A screen left waiting at its prompt with no key
 * typed is expected to return false from Call; once a key is typed, it returns true.
 */
#include "frame/title_screens.h"

#include <gtest/gtest.h>

#include "frame/error_trap.h"
#include "frame/startup.h"
#include "support/harness.h"

namespace korvale {
namespace {

using testing::Harness;
using testing::LibraryDisk;
using testing::Trimmed;

// Takes the three block characters the banner is drawn with, or a blank; the sweep over rows 6-16
// fails on anything else.
bool IsBlockOrBlank(uint8_t c) { return c == 219 || c == 220 || c == 223 || c == ' '; }

class TitleScreensTest : public ::testing::Test {
 protected:
  // Declaration order matters: disk binds to the disk before the pointer is moved into h, so tests
  // can still reach the disk the harness owns.
  std::unique_ptr<MemoryDisk> owned_ = LibraryDisk();
  MemoryDisk& disk = *owned_;
  Harness h{std::move(owned_)};
};

TEST_F(TitleScreensTest, TitleBannerBlinkingPresentsAndAPauseThatKeepsKeys) {
  // The key is typed before the call, yet it is still pending afterwards, so the two-second pause
  // does not consume type-ahead.
  h.keyboard.TypeText("x");
  ASSERT_TRUE(h.Call(TitleScreen));
  EXPECT_EQ(h.clock.PausedSeconds(), 2);
  EXPECT_EQ(h.keyboard.Pending(), 1u);
  EXPECT_FALSE(h.screen.CursorVisible());
  for (int row = 6; row <= 16; ++row) {
    for (int column = 1; column <= 80; ++column) {
      ASSERT_TRUE(IsBlockOrBlank(h.screen.CharAt(row, column))) << row << "," << column;
    }
  }
  EXPECT_EQ(h.screen.CharAt(6, 22), 219);  // VORNEX from column 22
  EXPECT_EQ(h.screen.CharAt(6, 21), ' ');
  EXPECT_EQ(h.screen.CharAt(12, 8), 220);  // SOFTWARE from column 8
  EXPECT_EQ(Trimmed(h.Row(11)), "");
  // Trimmed keeps leading blanks, so the 33 spaces put the P at column 34, the cell whose blink
  // and colour are read next.
  EXPECT_EQ(Trimmed(h.Row(20)), std::string(33, ' ') + "P R E S E N T S");
  EXPECT_TRUE(h.Blink(20, 34));
  EXPECT_EQ(h.Fg(20, 34), 7);
  EXPECT_EQ(h.Fg(6, 22), 7);
  EXPECT_EQ(h.Bg(6, 22), 1);
}

TEST_F(TitleScreensTest, CreditsScreenBordersTextsAndPrompt) {
  EXPECT_FALSE(h.Call(CreditsScreen));
  // Forty pairs of character 3 and a blank fill all 80 columns of the top and bottom borders.
  const std::string hearts = [] {
    std::string s;
    for (int i = 0; i < 40; ++i) s += "\x03 ";
    return s;
  }();
  EXPECT_EQ(h.Row(1), hearts);
  EXPECT_EQ(h.Row(23), hearts);
  EXPECT_EQ(h.Fg(1, 1), 4);
  // The side borders run down columns 1 and 79, leaving column 80 blank.
  for (int row = 2; row <= 22; ++row) {
    EXPECT_EQ(h.screen.CharAt(row, 1), 6) << row;
    EXPECT_EQ(h.screen.CharAt(row, 79), 6) << row;
    EXPECT_EQ(h.screen.CharAt(row, 80), ' ') << row;
  }
  EXPECT_EQ(h.Fg(12, 79), 0);
  // Centred between column 1 and 80 with a blank either side.
  EXPECT_EQ(h.Text(3, 28, 27), "Q U E N D R A   S E R I E S");
  EXPECT_EQ(h.Text(6, 38, 7), "KORVALE");
  EXPECT_EQ(h.Fg(6, 38), 14);
  EXPECT_EQ(h.Text(5, 20, 43), std::string(43, '\x04'));
  EXPECT_EQ(h.Text(7, 20, 43), std::string(43, '\x04'));
  EXPECT_EQ(h.Text(6, 20, 1), "\x04");
  EXPECT_EQ(h.Text(6, 62, 1), "\x04");
  EXPECT_EQ(h.Fg(6, 62), 4);
  EXPECT_EQ(h.Text(9, 5, 24), "BRIDGE DEALS TAKEN FROM:");
  EXPECT_EQ(h.Text(11, 15, 38), "THE SALVORA MAGAZINE   -  `PANELQUEST'");
  EXPECT_EQ(h.Fg(11, 15), 14);
  EXPECT_NE(Trimmed(h.Row(13)).size(), 1u);
  EXPECT_EQ(h.Text(16, 24, 31), " " + std::string(29, '\x04') + " ");
  EXPECT_EQ(Trimmed(h.Row(25)), "STRIKE ANY KEY TO CONTINUE");

  h.keyboard.TypeText("q");
  EXPECT_TRUE(h.Call(CreditsScreen));
}

TEST_F(TitleScreensTest, RedBackgroundShowsHeartsAndDiamondsInTheTextColour) {
  // With BackColour 4, the hearts and the row-16 diamonds take TextColour 15 instead of the 4 seen
  // on the default background.
  h.p().palette.BackColour = 4;
  h.p().palette.TextColour = 15;
  h.p().palette.HighlightColour = 14;
  EXPECT_FALSE(h.Call(CreditsScreen));
  EXPECT_EQ(h.Fg(1, 1), 15);
  EXPECT_EQ(h.Fg(16, 25), 15);
  EXPECT_EQ(h.Fg(2, 1), 0);
}

TEST_F(TitleScreensTest, StartUpShowsTitleThenCreditsAndAKeyTypedEarlyEndsThem) {
  h.hooks.title_screens = true;
  h.keyboard.TypeText("x");
  // The typed x ends the credits early; the two seconds paused are the title's alone.
  EXPECT_FALSE(h.Run(kStartProgram));
  EXPECT_EQ(h.clock.PausedSeconds(), 2);
  // Neither message file: straight on to the menu.
  EXPECT_NE(h.Row(1).find("KORVALE by VORNEX SOFTWARE"), std::string::npos);
}

TEST_F(TitleScreensTest, ThankYouWithTheMarkerIsShownOnceAndPAlways) {
  // The marker is a quoted first item. Its quotes are dropped and its inner comma is kept, and
  // each item gets its own row from column 10.
  disk.SetFile("THANK.YOU",
               "\"WITH THANKS FROM VORNEX, dear Ann\",for your order\r\n"
               "  See you at the club\r\n");
  disk.SetFile("P", "REMEMBER,\"1NT, 15-17\"\r\nPARTNER\r\n");
  EXPECT_FALSE(h.Call(PersonalMessages));
  EXPECT_EQ(h.Text(1, 25, 33), "V O R N E X    S O F T W A R E 'S");
  EXPECT_EQ(h.Text(3, 16, 47), "`S O M E O N E   S P E C I A L'   M E S S A G E");
  EXPECT_EQ(h.Row(5).substr(0, 9), "   \x03   \x03 ");
  EXPECT_EQ(Trimmed(h.Row(5)).size(), 76u);
  EXPECT_EQ(Trimmed(h.Row(7)), "         WITH THANKS FROM VORNEX, dear Ann");
  EXPECT_EQ(Trimmed(h.Row(8)), "         for your order");
  EXPECT_EQ(Trimmed(h.Row(9)), "         See you at the club");
  EXPECT_EQ(h.Fg(7, 10), 14);
  EXPECT_EQ(Trimmed(h.Row(25)), "STRIKE ANY KEY TO CONTINUE");
  EXPECT_TRUE(disk.HasFile("THANK.YOU"));

  // The first key dismisses THANK.YOU, which is deleted only now that it has been shown. P
  // follows, with its quoted item split into rows the same way.
  h.keyboard.TypeText("k");
  EXPECT_FALSE(h.Call(PersonalMessages));
  EXPECT_FALSE(disk.HasFile("THANK.YOU"));
  EXPECT_EQ(Trimmed(h.Row(7)), "         REMEMBER");
  EXPECT_EQ(Trimmed(h.Row(8)), "         1NT, 15-17");
  EXPECT_EQ(Trimmed(h.Row(9)), "         PARTNER");
  EXPECT_EQ(Trimmed(h.Row(10)), "");

  h.keyboard.TypeText("k");
  EXPECT_TRUE(h.Call(PersonalMessages));
  EXPECT_TRUE(disk.HasFile("P"));
  // After the pages, the error handler is HandleError again.
  EXPECT_EQ(h.p().error_handler, &HandleError);
}

TEST_F(TitleScreensTest, ThankYouWithoutTheMarkerOrEmptyIsDeletedUnseen) {
  // A THANK.YOU without the marker, or an empty one, is deleted without being shown: the rows stay
  // blank apart from the prompt.
  for (const char* content : {"HELLO, WORLD\r\n", ""}) {
    disk.SetFile("THANK.YOU", content);
    h.screen.Clear();
    EXPECT_FALSE(h.Call(PersonalMessages)) << content;
    EXPECT_EQ(Trimmed(h.Row(1)), "") << content;
    EXPECT_EQ(Trimmed(h.Row(7)), "") << content;
    EXPECT_EQ(Trimmed(h.Row(25)), "STRIKE ANY KEY TO CONTINUE") << content;
    h.keyboard.TypeText("k");
    EXPECT_TRUE(h.Call(PersonalMessages)) << content;  // no P
    EXPECT_FALSE(disk.HasFile("THANK.YOU")) << content;
  }
}

TEST_F(TitleScreensTest, LongOrManyItemsStayOnTheirRows) {
  std::string lines;
  // Thirty items ending in 0x1d follow a 200-character line. The long line is cut to the 71
  // columns after the indent, and rows 8-24 hold items 0-16 only, above the prompt on row 25.
  for (int i = 0; i < 30; ++i) lines += "LINE " + std::to_string(i) + "\x1d\n";
  disk.SetFile("P", std::string(200, 'W') + "\r\n" + lines);
  EXPECT_FALSE(h.Call(PersonalMessages));
  EXPECT_EQ(h.Row(7), std::string(9, ' ') + std::string(71, 'W'));
  EXPECT_EQ(Trimmed(h.Row(24)), "         LINE 16\x1d");
  EXPECT_EQ(Trimmed(h.Row(25)), "STRIKE ANY KEY TO CONTINUE");
}

}  // namespace
}  // namespace korvale
