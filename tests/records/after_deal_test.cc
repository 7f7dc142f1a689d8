/*
 * Tests the screens at the end of a deal and of a cycle, together with ScoreBand and FormatNumber,
 * which the summary uses. The ResultsTest fixture starts the program through a harness, fills
 * cycle slots with finished deals, calls CycleEnd, SetSummary or AfterDeal, and then checks screen
 * cells, colours and state. A full set of ten deals is listed with its total and compared with the
 * expert score bands, which adds to that band's count; a shorter set is only listed. Escape at the
 * prompts leads to a QuitGame step. When summary data files are missing, their parts of the screen
 * stay blank.
 */
#include "records/after_deal.h"
#include "records/summaries.h"

#include <gtest/gtest.h>

#include "frame/file_roles.h"
#include "frame/number_format.h"
#include "platform/fakes/memory_disk.h"
#include "frame/startup.h"
#include "support/harness.h"

namespace korvale {
namespace {

using testing::Harness;
using testing::Trimmed;

// Bands are five points wide below 91: band 1 is 91 and over, band 2 is 86-90, band 3 is 81-85,
// and so on, so 46-50 is band 10, 41-45 band 11, and 40 or less band 12.
TEST(ScoreBand, BandsOfTenDealTotals) {
  struct Case {
    int total, band;
  } cases[] = {{120, 1}, {91, 1}, {90, 2}, {86, 2}, {85, 3}, {76, 4},
               {75, 5},  {50, 10}, {46, 10}, {45, 11}, {41, 11}, {40, 12},
               {0, 12}};
  for (auto c : cases) EXPECT_EQ(ScoreBand(c.total), c.band) << c.total;
}

// Each # is one digit position. A value too wide for the picture is printed whole after a %, as
// 100 in ## gives %100. Rounding is done in decimal, so 2.675, stored in binary as slightly less,
// still gives 2.68. Likewise -0.04 gives 0.0 with no minus sign, and 99.95 becomes 100.0, which
// fits ###.# but not ##.#.
TEST(FormatNumber, RightAlignedRoundedAndPercentWhenTooWide) {
  struct Case {
    std::string picture;
    double value;
    std::string text;
  } cases[] = {
      {"##", 7, " 7"},          {"##", 10, "10"},
      {"##", 100, "%100"},      {"###.#", 100, "100.0"},
      {"###.#", 0, "  0.0"},    {"###.#", 100.0 / 3, " 33.3"},
      {"###.#", 2.0 / 3 * 100, " 66.7"}, {"###.#", 1000, "%1000.0"},
      {"##", -5, "-5"},
      // Halves round away from zero, in decimal.
      {"###.#", 6.25, "  6.3"}, {"##.#", 31.25, "31.3"},
      {"###.##", 0.125, "  0.13"}, {"##.##", 2.675, " 2.68"},
      {"###.#", 0.15, "  0.2"}, {"##.#", 9.95, "10.0"},
      {"##", 2.5, " 3"},        {"##", -2.5, "-3"},
      {"###.#", 99.95, "100.0"}, {"##.#", 99.95, "%100.0"},
      {"###.#", -0.04, "  0.0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.picture, c.value), c.text) << c.value;
  }
}

// SetUp runs the program's start so state, screen and data files are in place. Finish fills a
// slot, indexed from 1, with the deal number, final contract and points that the summary lists.
class ResultsTest : public ::testing::Test {
 protected:
  void SetUp() override { h.Run(kStartProgram); }
  void Finish(int slot, int deal, const std::string& contract, int points) {
    Slot& s = h.st().cycle.Slots[static_cast<size_t>(slot)];
    s.SlotDealNumber = deal;
    s.SlotContract = contract;
    s.SlotPoints = points;
  }
  Harness h;
};

// Ten deals of 9 points total 90, which is band 2. It is the first set counted, so the user's
// column shows 1 set and 100.0% there and 0.0% in the other bands. The first deal is on row 4, so
// slot 4's Pass Out is on row 7. No key is typed, and CycleEnd stops at its final wait.
TEST_F(ResultsTest, AFullPageListsTenDealsBesideTheExperts) {
  for (int i = 1; i <= 10; ++i) Finish(i, 100 + i, i == 4 ? "Pass Out" : "4S W", 9);
  ASSERT_FALSE(h.Call([](Program& p) { CycleEnd(p); }));
  EXPECT_EQ(Trimmed(h.Row(1)).substr(0, 42),
            " CONTRACT SUMMARY FOR DEALS  101 TO  110 :");
  EXPECT_EQ(h.Text(3, 2, 41), " DEAL #   FINAL CONTRACT   POINTS SCORED ");
  EXPECT_EQ(h.Text(4, 3, 5), " 101 ");
  EXPECT_EQ(h.Text(4, 16, 4), "4S W");
  EXPECT_EQ(h.Text(7, 16, 8), "Pass Out");
  EXPECT_EQ(h.Text(4, 33, 2), " 9");
  EXPECT_EQ(h.Text(14, 24, 13), "TOTAL =  90  ");
  EXPECT_EQ(h.Fg(14, 24), 14);
  EXPECT_EQ(h.Bg(14, 33), 7);  // the total is shown inverse
  // The comparison: band 2 (86-90), the first set ever counted.
  EXPECT_EQ(h.Text(1, 47, 26), "     SALVORA MAGAZINE     ");
  EXPECT_EQ(h.Text(3, 47, 31), " EXPERT SCORES (%)  YOURS   (%)");
  EXPECT_EQ(h.Text(5, 48, 7), "86 - 90");
  EXPECT_EQ(h.Text(5, 61, 3), "1.5");
  EXPECT_EQ(h.Text(5, 68, 3), " 1 ");
  EXPECT_EQ(h.Text(5, 73, 5), "100.0");
  EXPECT_EQ(h.Text(4, 73, 5), "  0.0");
  EXPECT_EQ(h.Text(20, 1, 19), "COMMENT FOR BAND 2.");
  EXPECT_EQ(h.st().stats.SetBandCounts[2], 1);
  // WaitAnyKey replaced the prompt of the comparison.
  EXPECT_EQ(Trimmed(h.Row(25)), "STRIKE ANY KEY TO CONTINUE");
}

// Fifteen deals give a full page of deals 1-10, whose total of 100 is band 1 and is compared. A
// short page of deals 11-15 follows, with a total of 50, drawn from column 19 with no comparison
// beside it. The typed x ends the wait between the two pages.
TEST_F(ResultsTest, AFifteenDealCycleEndsWithAShortPageAndThePrompt) {
  h.st().cycle.ResizeSlots(15);
  for (int i = 1; i <= 15; ++i) Finish(i, i, "3N E", 10);
  h.keyboard.TypeText("x");  // ends the wait after the full page
  ASSERT_FALSE(h.Call([](Program& p) { CycleEnd(p); }));
  EXPECT_EQ(Trimmed(h.Row(1)), " CONTRACT SUMMARY FOR DEALS  11 TO  15 :");
  EXPECT_EQ(h.Text(3, 19, 41), " DEAL #   FINAL CONTRACT   POINTS SCORED ");
  EXPECT_EQ(h.Text(4, 20, 4), " 11 ");
  EXPECT_EQ(h.Text(9, 41, 13), "TOTAL =  50  ");
  EXPECT_EQ(Trimmed(h.Row(24)),
            "STRIKE THE SPACE BAR TO CONTINUE  - ESCAPE TO QUIT");
  EXPECT_EQ(Trimmed(h.Row(25)),
            "QUITTING AT THIS POINT WILL PERMIT CHANGING THE NUMBER OF "
            "DEALS/CYCLE");
  int sets = 0;
  for (int band = 1; band <= 12; ++band) sets += h.st().stats.SetBandCounts[band];
  EXPECT_EQ(sets, 1);  // only the full page is compared
  EXPECT_EQ(h.st().stats.SetBandCounts[1], 1);
}

// A one-deal cycle draws no summary page: the TABLE text written beforehand stays, and only the
// prompt rows change.
TEST_F(ResultsTest, AOneDealCycleGoesStraightToThePrompt) {
  h.st().cycle.ResizeSlots(1);
  Finish(1, 5, "1C W", 3);
  h.screen.WriteCells(1, 1, "TABLE", 0x07);
  ASSERT_FALSE(h.Call([](Program& p) { CycleEnd(p); }));
  EXPECT_EQ(h.Text(1, 1, 5), "TABLE");
  EXPECT_EQ(Trimmed(h.Row(24)),
            "STRIKE THE SPACE BAR TO CONTINUE  - ESCAPE TO QUIT");
}

// Escape at the cycle-end prompt returns QuitGame and marks the quit as the user's. It sets
// CurrentSlot back to 1 and clears slot 1's auction cells.
TEST_F(ResultsTest, EscapeAtTheCycleEndQuitsWithSlotOneReadyForAChange) {
  h.st().cycle.ResizeSlots(1);
  Finish(1, 5, "1C W", 3);
  h.st().cycle.CurrentSlot = 2;
  h.st().cycle.Slots[1].AuctionCells[4] = "PassS";
  h.keyboard.TypeText("\x1b");
  Step next{};
  ASSERT_TRUE(h.Call([&](Program& p) { next = CycleEnd(p); }));
  EXPECT_STREQ(next.name, "QuitGame");
  EXPECT_EQ(h.st().link.quit_by, QuitBy::kUser);  // a remote partner is told
  EXPECT_EQ(h.st().cycle.CurrentSlot, 1);
  EXPECT_EQ(h.st().cycle.Slots[1].AuctionCells[4], "");
}

// The game file is opened under kGameFile with the result record size before the call, and
// SetDeals 1-10 list the set's deals. Unlike the cycle-end prompt, Escape here leaves slot 1's
// auction cells as they were.
TEST_F(ResultsTest, EscapeAtASetSummaryKeepsTheLiveAuctionsOfTheCycle) {
  h.st().cycle.ResizeSlots(2);
  h.st().cycle.CurrentSlot = 2;
  for (int j = 1; j <= 10; ++j) h.st().stats.SetDeals[static_cast<size_t>(j)] = j;
  const std::array<std::string, 4> calls = {"1 CW", "PassN", "1 HE", "PassS"};
  for (int c = 1; c <= 4; ++c) h.st().cycle.Slots[1].AuctionCells[c] = calls[c - 1];
  h.st().game.GameFileName = "GAME1.FIL";
  h.p().files.Open(kGameFile, h.disk().Open("GAME1.FIL", OpenMode::kReadWrite),
                   kResultRecordSize);
  h.keyboard.TypeText("\x1b");
  Step next{};
  ASSERT_TRUE(h.Call([&](Program& p) { next = SetSummary(p); }));
  EXPECT_STREQ(next.name, "QuitGame");
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(h.st().cycle.Slots[1].AuctionCells[c], calls[c - 1]);
}

// With MISCDATA and COMMENT removed, the user's set is still counted and shown as 1. The comment
// row stays blank, and the screen still reaches its final prompt.
TEST_F(ResultsTest, MissingSummaryFilesLeaveTheirPartEmpty) {
  auto& disk = static_cast<MemoryDisk&>(h.disk());
  disk.Remove("MISCDATA");
  disk.Remove("COMMENT");
  for (int i = 1; i <= 10; ++i) Finish(i, i, "4S W", 9);
  ASSERT_FALSE(h.Call([](Program& p) { CycleEnd(p); }));
  EXPECT_EQ(h.Text(5, 68, 3), " 1 ");
  EXPECT_EQ(h.st().stats.SetBandCounts[2], 1);
  EXPECT_EQ(Trimmed(h.Row(20)), "");
  EXPECT_EQ(Trimmed(h.Row(25)), "STRIKE ANY KEY TO CONTINUE");
}

// Each deal takes one key for the mistake count: a digit gives that number, while Enter or Escape
// gives 0. Other keys such as x are skipped. The next key answers the space-bar/Escape prompt. The
// flag and the count are reset in every case so each call starts from the question, and row 24 is
// cleared afterwards.
TEST_F(ResultsTest, MistakesAreOneKeyPerDeal) {
  struct Case {
    std::string keys;
    int mistakes;
    const char* next;
  } cases[] = {
      {"7 ", 7, "NextSlotAdvance"},
      {"\r ", 0, "NextSlotAdvance"},
      {"\x1b ", 0, "NextSlotAdvance"},  // Escape counts 0, the prompt waits
      {"x3\x1b", 3, "QuitGame"},
  };
  for (const auto& c : cases) {
    h.st().game.RecordMistakes = true;
    h.st().stats.MistakeCount = 0;
    h.keyboard.TypeText(c.keys);
    Step next{};
    ASSERT_TRUE(h.Call([&](Program& p) { next = AfterDeal(p); }));
    EXPECT_EQ(h.st().stats.MistakeCount, c.mistakes);
    EXPECT_STREQ(next.name, c.next);
    EXPECT_EQ(Trimmed(h.Row(24)), "");
  }
}

// With no key typed, the first call stops at the question on row 24. Typing 2 and calling again
// answers it and reaches the prompt on row 25, whose text at column 12 is drawn in colour 14.
TEST_F(ResultsTest, TheMistakesQuestionAndThePromptRows) {
  h.st().game.RecordMistakes = true;
  ASSERT_FALSE(h.Call([](Program& p) { AfterDeal(p); }));
  EXPECT_EQ(Trimmed(h.Row(24)),
            "Enter the Number of Bidding Mistakes Made in the Auction");
  h.keyboard.TypeText("2");
  h.st().game.RecordMistakes = true;
  ASSERT_FALSE(h.Call([](Program& p) { AfterDeal(p); }));
  EXPECT_EQ(Trimmed(h.Row(25)),
            "STRIKE THE SPACE BAR TO CONTINUE  - ESCAPE TO QUIT");
  EXPECT_EQ(h.Fg(25, 12), 14);
}

}  // namespace
}  // namespace korvale
