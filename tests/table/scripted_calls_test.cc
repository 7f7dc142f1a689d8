#include "table/scripted_calls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/deal_files.h"
#include "table/contract.h"

namespace korvale {
namespace {

struct Table {
  Deal deal;
  Slot slot;
};

// Plays an auction for a deal whose scripted call field is `field`: "?"
// lets the program make the North or South call of that cell (the dealer's
// first call as the auction makes it), anything else is that seat's call.
Table Play(std::string_view field, char dealer,
           const std::vector<std::string_view>& calls) {
  Table t;
  DecodeScriptedCall(field, t.deal);
  int cell = SeatNumber(dealer);
  for (std::string_view call : calls) {
    const char seat = SeatLetter((cell - 1) % 4 + 1);
    std::string& text = t.slot.AuctionCells[static_cast<std::size_t>(cell)];
    if (call != "?") {
      text = std::string(call) + seat;
    } else if (cell == SeatNumber(dealer)) {
      ScriptedCallTurn(t.deal, t.slot, cell, seat);
    } else {
      MakeNorthSouthCall(t.deal, t.slot, cell, seat);
    }
    ++cell;
  }
  return t;
}

std::string Last(const Table& t) {
  for (int c = kLastCell; c >= 1; --c) {
    if (!t.slot.AuctionCells[static_cast<std::size_t>(c)].empty()) {
      return t.slot.AuctionCells[static_cast<std::size_t>(c)];
    }
  }
  return "";
}

struct Case {
  std::string_view field;
  char dealer;
  std::vector<std::string_view> calls;
  std::string last;  // the last call made
};

void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(Last(Play(c.field, c.dealer, c.calls)), c.last)
        << c.field << " " << c.calls.size();
  }
}

TEST(ScriptedCalls, BidsAtAGivenOrTheCheapestLevel) {
  Check({
      {"N1SW", 'W', {"1 H", "?"}, "1 S*N"},
      {"N1CN", 'W', {"1 H", "?"}, "PassN"},        // insufficient
      {"NUCN", 'W', {"1 H", "?"}, "2 C*N"},
      {"NUSN", 'W', {"1 H", "?"}, "1 S*N"},
      {"NUCN", 'W', {"2 S", "?"}, "PassN"},        // would need level 3
      {"N0HI", 'W', {"Pass", "?"}, "1 H*N"},       // nothing bid: level 1
      {"NUDN", 'E', {"1 S", "?", "Pass", "?"}, "2 D*N"},  // from the left
      {"N4S.", 'W', {"1 H", "?"}, "4 SN"},         // no note
      {"    ", 'W', {"1 H", "?", "2 H", "?"}, "PassS"},
  });
}

TEST(ScriptedCalls, TheScriptedSeatActsOnceAndOnItsOwnTurn) {
  Check({
      // The partner of a seat with a noted call to come passes first.
      {"S1SW", 'W', {"1 H", "?"}, "PassN"},
      {"S1SW", 'W', {"1 H", "?", "Pass", "?"}, "1 S*S"},
      // A dealer who is not the scripted seat passes; its partner calls.
      {"S1HW", 'N', {"?"}, "PassN"},
      {"S1HW", 'N', {"?", "Pass", "?"}, "1 H*S"},
      {"N1SW", 'N', {"?"}, "1 S*N"},
      // Once made, never again.
      {"N1SW", 'W', {"1 H", "?", "2 H", "?", "3 H", "?"}, "PassN"},
      // A double: North passes automatically, South doubles.
      {"S1X ", 'W', {"1 H", "?", "2 H", "?"}, "D'bleS"},
      // Nothing to double yet: East-West have only passed, or North-South
      // bid last. The seat passes and the double stays to come.
      {"S1X ", 'W', {"Pass", "?", "Pass", "?"}, "PassS"},
      {"S1X ", 'W', {"Pass", "?", "Pass", "?", "1 H", "?", "Pass", "?"},
       "D'bleS"},
      {"N1X ", 'N', {"?"}, "PassN"},
      {"N1X ", 'N', {"?", "1 S", "?", "Pass", "?"}, "D'bleN"},
      {"S1X ", 'W', {"1 H", "2 S", "Pass", "?"}, "PassS"},
      {"S1X ", 'W', {"1 H", "2 S", "Pass", "?", "3 H", "Pass", "Pass", "?"},
       "D'bleS"},
      // Made once: a later East-West bid is not doubled again.
      {"S1X ", 'W', {"1 H", "?", "2 H", "?", "Pass", "?", "3 H", "?"}, "PassS"},
  });
}

TEST(ScriptedCalls, AWaitingDoubleLeavesBothFlagsClear) {
  Table t = Play("S1X ", 'W', {"Pass", "?", "Pass", "?"});
  EXPECT_EQ(t.slot.ScriptedBusy, 0);
  EXPECT_EQ(t.slot.ScriptedPending, 0);
}

TEST(ScriptedCalls, RaiseTurn) {
  // 1 S by West, 2 H by North, East's call, then South.
  const std::vector<std::pair<std::string_view, std::string>> east = {
      {"Pass", "3 HS"}, {"D'ble", "3 HS"}, {"2 S", "3 HS"},
      {"3 C", "3 HS"},  {"3 D", "3 HS"},   {"3 S", "PassS"},
      {"3 NT", "PassS"}, {"4 C", "PassS"},
  };
  for (const auto& [call, raise] : east) {
    Table t = Play("N2HR", 'W', {"1 S", "?", call, "?"});
    EXPECT_EQ(t.slot.AuctionCells[2], "2 HN");
    EXPECT_EQ(t.slot.AuctionCells[4], raise) << call;
    EXPECT_FALSE(t.slot.ScriptedPending);
    EXPECT_FALSE(t.deal.ScriptedRaise);
  }
  // The raise is made once.
  EXPECT_EQ(Last(Play("N2HR", 'W', {"1 S", "?", "Pass", "?", "Pass", "?", "Pass", "?"})),
            "PassS");
}

TEST(ScriptedCalls, NoRaiseOfAPassOrADouble) {
  Check({
      {"N1CR", 'W', {"1 H", "?", "Pass", "?"}, "PassS"},  // 1 C was refused
      {"N1XR", 'W', {"1 H", "?", "Pass", "?"}, "PassS"},
      {"N7SR", 'W', {"1 H", "?", "Pass", "?"}, "PassS"},  // no level 8
  });
  EXPECT_EQ(Play("N1XR", 'W', {"1 H", "?"}).slot.AuctionCells[2], "D'bleN");
  EXPECT_EQ(Play("N1XW", 'W', {"1 H", "?"}).slot.AuctionCells[2], "D'bleN");
}

TEST(ScriptedCalls, SlotFlags) {
  Table t = Play("N1SW", 'W', {"1 H", "?"});
  EXPECT_TRUE(t.slot.ScriptedBusy);
  EXPECT_TRUE(t.slot.ScriptedPending);
  t = Play("S1HW", 'N', {"?"});  // the dealer's pass leaves them clear
  EXPECT_FALSE(t.slot.ScriptedBusy);
  EXPECT_FALSE(t.slot.ScriptedPending);
}

}  // namespace
}  // namespace korvale
