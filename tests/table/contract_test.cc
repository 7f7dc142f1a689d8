#include "table/contract.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "auction_cells.h"

namespace korvale {
namespace {

using testing::Cells;
using testing::FullAuction;
using testing::NextCell;

struct RuleCase {
  char dealer;
  std::vector<std::string_view> calls;
  bool expected;
};

// Places `call` (with the seat letter of its cell) after the auction and
// asks whether it is sufficient.
bool Sufficient(char dealer, std::vector<std::string_view> calls,
                std::string_view call) {
  AuctionCellArray cells = Cells(dealer, calls);
  const int cell = NextCell(dealer, calls);
  cells[static_cast<std::size_t>(cell)] =
      std::string(call) + SeatLetter((cell - 1) % 4 + 1);
  return BidIsSufficient(cells, cell);
}

TEST(Sufficiency, ComparesWithTheMostRecentBid) {
  struct Case {
    std::vector<std::string_view> calls;
    std::string_view bid;
    bool sufficient;
  };
  const std::vector<Case> cases = {
      {{}, "1 C", true},
      {{"Pass", "Pass"}, "1 C", true},
      {{"1 S", "Pass"}, "1 H", false},
      {{"1 S", "Pass"}, "2 H", true},
      {{"1 S", "Pass"}, "1 NT", true},
      {{"1 NT", "Pass"}, "1 S", false},
      {{"1 NT", "Pass"}, "1 NT", false},
      {{"1 NT", "Pass"}, "2 C", true},
      {{"2 H", "Pass"}, "2 H", false},
      {{"2 H", "Pass"}, "2 D", false},
      {{"2 H", "Pass"}, "2 S", true},
      {{"3 D", "D'ble", "ReDbl"}, "3 C", false},  // doubles are skipped
      {{"1 H", "2 H*"}, "2 S", true},               // a noted bid is a bid
      {{"1 H", "2 H*"}, "2 C", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sufficient('W', c.calls, c.bid), c.sufficient) << c.bid;
  }
}

TEST(Sufficiency, LooksBackNineCellsAtMost) {
  AuctionCellArray cells{};
  cells[1] = "3 SW";
  for (int c = 2; c <= 10; ++c) cells[static_cast<std::size_t>(c)] = "PassX";
  cells[11] = "1 CE";
  EXPECT_TRUE(BidIsSufficient(cells, 11));
  EXPECT_EQ(DefaultLevel(cells, 11), '1');
  EXPECT_EQ(DefaultLevel(cells, 10), '3');
}

TEST(CallRules, DoubleOnlyAnOpponentsBidThatIsTheLastCall) {
  const std::vector<RuleCase> cases = {
      {'W', {}, false},                          // first call of the auction
      {'E', {}, false},                          // the cell before is empty
      {'N', {"1 H"}, true},                      // right-hand opponent bid
      {'W', {"1 H", "Pass"}, false},             // partner bid, then a pass
      {'N', {"1 H", "Pass", "Pass"}, true},      // bid, pass, pass
      {'W', {"Pass", "Pass"}, false},            // nobody has bid
      {'W', {"1 H", "D'ble"}, false},            // the opponents' double
      {'W', {"1 H", "2 S", "Pass", "Pass"}, true},
      {'N', {"Pass", "1 H", "Pass", "Pass"}, true},  // North, fourth seat
      {'W', {"Pass", "Pass", "Pass", "Pass"}, false},
  };
  for (const RuleCase& c : cases) {
    EXPECT_EQ(DoubleAllowed(Cells(c.dealer, c.calls), NextCell(c.dealer, c.calls)),
              c.expected)
        << c.dealer << " " << c.calls.size();
  }
}

TEST(CallRules, RedoubleOnlyAnOpponentsDoubleOfOurBidThatIsTheLastCall) {
  const std::vector<RuleCase> cases = {
      {'W', {"1 H", "D'ble"}, true},
      {'W', {"1 H", "D'ble", "Pass", "Pass"}, true},
      {'N', {"Pass", "1 H", "D'ble"}, true},
      {'N', {"1 S", "D'ble", "Pass"}, false},  // partner East's double
      {'W', {"1 H", "D'ble", "Pass", "Pass", "2 H", "Pass"}, false},
      {'W', {"1 H", "D'ble", "2 H", "Pass"}, false},  // 2 H was not doubled
      {'W', {"1 H", "D'ble", "ReDbl", "Pass", "Pass"}, false},  // twice
      {'W', {"1 H", "Pass"}, false},
      {'S', {"1 S", "D'ble"}, true},  // North redoubles West's double
  };
  for (const RuleCase& c : cases) {
    EXPECT_EQ(
        RedoubleAllowed(Cells(c.dealer, c.calls), NextCell(c.dealer, c.calls)),
        c.expected)
        << c.dealer << " " << c.calls.size();
  }
}

TEST(AuctionEnd, ThreePassesAfterACallCloseIt) {
  // West deals, all pass: closes at cell 4.
  AuctionCellArray west = Cells('W', {"Pass", "Pass", "Pass", "Pass"});
  EXPECT_FALSE(ClosesAuction(west, 3));
  EXPECT_TRUE(ClosesAuction(west, 4));
  // East deals, all pass: not at 3 or 4, nor at 5 (cell 2 is empty); at 6.
  AuctionCellArray east = Cells('E', {"Pass", "Pass", "Pass", "Pass"});
  for (int cell : {3, 4, 5}) EXPECT_FALSE(ClosesAuction(east, cell)) << cell;
  EXPECT_TRUE(ClosesAuction(east, 6));
  // North deals: cell 4 is skipped because cell 1 is empty.
  AuctionCellArray north = Cells('N', {"Pass", "Pass", "Pass", "Pass"});
  EXPECT_FALSE(ClosesAuction(north, 4));
  EXPECT_TRUE(ClosesAuction(north, 5));
  EXPECT_TRUE(ClosesAuction(Cells('W', {"1 H", "Pass", "Pass", "Pass"}), 4));
  EXPECT_FALSE(ClosesAuction(Cells('W', {"1 H", "Pass", "Pass", "2 C"}), 4));
}

TEST(FinalContract, LevelStrainDoublingAndDeclarer) {
  struct Case {
    char dealer;
    std::vector<std::string_view> calls;
    std::string contract;
  };
  const std::vector<Case> cases = {
      {'W', {"Pass", "Pass", "Pass", "Pass"}, "PASS"},
      {'E', {"Pass", "Pass", "Pass", "Pass"}, "PASS"},
      {'W', {"1 H", "Pass", "Pass", "Pass"}, "1H W"},
      {'W', {"1 S", "Pass", "2 S", "Pass", "4 S", "Pass", "Pass", "Pass"},
       "4S W"},
      {'W',
       {"1 C", "Pass", "1 S", "Pass", "1 NT", "Pass", "3 NT", "Pass", "Pass",
        "Pass"},
       "3N W"},
      {'N', {"1 S", "2 H", "Pass", "4 H", "Pass", "Pass", "Pass"}, "4H E"},
      {'W', {"1 H", "D'ble", "Pass", "Pass", "Pass"}, "1HXW"},
      {'W', {"1 H", "D'ble", "ReDbl", "Pass", "Pass", "Pass"}, "1HXW"},
      {'W', {"1 S", "Pass", "Pass", "D'ble", "Pass", "Pass", "Pass"}, "1SXW"},
      // East's redouble does not name diamonds.
      {'W',
       {"1 C", "D'ble", "ReDbl", "Pass", "2 D", "Pass", "Pass", "Pass"},
       "2D W"},
      {'N', {"2 H*", "Pass", "Pass", "Pass"}, "2H N"},
      {'W', {"1 H", "2 C", "Pass", "3 C", "Pass", "Pass", "Pass"}, "3C N"},
      // A redouble where nothing was doubled (a position saved before the
      // laws were applied) leaves the contract undoubled.
      {'W',
       {"1 H", "D'ble", "2 H", "Pass", "ReDbl", "Pass", "Pass", "Pass"},
       "2H W"},
      {'W', {"1 H", "Pass", "Pass", "ReDbl", "Pass", "Pass", "Pass"}, "1H W"},
      // A scripted double with no bid before it: nothing to play in.
      {'S', {"D'ble", "Pass", "Pass", "Pass"}, "PASS"},
  };
  for (const Case& c : cases) {
    const int last = NextCell(c.dealer, c.calls) - 1;
    EXPECT_EQ(DetermineContract(Cells(c.dealer, c.calls), last), c.contract)
        << c.contract;
  }
}

TEST(FinalContract, AFullGridPlaysTheLastBid) {
  AuctionCellArray cells = FullAuction();
  ASSERT_EQ(cells[35], "4 HE");
  EXPECT_EQ(OverflowContract(cells), "4H W");  // West named hearts first
  cells[36] = "D'bleS";
  EXPECT_EQ(OverflowContract(cells), "4HXW");
  cells[35] = "PassE";
  cells[36] = "PassS";
  EXPECT_EQ(OverflowContract(cells), "4D E");  // 1 D was East's
  EXPECT_EQ(OverflowContract(AuctionCellArray{}), "PASS");
}

TEST(FinalContract, DamagedCellsDoNotCrash) {
  AuctionCellArray cells{};
  cells[1] = "7";
  cells[2] = "D";
  cells[3] = "PassE";
  cells[4] = "PassS";
  cells[5] = "PassW";
  EXPECT_TRUE(ClosesAuction(cells, 5));
  EXPECT_EQ(DetermineContract(cells, 5), "PASS");
  cells[2] = "2";
  EXPECT_EQ(DetermineContract(cells, 5).substr(0, 2), "2 ");
}

}  // namespace
}  // namespace korvale
