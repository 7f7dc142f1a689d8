/*
 * Drives the setup dialogues through the whole program: keys are queued on the Harness keyboard
 * before Run or Call, and the checks read screen cells and the game and cycle state afterwards.
 * From the menu, "g" opens the deals-per-cycle dialogue and "h" the starting-deal dialogue.
 */
#include "library/setup_dialogues.h"

#include <gtest/gtest.h>

#include "frame/startup.h"
#include "support/harness.h"

namespace korvale {
namespace {

using testing::Harness;
using testing::Trimmed;

TEST(DealsPerCycleDialogue, CorrectsOutOfRangeCounts) {
  struct Case {
    std::string typed;
    int count;
    std::string shown;  // the field shows the value in force
  } cases[] = {{"", 10, " 10 "},   {"0", 10, " 10 "}, {"750", 500, " 500 "},
               {"25", 25, " 25 "}, {"1", 1, " 1 "}};
  // An empty or zero entry falls back to 10, 750 is cut to 500, and in-range values stand; the
  // field is redrawn with the value in force, so " 10 " shows after typing "0".
  for (const auto& c : cases) {
    Harness h;
    h.keyboard.TypeText("g" + c.typed + "\r");
    EXPECT_FALSE(h.Run(kStartProgram));
    EXPECT_EQ(h.Text(21, 44, static_cast<int>(c.shown.size())), c.shown) << c.typed;
    EXPECT_EQ(h.st().cycle.SlotCount, c.count) << c.typed;
    EXPECT_EQ(h.st().game.FileSlots, c.count);
    // Slots holds one more entry than the count because slots are numbered from 1.
    EXPECT_EQ(h.st().cycle.Slots.size(), static_cast<size_t>(c.count) + 1);
  }
}

TEST(DealsPerCycleDialogue, FromTheMenuItLeavesTheMenuOnScreen) {
  Harness h;
  h.keyboard.TypeText("g20\r");
  EXPECT_FALSE(h.Run(kStartProgram));
  EXPECT_EQ(Trimmed(h.Row(21)), "ACTIVE NUMBER OF DEALS/CYCLE (default=10) = 20");
  // The typed value is drawn in a different foreground attribute from the label.
  EXPECT_EQ(h.Fg(21, 1), 14);
  EXPECT_EQ(h.Fg(21, 45), 7);
  // Row 22 is the menu's own line and is not redrawn, so it keeps the old 10 though the count is
  // now 20.
  EXPECT_EQ(h.Text(22, 44, 4), " 10 ");  // the menu line still shows 10
  EXPECT_EQ(Trimmed(h.Row(25)), "STRIKE ESC TO EXIT");
  EXPECT_FALSE(h.st().game.RecordMistakes);
  EXPECT_EQ(h.Row(22).find("MISTAKES"), std::string::npos);
}

TEST(DealsPerCycleDialogue, ANewGameAsksAboutMistakes) {
  Harness h;
  h.Run(kStartProgram);
  // "5\r" answers the count and "xy" is typed while the mistake question is up; the flag ends
  // true.
  h.keyboard.TypeText("5\rxy");
  ASSERT_TRUE(h.Call([](Program& p) {
    // Called directly with ask_mistakes true, unlike the menu path, which never asks.
    DealsPerCycleDialogue(p, p.st.game, p.st.cycle, false, /*ask_mistakes=*/true);
  }));
  EXPECT_EQ(h.Text(21, 44, 3), " 5 ");
  EXPECT_EQ(Trimmed(h.Row(22)),
            "DO YOU WANT TO KEEP A RECORD OF YOUR BIDDING MISTAKES? (Y/N)");
  EXPECT_TRUE(h.st().game.RecordMistakes);
  EXPECT_EQ(Trimmed(h.Row(25)), "");
}

TEST(StartingDealDialogue, EmptyGivesDealOne) {
  Harness h(testing::LibraryDisk(5));
  h.keyboard.TypeText("h\r");
  EXPECT_FALSE(h.Run(kStartProgram));
  EXPECT_EQ(h.st().cycle.NextDeal, 1);
  EXPECT_EQ(h.Text(23, 1, 39), "ENTER THE DESIRED STARTING DEAL    1   ");
  EXPECT_EQ(Trimmed(h.Row(25)), "STRIKE ESC TO EXIT");
}

TEST(StartingDealDialogue, ADealBeyondTheLibraryIsRefusedUntilAValidOne) {
  Harness h(testing::LibraryDisk(5));
  h.keyboard.TypeText("h9\r");
  EXPECT_FALSE(h.Run(kStartProgram));
  // 9 is past the five-deal library: one beep, a notice of what is available, and the field is
  // cleared for another try while the bottom prompt changes.
  EXPECT_EQ(h.screen.Beeps(), 1u);
  EXPECT_EQ(Trimmed(h.Row(23)).substr(44), "ONLY 5  DEALS AVAILABLE");
  EXPECT_EQ(h.Text(23, 35, 5), " ____");
  EXPECT_EQ(Trimmed(h.Row(25)),
            "STRIKE `ESC' TO ERASE  -  <CR> TO WRITE CHANGE");

  Harness again(testing::LibraryDisk(5));
  // After the refused 9, the 4 typed next is accepted.
  again.keyboard.TypeText("h9\r4\r");
  EXPECT_FALSE(again.Run(kStartProgram));
  EXPECT_EQ(again.st().cycle.NextDeal, 4);
}

TEST(StartingDealDialogue, ALibraryWithoutDealsDoesNotHoldTheUser) {
  auto disk = testing::LibraryDisk(1);
  // An empty AWARDS file leaves the library with no deals; the typed 5 is not kept, NextDeal stays
  // 0 and the menu loop resumes.
  disk->SetFile("AWARDS", "");
  Harness h(std::move(disk));
  h.keyboard.TypeText("h5\r");
  EXPECT_FALSE(h.Run(kStartProgram));
  EXPECT_EQ(h.st().cycle.NextDeal, 0);
  EXPECT_EQ(Trimmed(h.Row(25)), "STRIKE ESC TO EXIT");  // back in the menu loop
}

}  // namespace
}  // namespace korvale
