/*
 * Runs the contract-scoring step on a headless harness and checks the slot's points, the awards
 * panel, the result lines and the statistics it updates. Each test builds a one-deal library from
 * award records. In each record the first four characters are a label and the last two are the
 * points. The test then fills slot 2 with a contract and three auction cells and runs
 * kScoreContract.
 */
#include "table/scoring.h"

#include <gtest/gtest.h>

#include "frame/startup.h"
#include "support/harness.h"

namespace korvale {
namespace {

using testing::FixtureDeal;
using testing::Harness;
using testing::LibraryDisk;

// Stands in for the after-deal route so the run ends with kEndProgram right after scoring.
Step AfterDealStub(Program&) { return kEndProgram; }

class ScoringTest : public ::testing::Test {
 protected:
  void Score(std::vector<std::string> awards, const std::string& contract,
             int deal = 1) {
    FixtureDeal fixture;
    fixture.awards = std::move(awards);
    h = std::make_unique<Harness>(LibraryDisk({fixture}));
    h->Run(kStartProgram);
    // Set after the start run and before scoring, so the stub is the route in force when scoring
    // hands on.
    h->p().routes[Route::kAfterDeal] = Step{"AfterDeal", AfterDealStub};
    h->st().cycle.CurrentSlot = 2;
    Slot& slot = h->st().cycle.Slots[2];
    slot.SlotDealNumber = deal;
    slot.SlotContract = contract;
    slot.AuctionCells[1] = "1 SW";
    slot.AuctionCells[2] = "PassN";
    slot.AuctionCells[3] = "4 SE";
    h->Run(kScoreContract);
  }
  const Slot& slot() { return h->st().cycle.Slots[2]; }
  std::unique_ptr<Harness> h;
};

TEST_F(ScoringTest, ThePanelTheResultLinesAndTheTopAwardMark) {
  Score({"4S  10", "3NTW08", "4SX 05", "SLAM12", "GAME04", "PART02", "PASS00"},
        "4S E");
  EXPECT_EQ(slot().SlotPoints, 10);
  EXPECT_EQ(h->Text(3, 54, 17), " CONTRACT AWARDS ");
  EXPECT_EQ(h->Bg(3, 54), 7);
  // Labels are widened and padded with dashes up to the points. The first entry carries a mark
  // byte in its fourth column. Entries 8 and 9 show as blanks, since only seven awards were given.
  const char* rows[] = {"4S -\x01----10", "3NT(W)---08", "4SX------05",
                        "Slams----12", "Games----04", "Partials-02",
                        "Pass out-00", "           ", "  "};
  for (int k = 1; k <= 9; ++k) {
    std::string expected = rows[k - 1];
    EXPECT_EQ(h->Text(3 + k, 57, static_cast<int>(expected.size())), expected)
        << "entry " << k;
  }
  EXPECT_EQ(h->Fg(4, 57), 14);
  EXPECT_EQ(h->Text(15, 53, 21), "FINAL CONTRACT = 4S E");
  EXPECT_EQ(h->Fg(15, 53), 7);
  // Column 70 is where the contract text starts (53 plus the 17 characters of the label), and it
  // is drawn in a different colour from the label.
  EXPECT_EQ(h->Fg(15, 70), 14);
  EXPECT_EQ(h->Text(16, 53, 20), "CONTRACT AWARD = 10 ");
  EXPECT_EQ(h->st().stats.PointsHistogram[10], 1);
  EXPECT_FLOAT_EQ(h->st().stats.BidCount, 1.5f);
}

TEST_F(ScoringTest, APassOutIsShownAsPassOut) {
  Score({"4S  10", "PASS01"}, "PASS");
  EXPECT_EQ(slot().SlotPoints, 1);
  EXPECT_EQ(slot().SlotContract, "Pass Out");
  EXPECT_EQ(h->Text(15, 53, 25), "FINAL CONTRACT = Pass Out");
  // A lower award leaves the first label unmarked.
  EXPECT_EQ(h->Text(4, 57, 11), "4S ------10");
}

TEST_F(ScoringTest, ADealWithoutAnAwardRecordScoresZero) {
  // Deal 9 finds no award record in this library, so the points fall back to zero and zero is
  // counted in the histogram.
  Score({"4S  10"}, "4S W", 9);
  EXPECT_EQ(slot().SlotPoints, 0);
  EXPECT_EQ(h->Text(16, 53, 19), "CONTRACT AWARD = 0 ");
  EXPECT_EQ(h->st().stats.PointsHistogram[0], 1);
}

TEST_F(ScoringTest, DamagedAwardPointsScoreZero) {
  // Points that are not digits score zero instead of stopping the run.
  Score({"4S  ?X"}, "4S W");
  EXPECT_EQ(slot().SlotPoints, 0);
}

}  // namespace
}  // namespace korvale
