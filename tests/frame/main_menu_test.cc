/*
 * Checks the main menu drawn by kStartProgram, its letter dispatch through routes, the Escape exit
 * and the state that start-up leaves. It also checks CurrentPathOf. h.Run returns false when the
 * menu is still waiting for a key the script lacks, and true once the program has ended. Modes are
 * stood in by binding routes or hooks to small steps that record what they saw.
 */
#include "frame/main_menu.h"

#include <gtest/gtest.h>

#include "frame/startup.h"
#include "support/harness.h"

namespace korvale {
namespace {

using testing::Harness;
using testing::Trimmed;

class MainMenuTest : public ::testing::Test {
 protected:
  Harness h;
};

TEST_F(MainMenuTest, MenuTextsRowsColumnsAndColours) {
  // No keys are typed, so Run stops at the menu's key wait and returns false.
  EXPECT_FALSE(h.Run(kStartProgram));
  // Colours: text 7 on blue 1, highlight 14 (the defaults without a
  // specification).
  struct Line {
    int row, column;
    std::string text;
    int fg, bg;
  } lines[] = {
      {1, 10, " KORVALE by VORNEX SOFTWARE ", 1, 7},
      {3, 22, " GAME SELECTION:", 1, 7},
      {5, 26, "A. PRACTICE AT RANDOM", 14, 1},
      {6, 26, "B. INITIALIZE/PLAY GAME #1", 14, 1},
      {7, 26, "C. INITIALIZE/PLAY GAME #2", 14, 1},
      {8, 26, "D. INITIALIZE/PLAY AUXILIARY GAMES", 14, 1},
      {9, 26, "E. INITIALIZE/PLAY REMOTE TERMINAL", 14, 1},
      {10, 26, "F. ", 14, 1},
      {10, 29, "HELP ", 7, 1},
      {10, 34, "FOR PROGRAM FUNCTIONS", 14, 1},
      {12, 22, " DEFAULT PARAMETER MODIFICATION:", 1, 7},
      {14, 26, "G. CHANGE THE NUMBER OF DEALS/CYCLE", 14, 1},
      {15, 26, "H. SELECT STARTING DEAL (default=1)", 14, 1},
      {17, 22, " FILE ANALYSIS/DISPLAY:", 1, 7},
      {19, 26, "I. DISPLAY/PRINT A SUMMARY OF RESULTS", 14, 1},
      {20, 26, "J. CUSTOMIZATION OF COLOR/SUBDIRECTORY", 14, 1},
      {22, 1, "ACTIVE NUMBER OF DEALS/CYCLE (default=10) =", 14, 1},
      {22, 44, " 10 ", 7, 1},
      {25, 1, "STRIKE", 7, 1},
      {25, 7, " ESC ", 14, 1},
      {25, 12, "TO EXIT", 7, 1},
  };
  // Every cell's colours are checked, so a colour change partway through a line is caught.
  for (const auto& l : lines) {
    EXPECT_EQ(h.Text(l.row, l.column, static_cast<int>(l.text.size())), l.text)
        << "row " << l.row;
    for (int c = 0; c < static_cast<int>(l.text.size()); ++c) {
      ASSERT_EQ(h.Fg(l.row, l.column + c), l.fg) << l.row << "," << l.column + c;
      ASSERT_EQ(h.Bg(l.row, l.column + c), l.bg) << l.row << "," << l.column + c;
    }
  }
  EXPECT_EQ(Trimmed(h.Row(2)), "");
  EXPECT_EQ(Trimmed(h.Row(1)).size(), 36u);
  EXPECT_EQ(h.Bg(2, 1), 1);
}

// What the recording mode saw when the menu entered it.
std::string entered;

// Records the game name that the menu set, then throws ScriptExhausted so Run ends as if waiting
// for a key.
Step RecordingMode(Program& p) {
  entered = "entered " + p.st.game.GameName;
  p.st.game.FileSlots = 99;
  throw ScriptExhausted();
}

TEST_F(MainMenuTest, LowerCaseLettersSelectAndOtherKeysAreIgnored) {
  h.p().routes[Route::kRandomPractice] = Step{"Recording", RecordingMode};
  entered.clear();
  // z, k, 1, the blank and F1 are ignored; the lower-case "a" picks practice at random, which sets
  // the game name and leaves the file name empty.
  h.keyboard.TypeText("zk1 ");
  h.keyboard.TypeExtended(scan::kF1);
  h.keyboard.TypeText("a");
  EXPECT_FALSE(h.Run(kStartProgram));
  EXPECT_EQ(entered, "entered RANGAM");
  EXPECT_EQ(h.st().game.GameFileName, "");
}

TEST_F(MainMenuTest, AModeThatIsNotBuiltReturnsToTheMenu) {
  h.p().routes[Route::kRemoteTerminal] = Step{};
  // "h" sets a starting deal of 2. Then "e" reaches an unbound route, and the menu comes back
  // fully redrawn with the starting deal cleared.
  h.keyboard.TypeText("h2\r");
  h.keyboard.TypeText("e");
  EXPECT_FALSE(h.Run(kStartProgram));
  EXPECT_EQ(h.st().cycle.NextDeal, 0);  // a full entry cleared the starting deal
  EXPECT_EQ(h.Text(1, 10, 28), " KORVALE by VORNEX SOFTWARE ");
}

TEST_F(MainMenuTest, EscapeEndsTheProgramWithLocksOffAndDisplayReturned) {
  // Escape ends the program: Run returns true, the display is given back, the lock state is zeroed
  // and the screen is cleared.
  h.keyboard.TypeText("\x1b");
  EXPECT_TRUE(h.Run(kStartProgram));
  EXPECT_FALSE(h.display.Installed());
  EXPECT_EQ(h.keyboard.LockState(), 0);
  EXPECT_EQ(Trimmed(h.Row(1)), "");
}

TEST_F(MainMenuTest, StartUpSetsTheStateEveryModeReliesOn) {
  EXPECT_FALSE(h.Run(kStartProgram));
  const ProgramState& st = h.st();
  EXPECT_TRUE(h.display.Installed());
  EXPECT_EQ(h.keyboard.LockState(), lock::kNum);
  // Slots holds one more entry than SlotCount.
  EXPECT_EQ(h.p().entry.Letters.size(), 27u);
  EXPECT_EQ(h.p().entry.Digits, "0123456789");
  EXPECT_EQ(h.p().entry.Punctuation, "`~!@#$%^&*()_-+=|\\[{]};:',<.>/?");
  EXPECT_EQ(st.cycle.SlotCount, 10);
  EXPECT_EQ(st.cycle.Slots.size(), 11u);
  EXPECT_EQ(st.cycle.CurrentSlot, 1);
  EXPECT_EQ(st.game.CurrentPath, "\\");
}

TEST(CurrentPath, FollowsTheDriveAndDirectory) {
  struct Case {
    int drive;
    std::string directory, path;
  } cases[] = {
      {0, "", "A:\\"},
      {2, "BRIDGE", "C:\\BRIDGE\\"},
      {1, std::string("GAMES\0 ", 7), "B:\\GAMES\\"},
      {1, std::string("GAMES \0", 7), "B:\\GAMES \\"},
      {3, "X", "\\X\\"},
      {-1, "", "\\"},
  };
  for (const auto& c : cases) {
    // Each case gets its own harness over a disk reporting a fixed drive and directory. Drive 0 is
    // A:, and a drive of 3 or -1 gives no drive letter. A NUL ends the directory name, but a blank
    // before it stays.
    auto disk = std::make_unique<testing::NullDisk>();
    disk->drive = c.drive;
    disk->directory = c.directory;
    Harness h(std::move(disk));
    EXPECT_EQ(CurrentPathOf(h.p().disk), c.path);
  }
}

TEST_F(MainMenuTest, OptionsGAndHReturnToTheLoopWithoutARedraw) {
  // The hook draws on row 21 and raises SlotCount to 20. The menu is not redrawn after "g", so row
  // 22 still shows 10.
  h.hooks.deals_per_cycle = [](Program& p) {
    p.screen.WriteCells(21, 1, "DIALOGUE G", 0x07);
    p.st.cycle.SlotCount = 20;
  };
  h.keyboard.TypeText("g");
  EXPECT_FALSE(h.Run(kStartProgram));
  EXPECT_EQ(h.Text(21, 1, 10), "DIALOGUE G");
  EXPECT_EQ(h.Text(22, 44, 4), " 10 ");  // the menu line keeps the old count
  EXPECT_FALSE(h.st().game.RecordMistakes);
  EXPECT_EQ(Trimmed(h.Row(25)), "STRIKE ESC TO EXIT");
}

}  // namespace
}  // namespace korvale
