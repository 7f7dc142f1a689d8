#include "table/bid_entry.h"

#include <gtest/gtest.h>

#include "frame/run_loop.h"
#include "table_fixture.h"

namespace korvale {
namespace {

using testing::NextCell;
using testing::TableTest;
using testing::Trimmed;

struct EntryCase {
  char dealer;
  std::vector<std::string_view> calls;
  std::vector<std::string> keys;
  std::string cell;  // the call entered
  int beeps;
};

class BidEntryTest : public TableTest {
 protected:
  // Runs one entry for the seat after the auction; true when it returned.
  bool Enter(char dealer, const std::vector<std::string_view>& calls,
             const std::vector<std::string>& keys) {
    SetAuction(dealer, calls);
    entry_cell = NextCell(dealer, calls);
    row = 15 + (entry_cell - 1) / 4;
    column = (entry_cell - 1) % 4 == 0 ? 6 : 21;
    Press(keys);
    return h.Call([&](Program& p) {
      EnterCall(p, slot(), entry_cell, SeatLetter((entry_cell - 1) % 4 + 1),
                row, column, p.st.stats.SessionCalls, p.routes[Route::kQuitGame]);
    });
  }
  std::string Entered() { return cell(entry_cell); }
  std::string Shown() { return Trimmed(h.Text(row, column, 6)); }
  // Each case: the call in the cell, the call shown and the beeps heard.
  void Check(const std::vector<EntryCase>& cases) {
    for (const EntryCase& c : cases) {
      ASSERT_TRUE(Enter(c.dealer, c.calls, c.keys));
      const uint64_t beeps = h.screen.Beeps();
      EXPECT_EQ(Entered(), c.cell);
      EXPECT_EQ(Shown(), c.cell.substr(0, c.cell.size() - 1)) << c.cell;
      EXPECT_EQ(beeps, static_cast<uint64_t>(c.beeps)) << c.cell;
      h.screen = Screen();
    }
  }

  int entry_cell = 0, row = 0, column = 0;
};

TEST_F(BidEntryTest, FunctionKeysBidAtTheCheapestLevelPlusLevelUps) {
  const std::vector<EntryCase> cases = {
      {'W', {}, {"F3", "ENTER"}, "1 HW", 0},
      {'N', {"1 S"}, {"F3", "ENTER"}, "2 HE", 0},
      {'N', {"1 H"}, {"F2", "ENTER"}, "2 DE", 0},
      {'N', {"2 NT"}, {"F4", "ENTER"}, "3 SE", 0},
      {'N', {"1 H"}, {"F5", "ENTER"}, "1 NTE", 0},
      {'N', {"1 S"}, {"F9", "F9", "F3", "ENTER"}, "4 HE", 0},
      {'W', {}, {"F9", "F9", "F9", "F9", "F9", "F9", "F9", "F1", "ENTER"},
       "7 CW", 0},
      {'N', {"6 S"}, {"F9", "F9", "F4", "ENTER"}, "7 SE", 0},  // at most 7
      {'N', {"7 S"}, {"F1", "F2", "F3", "F4", "F5", "ENTER"}, "7 NTE", 4},
      {'N', {"1 S"}, {"F9", "ESC", "F3", "ENTER"}, "2 HE", 0},  // cancel resets
      {'N', {"1 S"}, {"F3", "F4", "ENTER"}, "2 HE", 1},  // the cell is taken
      {'N', {"1 S"}, {"F3", "ESC", "F4", "ENTER"}, "2 SE", 0},
  };
  Check(cases);
}

TEST_F(BidEntryTest, TypedCallsAndTheirRules) {
  const std::vector<EntryCase> cases = {
      {'W', {}, {"3", "N", "ENTER"}, "3 NTW", 0},
      {'W', {}, {"3", "h", "ENTER"}, "3 HW", 0},
      {'N', {"2 S"}, {"2", "H", "3", "H", "ENTER"}, "3 HE", 1},
      {'W', {}, {"D", "P", "ENTER"}, "PassW", 1},  // no double first
      {'N', {"1 H"}, {"d", "ENTER"}, "D'bleE", 0},
      {'W', {"1 H", "Pass"}, {"D", "P", "ENTER"}, "PassE", 1},
      {'N', {"1 H", "Pass", "Pass"}, {"D", "ENTER"}, "D'bleW", 0},
      {'W', {"1 H", "D'ble"}, {"R", "ENTER"}, "ReDblE", 0},
      {'W', {"1 H", "Pass"}, {"R", "P", "ENTER"}, "PassE", 1},
      {'W', {}, {"P", "3", "ESC", "3", "C", "ENTER"}, "3 CW", 1},
      {'W', {}, {"3", "ENTER", "P", "ENTER"}, "PassW", 1},  // lone digit
      {'W', {}, {"2", "K114", "H", "ENTER"}, "2 HW", 1},
  };
  Check(cases);
}

// Doubles and redoubles follow the laws of bridge, typed and on F7/F8
// alike: a refused call beeps and the pass typed after it is entered.
TEST_F(BidEntryTest, DoublesAndRedoublesOnlyWhereTheLawsAllowThem) {
  struct LawCase {
    char dealer;
    std::vector<std::string_view> calls;
    char call;  // 'D' or 'R'
    bool allowed;
  };
  const std::vector<LawCase> cases = {
      {'W', {"Pass", "Pass"}, 'D', false},           // nobody has bid
      {'W', {"1 H", "D'ble"}, 'D', false},           // the opponents' double
      {'W', {"1 H", "Pass"}, 'D', false},            // partner's bid
      {'W', {"1 H", "2 S"}, 'D', true},
      {'W', {"1 H", "2 S", "Pass", "Pass"}, 'D', true},  // in fourth seat
      {'W', {"1 H", "D'ble", "Pass", "Pass"}, 'D', false},
      {'W', {"1 H", "D'ble"}, 'R', true},
      {'W', {"1 H", "D'ble", "Pass", "Pass"}, 'R', true},
      {'W', {"1 H", "D'ble", "2 H", "Pass"}, 'R', false},  // 2 H not doubled
      {'W', {"1 H", "D'ble", "ReDbl", "Pass", "Pass"}, 'R', false},  // twice
      {'W', {"1 H", "Pass"}, 'R', false},
      {'N', {"1 S", "D'ble", "Pass"}, 'R', false},   // partner's double
  };
  for (const LawCase& c : cases) {
    const std::string seat(1, SeatLetter((NextCell(c.dealer, c.calls) - 1) % 4 + 1));
    const std::string done = (c.call == 'D' ? "D'ble" : "ReDbl") + seat;
    const std::string key = c.call == 'D' ? "F7" : "F8";
    Check({{c.dealer, c.calls, {std::string(1, c.call), "P", "ENTER"},
            c.allowed ? done : "Pass" + seat, 1}});
    Check({{c.dealer, c.calls, {key, "ENTER"}, c.allowed ? done : "",
            c.allowed ? 0 : 1}});
  }
}

TEST_F(BidEntryTest, FunctionKeysAfterATypedLevel) {
  const std::vector<EntryCase> cases = {
      // The typed level stays; level-ups do not apply.
      {'N', {"1 S"}, {"F9", "3", "F3", "ENTER"}, "3 HE", 0},
      // An insufficient bid is refused and the digit stays for another
      // strain.
      {'N', {"2 S"}, {"2", "F3", "F4", "F5", "ENTER"}, "2 NTE", 2},
      {'N', {"2 S"}, {"2", "F3", "ESC", "F3", "ENTER"}, "3 HE", 1},
      // F6 and F8 are refused; F7 drops the digit for a double.
      {'N', {"1 H"}, {"2", "F6", "F8", "F7", "ENTER"}, "D'bleE", 2},
      {'W', {"1 H", "Pass"}, {"2", "F7", "P", "ENTER"}, "PassE", 1},
      // F6 is a pass only in an empty cell.
      {'W', {}, {"F6", "F6", "ENTER"}, "PassW", 1},
  };
  Check(cases);
}

TEST_F(BidEntryTest, EnterOnAnEmptyCellReturnsIt) {
  ASSERT_TRUE(Enter('W', {}, {"ENTER"}));
  EXPECT_EQ(Entered(), "");
  ASSERT_TRUE(Enter('W', {}, {"2", "ESC", "ENTER"}));
  EXPECT_EQ(Entered(), "");
  EXPECT_EQ(Shown(), "");
}

TEST_F(BidEntryTest, AnInsufficientTypedBidBlanksTheCell) {
  ASSERT_FALSE(Enter('N', {"2 S"}, {"2", "H"}));
  EXPECT_EQ(Entered(), "");
  EXPECT_EQ(h.Text(row, column, 4), "    ");
  EXPECT_EQ(h.screen.CursorColumn(), column);
  EXPECT_TRUE(h.screen.CursorVisible());
}

TEST_F(BidEntryTest, PromptLockStateAndEcho) {
  h.st().stats.SessionCalls = 12;
  h.keyboard.SetLockState(lock::kCaps | lock::kInsert);
  ASSERT_FALSE(Enter('W', {}, {"F4"}));
  EXPECT_EQ(h.keyboard.LockState(), lock::kNum);
  EXPECT_EQ(h.Text(3, 55, 15), "Bids Made = 12 ");
  EXPECT_EQ(h.Fg(3, 55), h.p().palette.HighlightColour);
  EXPECT_EQ(h.Fg(3, 67), h.p().palette.TextColour);
  EXPECT_EQ(h.Bg(3, 67), h.p().palette.BackColour);
  // The bid waits for Enter, the cursor after the level.
  EXPECT_EQ(Entered(), "1 SW");
  EXPECT_EQ(Shown(), "1 S");
  EXPECT_EQ(h.Fg(row, column), h.p().palette.HighlightColour);
  EXPECT_EQ(h.screen.CursorColumn(), column + 2);
}

TEST_F(BidEntryTest, AltSLeavesForQuitGameWithTheCellEmptied) {
  h.p().routes[Route::kQuitGame] = Step{"QuitStub", nullptr};
  SetAuction('W', {});
  Press({"3", "ALT+S"});
  try {
    EnterCall(h.p(), slot(), 1, 'W', 15, 6, 0, h.p().routes[Route::kQuitGame]);
    FAIL() << "Alt+S returned";
  } catch (const Transfer& t) {
    EXPECT_STREQ(t.next.name, "QuitStub");
    EXPECT_EQ(t.quit_by, QuitBy::kUser);
  }
  EXPECT_EQ(cell(1), "");
}

TEST(CheckSufficient, ScriptedModeTurnsAnInsufficientBidIntoAPass) {
  Slot slot;
  slot.AuctionCells = testing::Cells('W', {"1 H", "1 C*"});
  EXPECT_FALSE(CheckSufficient(slot, 2, SufficiencyMode::kScriptedCheapest));
  EXPECT_EQ(slot.AuctionCells[2], "1 C*N");
  EXPECT_FALSE(CheckSufficient(slot, 2, SufficiencyMode::kTyped));
  EXPECT_EQ(slot.AuctionCells[2], "1 C*N");
  EXPECT_FALSE(CheckSufficient(slot, 2, SufficiencyMode::kScripted));
  EXPECT_EQ(slot.AuctionCells[2], "PassN");
}

}  // namespace
}  // namespace korvale
