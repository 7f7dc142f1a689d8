/*
 * Tests the deal screen drawn before an auction, using a harness whose library disk holds two
 * fixture deals. The fixture points slot 4 of a ten-slot cycle at deal 2. The drawing tests check
 * the header text for each play mode and the vulnerability, dealer and deal number fields with
 * their colours. The last test runs the whole slot step: the deal is loaded, the scripted opener
 * is placed and the typed key answers it.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/field_editors.h"
#include "library/deal_files.h"
#include "support/fixtures.h"
#include "support/harness.h"
#include "table/auction.h"
#include "table/table_display.h"

namespace korvale {
namespace {

using testing::FixtureDeal;
using testing::Harness;
using testing::LibraryDisk;
using testing::Trimmed;

// The scripted call gives South a 1 S opener carrying the note Intermediate, as the slot test
// shows. Tens are written "T" in the card string and read back as "10".
FixtureDeal SouthDeals() {
  FixtureDeal deal;
  deal.vulnerability = 'E';
  deal.dealer = 'S';
  deal.scripted = "S1SI";
  deal.cards = "AKQ2.JT9.876.54.3.AKQ8.AKQ.AKQJ2";
  return deal;
}

class DealScreenTest : public ::testing::Test {
 protected:
  // Deal number 2 selects SouthDeals, the second deal on the disk. NextSlotAdvance is replaced by
  // a step that only names itself, so the slot test can see where the step leads.
  DealScreenTest() : h(LibraryDisk({FixtureDeal{}, SouthDeals()})) {
    FillKeyFilterTable(h.p());
    FindDealFiles(h.p());
    h.st().cycle.ResizeSlots(10);
    h.st().cycle.CurrentSlot = 4;
    h.st().cycle.Slots[4].SlotDealNumber = 2;
    h.p().routes[Route::kNextSlotAdvance] = Step{"NextSlotAdvance", nullptr};
  }
  Harness h;
};

TEST_F(DealScreenTest, HeaderAndDealFacts) {
  // Text left on row 20 must be gone after drawing, so the screen is cleared before the deal facts
  // are written.
  h.screen.WriteCells(20, 1, "left over", 0x07);
  DrawDealScreen(h.p(), h.p().files, h.p().st.game, h.p().st.cycle);
  const ProgramState& st = h.st();
  EXPECT_EQ(Trimmed(h.Row(1)),
            " CONTRACT BRIDGE BIDDING -  INDIVIDUAL RANDOM MODE -  10 "
            "DEALS/CYCLE:");
  EXPECT_EQ(h.Fg(1, 79), h.p().palette.BackColour);  // inverse to column 79
  EXPECT_EQ(h.Bg(1, 79), h.p().palette.TextColour);
  EXPECT_EQ(h.Bg(1, 80), h.p().palette.BackColour);
  EXPECT_EQ(h.Text(3, 1, 10), " VUL:  E-W");
  EXPECT_EQ(h.Text(3, 30, 11), " DEAL #: 2 ");
  EXPECT_EQ(Trimmed(h.Text(4, 1, 20)), " DLR:  South");
  EXPECT_EQ(h.Bg(3, 1), h.p().palette.TextColour);
  EXPECT_EQ(h.Bg(3, 30), h.p().palette.TextColour);
  EXPECT_EQ(h.Bg(4, 1), h.p().palette.TextColour);
  EXPECT_EQ(h.Fg(3, 8), h.p().palette.HighlightColour);
  EXPECT_EQ(h.Fg(3, 39), h.p().palette.HighlightColour);
  EXPECT_EQ(h.Fg(4, 8), h.p().palette.HighlightColour);
  EXPECT_EQ(Trimmed(h.Row(20)), "");
  EXPECT_EQ(h.screen.Foreground(), h.p().palette.HighlightColour);
  EXPECT_EQ(st.cycle.CurrentDeal.Holdings[2], "J109");
}

TEST_F(DealScreenTest, ModeTexts) {
  ProgramState& st = h.st();
  st.game.GameFileName = "TEST.FIL";
  st.game.GameName = "TEST";
  DrawDealScreen(h.p(), h.p().files, h.p().st.game, h.p().st.cycle);
  EXPECT_EQ(Trimmed(h.Row(1)),
            " CONTRACT BRIDGE BIDDING - INDIVIDUAL FILE `TEST' -  10 "
            "DEALS/CYCLE:");
  // A partner seat switches the header to remote play, naming the partner, the seat and the game
  // title in place of the file name.
  st.game.PartnerSeat = "W";
  st.game.PartnerName = "ALICE";
  st.game.GameTitle = "GAME1";
  st.cycle.ResizeSlots(1);
  st.cycle.CurrentSlot = 1;
  st.cycle.Slots[1].SlotDealNumber = 1;
  DrawDealScreen(h.p(), h.p().files, h.p().st.game, h.p().st.cycle);
  EXPECT_EQ(Trimmed(h.Row(1)),
            " REMOTE TERMINAL FILE `GAME1' WITH ALICE AS WEST -  1 "
            "DEALS/CYCLE:");
}

TEST_F(DealScreenTest, PlaySlotDrawsTheDealAndBids) {
  // South deals and is the scripted seat: 1 S with the note Intermediate.
  h.keyboard.TypeText("2H\r");
  Step next{};
  ASSERT_TRUE(h.Call([&](Program& p) { next = kPlaySlot.run(p); }));
  EXPECT_STREQ(next.name, "NextSlotAdvance");
  const Slot& slot = h.st().cycle.Slots[4];
  EXPECT_EQ(slot.AuctionCells[4], "1 S*S");
  EXPECT_EQ(slot.AuctionCells[5], "2 HW");
  EXPECT_EQ(slot.AuctionCells[6], "PassN");
  EXPECT_EQ(Trimmed(h.Text(5, 15, 20)), " *  Intermediate");
  EXPECT_EQ(Trimmed(h.Text(15, 28, 5)), "1 S*");
  EXPECT_EQ(Trimmed(h.Text(16, 6, 5)), "2 H");
  EXPECT_EQ(h.Text(7, 15, 11), " WEST HAND ");
  EXPECT_EQ(Trimmed(h.Text(10, 16, 17)), "\x03  J109");
}

}  // namespace
}  // namespace korvale
