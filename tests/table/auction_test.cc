#include "table/auction.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "library/deal_files.h"
#include "table_fixture.h"

namespace korvale {
namespace {

using testing::TableTest;
using testing::Trimmed;

class AuctionTest : public TableTest {
 protected:
  AuctionTest() {
    Routes& r = h.p().routes;
    r[Route::kNextSlotAdvance] = Step{"NextSlotAdvance", nullptr};
    r[Route::kScoreContract] = Step{"ScoreContract", nullptr};
    r[Route::kQuitGame] = Step{"QuitGame", nullptr};
  }

  // The deal of the slot: West holds AKQ2 / JT9 / 876 / 54, East 3 / AKQ8 /
  // AKQ / AKQJ2 (tens written "10").
  void SetDeal(const std::string& dealer, std::string_view scripted = "    ") {
    Deal& d = h.st().cycle.CurrentDeal;
    d.Holdings = {"", "AKQ2", "J109", "876", "54", "3", "AKQ8", "AKQ", "AKQJ2"};
    d.DealerName = dealer;
    d.TurnLetter = dealer.substr(0, 1);
    DecodeScriptedCall(scripted, d);
  }

  // One visit of the table: a fresh screen, then the auction with the keys.
  // Returns the name of the step it ends with ("" when the keys ran out).
  std::string Visit(const std::vector<std::string>& keys,
                    CallExchange* link = nullptr) {
    h.screen.Clear();
    Press(keys);
    std::string next;
    h.Call([&](Program& p) {
      next = (link ? PlayRemoteAuction(p, *link) : PlayAuction(p)).name;
    });
    return next;
  }

  std::string Grid(int cell) {
    static const int kColumns[] = {6, 13, 21, 28};
    return Trimmed(h.Text(15 + (cell - 1) / 4, kColumns[(cell - 1) % 4], 6));
  }
};

TEST_F(AuctionTest, PlayingAloneEachVisitTakesOneCall) {
  SetDeal("West");
  EXPECT_EQ(Visit({"F3", "ENTER"}), "NextSlotAdvance");
  EXPECT_EQ(cell(1), "1 HW");
  EXPECT_EQ(cell(2), "PassN");
  EXPECT_EQ(Grid(1), "1 H");
  EXPECT_EQ(Grid(2), "");  // North's pass shows on the next visit
  EXPECT_EQ(h.Text(7, 15, 11), " WEST HAND ");
  EXPECT_FALSE(h.st().auction.InAuction);
  EXPECT_EQ(h.st().stats.SessionCalls, 1);
  EXPECT_EQ(h.st().stats.GameCalls, 1);

  // The next visit shows both calls and waits for East, with East's hand.
  EXPECT_EQ(Visit({}), "");
  EXPECT_EQ(Grid(1), "1 H");
  EXPECT_EQ(Grid(2), "Pass");
  EXPECT_EQ(h.Text(7, 15, 11), " EAST HAND ");
  EXPECT_TRUE(h.st().auction.InAuction);
  EXPECT_EQ(h.st().auction.AuctionRound, 0);
  EXPECT_EQ(h.st().auction.AuctionSeat, 3);
}

TEST_F(AuctionTest, ThreePassesEndTheAuction) {
  struct Case {
    std::string dealer;
    int last_cell;  // the closing pass
  };
  const std::vector<Case> cases = {
      {"West", 4}, {"North", 5}, {"East", 6}, {"South", 7}};
  for (const Case& c : cases) {
    h.st().cycle.ResizeSlots(3);
    SetDeal(c.dealer);
    EXPECT_EQ(Visit({"P", "ENTER"}), "NextSlotAdvance") << c.dealer;
    EXPECT_EQ(Visit({"P", "ENTER"}), "ScoreContract") << c.dealer;
    EXPECT_EQ(slot().SlotContract, "PASS");
    EXPECT_TRUE(IsPass(cell(c.last_cell))) << c.dealer;
    EXPECT_EQ(cell(c.last_cell + 1), "") << c.dealer;
    EXPECT_FALSE(h.st().auction.InAuction);
  }
}

TEST_F(AuctionTest, TheClosingDisplay) {
  SetDeal("West");
  Visit({"F3", "ENTER"});
  EXPECT_EQ(Visit({"P", "ENTER"}), "ScoreContract");
  EXPECT_EQ(slot().SlotContract, "1H W");
  EXPECT_EQ(Grid(4), "Pass");  // South's closing pass is shown
  EXPECT_EQ(h.Text(7, 7, 11), " WEST HAND ");
  EXPECT_EQ(h.Text(7, 23, 11), " EAST HAND ");
  EXPECT_EQ(Trimmed(h.Text(9, 8, 16)), "\x06  AKQ2");
  EXPECT_EQ(Trimmed(h.Text(12, 24, 16)), "\x05  AKQJ2");
  EXPECT_EQ(h.Text(7, 1, 6), "      ");
}

TEST_F(AuctionTest, TheGridHeaderAndTheCallKeys) {
  SetDeal("West");
  Visit({});
  EXPECT_EQ(h.Text(14, 5, 29), " WEST   NORTH   EAST   SOUTH ");
  EXPECT_EQ(h.Fg(14, 5), h.p().palette.BackColour);
  EXPECT_EQ(h.Bg(14, 5), h.p().palette.TextColour);
  EXPECT_EQ(Trimmed(h.Row(25)),
            "F1=C F2=D F3=H F4=S F5=NT F6=Pass F7=Dbl F8=Rdbl F9=+ "
            "F10/ESC=CANCEL ALT+S=QUIT");
  // Key names inverse, their meanings highlighted.
  EXPECT_EQ(h.Fg(25, 1), h.p().palette.BackColour);
  EXPECT_EQ(h.Bg(25, 1), h.p().palette.TextColour);
  EXPECT_EQ(h.Fg(25, 3), h.p().palette.HighlightColour);
  EXPECT_EQ(h.Bg(25, 3), h.p().palette.BackColour);
}

TEST_F(AuctionTest, AScriptedCallWithANoteShowsItsKind) {
  SetDeal("North", "N1SW");
  EXPECT_EQ(Visit({}), "");  // North opens before the walk; East to call
  EXPECT_EQ(cell(2), "1 S*N");
  EXPECT_EQ(Grid(2), "1 S*");
  EXPECT_EQ(h.Text(5, 15, 9), " *  Weak ");
  EXPECT_EQ(h.Fg(5, 16), h.p().palette.HighlightColour);
  EXPECT_EQ(h.Bg(5, 16), h.p().palette.TextColour);
  EXPECT_EQ(h.Fg(5, 19), h.p().palette.HighlightColour);
  EXPECT_EQ(h.Bg(5, 19), h.p().palette.BackColour);
}

TEST_F(AuctionTest, AnEmptyCallIsAskedForAgain) {
  SetDeal("West");
  EXPECT_EQ(Visit({"ENTER", "P", "ENTER"}), "NextSlotAdvance");
  EXPECT_EQ(h.screen.Beeps(), 1u);
  EXPECT_EQ(cell(1), "PassW");
  EXPECT_EQ(h.st().stats.SessionCalls, 1);
}

TEST_F(AuctionTest, AltSLeavesTheCellForQuitGame) {
  SetDeal("West");
  Visit({"F3", "ENTER"});
  try {
    Visit({"2", "ALT+S"});
    FAIL() << "no transfer";
  } catch (const Transfer& t) {
    EXPECT_STREQ(t.next.name, "QuitGame");
    EXPECT_EQ(t.quit_by, QuitBy::kUser);
  }
  EXPECT_EQ(cell(3), "");
  EXPECT_TRUE(h.st().auction.InAuction);
  EXPECT_EQ(4 * h.st().auction.AuctionRound + h.st().auction.AuctionSeat, 3);
}

TEST_F(AuctionTest, AFullGridEndsWithTheLastBid) {
  SetDeal("West");
  slot().AuctionCells = testing::FullAuction();
  EXPECT_EQ(Visit({}), "ScoreContract");
  EXPECT_EQ(slot().SlotContract, "4H W");
  EXPECT_EQ(Trimmed(h.Text(20, 40, 41)), "  The contract award is being determined");
  EXPECT_EQ(Trimmed(h.Text(21, 40, 41)), "by the final bid made. Your auction has");
  EXPECT_EQ(Trimmed(h.Text(22, 40, 41)), "depleted the allocated bidding fields.");
  EXPECT_EQ(Grid(36), "Pass");
}

// A partner at the other end of the link, playing from a script.
class ScriptedPartner : public CallExchange {
 public:
  explicit ScriptedPartner(std::deque<std::string> calls)
      : calls_(std::move(calls)) {}
  std::string ReceiveCall(const AuctionCellArray&, int, char) override {
    std::string call = calls_.front();
    calls_.pop_front();
    return call;
  }
  void SendCall(std::string_view call) override {
    sent.emplace_back(call);
  }
  std::vector<std::string> sent;

 private:
  std::deque<std::string> calls_;
};

TEST_F(AuctionTest, RemotePlayRunsTheWholeAuctionInOneVisit) {
  h.st().game.PartnerSeat = "W";
  SetDeal("West");
  ScriptedPartner west({"1 HW", "4 HW"});
  // Keys typed while the partner's call is awaited are dropped; the test
  // types East's keys once the table waits for them.
  EXPECT_EQ(Visit({"P", "ENTER"}, &west), "");
  EXPECT_EQ(cell(3), "");
  EXPECT_EQ(Grid(1), "1 H");
  EXPECT_EQ(Grid(2), "Pass");  // North's calls are shown as they are made
  EXPECT_EQ(Visit({"F3", "ENTER"}, &west), "");
  EXPECT_EQ(Grid(5), "4 H");
  EXPECT_EQ(Visit({"P", "ENTER"}, &west), "ScoreContract");
  EXPECT_EQ(west.sent, (std::vector<std::string>{"2 HE", "PassE"}));
  EXPECT_EQ(slot().SlotContract, "4H W");
  EXPECT_EQ(h.st().stats.SessionCalls, 2);
}

TEST_F(AuctionTest, TheLocalHandInRemotePlay) {
  h.st().game.PartnerSeat = "W";
  SetDeal("West");
  ScriptedPartner west({"1 HW"});
  Visit({}, &west);
  EXPECT_EQ(h.Text(7, 15, 11), " EAST HAND ");
  h.st().game.PartnerSeat = "E";
  h.st().cycle.ResizeSlots(3);
  ScriptedPartner east({});
  Visit({}, &east);
  EXPECT_EQ(h.Text(7, 15, 11), " WEST HAND ");
}

TEST_F(AuctionTest, APartnersQuitEndsTheGame) {
  h.st().game.PartnerSeat = "W";
  SetDeal("West");
  ScriptedPartner west({"QUIT"});
  try {
    Visit({}, &west);
    FAIL() << "no transfer";
  } catch (const Transfer& t) {
    EXPECT_STREQ(t.next.name, "QuitGame");
    EXPECT_EQ(t.quit_by, QuitBy::kPartner);  // no quit is sent back
  }
  EXPECT_EQ(cell(1), "");
}

TEST(CellHoldsCall, OnlyACompleteCallUnderTheCursorOfAnAuction) {
  Cycle cycle;
  cycle.ResizeSlots(2);
  cycle.CurrentSlot = 1;
  cycle.Slots[1].AuctionCells[5] = "PassN";
  cycle.Slots[1].AuctionCells[6] = "1CN";
  struct Case {
    bool in_auction;
    int round, seat, slot;
    bool holds;
  } cases[] = {
      {true, 1, 1, 1, true},    // cell 5: "PassN"
      {false, 1, 1, 1, false},  // outside an auction the cell is not looked at
      {true, 1, 2, 1, false},   // cell 6: a level and strain, not yet a call
      {true, 1, 3, 1, false},   // cell 7: empty
      {true, 0, 0, 1, false},   // no cell 0
      {true, 9, 1, 1, false},   // past the grid
      {true, 1, 1, 3, false},   // no such slot
  };
  for (const Case& c : cases) {
    AuctionCursor cursor{c.in_auction, c.round, c.seat};
    cycle.CurrentSlot = c.slot;
    EXPECT_EQ(CellHoldsCall(cursor, cycle), c.holds)
        << c.round << "/" << c.seat << " slot " << c.slot;
  }
}

}  // namespace
}  // namespace korvale
