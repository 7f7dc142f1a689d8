/*
 * Tests for the cycle of deal slots: building a cycle from sequential deals, drawing random deals,
 * and choosing which slot to visit next. The fixture starts the program through the harness, then
 * sets a library of 2400 deals. Some tests call BuildCycle, DrawRandomDeals and NextOpenSlot
 * directly on the program state. Others run steps such as kNextSlotAdvance after replacing the
 * play and cycle-end routes with steps that throw ScriptExhausted. The run then stops where the
 * visit lands, and the global cycle_ended shows whether the end route was taken.
 */
#include "library/deal_cycle.h"

#include <gtest/gtest.h>

#include <set>

#include "frame/startup.h"
#include "library/saved_position.h"
#include "support/harness.h"

namespace korvale {
namespace {

using testing::Harness;

class DealCycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Run(kStartProgram);
    // The library size that sequential cycles wrap at and that random draws must stay within.
    h.st().game.DealCount = 2400;
  }
  std::vector<int> Deals() {
    std::vector<int> deals;
    // Only slots 1 to SlotCount are read, so the returned list always has SlotCount entries.
    for (int i = 1; i <= h.st().cycle.SlotCount; ++i) {
      deals.push_back(h.st().cycle.Slots[i].SlotDealNumber);
    }
    return deals;
  }
  Harness h;
};

TEST_F(DealCycleTest, SequentialCyclesWrapAfterTheLastDeal) {
  h.st().game.GameFileName = "GAME1.FIL";
  h.st().cycle.NextDeal = 2395;
  h.st().game.FileSlots = 10;
  // Traced: ten slots from 2395 take 2395 to 2400, then wrap to 1 to 4, which leaves NextDeal at
  // 5; FileSlots is reset to 0.
  BuildCycle(h.p().st.cycle, h.p().st.game);
  EXPECT_EQ(Deals(),
            (std::vector<int>{2395, 2396, 2397, 2398, 2399, 2400, 1, 2, 3, 4}));
  EXPECT_EQ(h.st().cycle.NextDeal, 5);
  EXPECT_EQ(h.st().game.FileSlots, 0);

  // From 2391, ten slots end exactly at 2400, so NextDeal is left at 2401 rather than wrapped; the
  // wrap happens only at the next build, whose first slot is 1.
  h.st().cycle.NextDeal = 2391;
  BuildCycle(h.p().st.cycle, h.p().st.game);
  EXPECT_EQ(Deals().back(), 2400);
  EXPECT_EQ(h.st().cycle.NextDeal, 2401);
  BuildCycle(h.p().st.cycle, h.p().st.game);
  EXPECT_EQ(Deals().front(), 1);
}

TEST_F(DealCycleTest, BuildCycleEmptiesEverySlot) {
  Slot& slot = h.st().cycle.Slots[3];
  slot.SlotContract = "4S W";
  slot.SlotPoints = 9;
  slot.ScriptedBusy = slot.ScriptedPending = true;
  slot.AuctionCells[7] = "PassE";
  h.st().cycle.CurrentSlot = 5;
  // The draw comes first so slot 3 holds a random deal number that BuildCycle must keep while it
  // empties everything else in the slot.
  DrawRandomDeals(h.st().cycle, h.st().game.DealCount, h.p().random);
  int drawn = h.st().cycle.Slots[3].SlotDealNumber;
  BuildCycle(h.p().st.cycle, h.p().st.game);
  EXPECT_EQ(slot.SlotContract, "");
  EXPECT_EQ(slot.SlotPoints, 0);
  EXPECT_FALSE(slot.ScriptedBusy || slot.ScriptedPending);
  EXPECT_EQ(slot.AuctionCells[7], "");
  EXPECT_EQ(slot.SlotDealNumber, drawn);  // random deals are kept
  EXPECT_EQ(h.st().cycle.CurrentSlot, 5);
}

TEST_F(DealCycleTest, RandomDrawsNeverRepeatADealInACycle) {
  // 500 slots out of 2400 deals makes repeats likely for a careless draw; a random draw also
  // always leaves NextDeal at 0.
  for (int count : {10, 500}) {
    h.st().cycle.ResizeSlots(count);
    DrawRandomDeals(h.st().cycle, h.st().game.DealCount, h.p().random);
    auto deals = Deals();
    std::set<int> distinct(deals.begin(), deals.end());
    EXPECT_EQ(distinct.size(), deals.size());
    EXPECT_GE(*distinct.begin(), 1);
    EXPECT_LE(*distinct.rbegin(), 2400);
    EXPECT_EQ(h.st().cycle.NextDeal, 0);
  }
}

// Only three deals exist for ten slots, and Deals() returns exactly three values, so the draw must
// also lower SlotCount to 3.
TEST_F(DealCycleTest, ALibrarySmallerThanTheCycleDrawsEveryDealOnce) {
  h.st().game.DealCount = 3;
  h.st().cycle.ResizeSlots(10);
  DrawRandomDeals(h.st().cycle, h.st().game.DealCount, h.p().random);
  auto deals = Deals();
  std::sort(deals.begin(), deals.end());
  EXPECT_EQ(deals, (std::vector<int>{1, 2, 3}));
}

// Stands in for playing a slot; throwing ends the run, so CurrentSlot shows which slot the visit
// chose.
Step PlaySlot(Program& p) { throw ScriptExhausted(); }
// Whether the cycle's end was reached.
bool cycle_ended = false;

Step CycleEndStep(Program&) {
  cycle_ended = true;
  throw ScriptExhausted();
}

// Slots 2 and 3 are finished and slots 1 and 4 are open. Traced: from 1 without advancing, 1
// itself; advancing from 1 skips 2 and 3 to reach 4; advancing from 4 runs past the end and
// returns to 1; from 2, both 2 and 3 are finished, so 4.
TEST_F(DealCycleTest, VisitsGoForwardThenBackToTheFirstOpenSlot) {
  h.p().routes[Route::kPlaySlot] = Step{"Play", PlaySlot};
  h.p().routes[Route::kCycleEnd] = Step{"End", CycleEndStep};
  cycle_ended = false;
  h.st().cycle.ResizeSlots(4);
  h.st().cycle.Slots[2].SlotContract = "1H W";
  h.st().cycle.Slots[3].SlotContract = "PASS";
  struct Case {
    int from;
    bool advance;
    int visited;
  } cases[] = {{1, false, 1}, {1, true, 4}, {4, true, 1}, {2, false, 4}};
  for (const auto& c : cases) {
    h.st().cycle.CurrentSlot = c.from;
    h.Run(c.advance ? kNextSlotAdvance : kNextSlot);
    EXPECT_EQ(h.st().cycle.CurrentSlot, c.visited) << c.from;
  }
  // With every slot finished there is nowhere to go, so the cycle-end route must run.
  for (int i : {1, 4}) h.st().cycle.Slots[i].SlotContract = "2C E";
  h.st().cycle.CurrentSlot = 4;
  h.Run(kNextSlotAdvance);
  EXPECT_TRUE(cycle_ended);
}

// A one-slot cycle whose slot is finished does not take the cycle-end route; a new cycle starts at
// once, leaving slot 1 current and empty.
TEST_F(DealCycleTest, OneRandomDealPerCycleFollowsAtOnceAfterTheSpaceBar) {
  h.p().routes[Route::kPlaySlot] = Step{"Play", PlaySlot};
  h.p().routes[Route::kCycleEnd] = Step{"End", CycleEndStep};
  cycle_ended = false;
  h.st().cycle.ResizeSlots(1);
  h.st().cycle.Slots[1].SlotDealNumber = 77;
  h.st().cycle.Slots[1].SlotContract = "3N E";
  h.Run(kNextSlotAdvance);
  EXPECT_EQ(h.st().cycle.CurrentSlot, 1);
  EXPECT_EQ(h.st().cycle.Slots[1].SlotContract, "");
  EXPECT_FALSE(cycle_ended);
}

// Random practice after option H: the first cycle plays the chosen deals in
// order from slot 1 and asks no mistakes; every later cycle draws anew,
// with one deal per cycle as with ten.
TEST_F(DealCycleTest, RandomPracticeAfterAStartingDealDrawsItsLaterCycles) {
  h.p().routes[Route::kPlaySlot] = Step{"Play", PlaySlot};
  for (int count : {10, 1}) {
    h.st().cycle.ResizeSlots(count);
    h.st().game.GameFileName = "";
    h.st().cycle.NextDeal = 200;
    h.st().cycle.CurrentSlot = 3;          // left by an earlier quit
    h.st().game.RecordMistakes = true;    // left by an earlier named game
    h.Run(kStartRandomPractice);
    EXPECT_EQ(h.st().cycle.CurrentSlot, 1) << count;
    EXPECT_EQ(h.st().cycle.Slots[1].SlotDealNumber, 200);
    EXPECT_FALSE(h.st().game.RecordMistakes);
    for (int i = 1; i <= count; ++i) h.st().cycle.Slots[i].SlotContract = "PASS";
    h.st().cycle.CurrentSlot = count + 1;
    std::vector<int> sequential;
    // The deals a continued sequence would give, 210 to 219 for ten slots or 201 for one; the
    // later cycle must differ from them and show NextDeal 0, which marks a random draw.
    for (int i = 0; i < count; ++i) sequential.push_back(200 + count + i);
    h.Run(count == 1 ? kNextSlotAdvance : kNewCycle);
    EXPECT_EQ(h.st().cycle.NextDeal, 0) << count;
    EXPECT_NE(Deals(), sequential) << count;
  }
}

// Cell 6 of slot 2 holds a partly typed call while an auction is in progress; the typed key
// answers whatever the quit shows before the title screen.
TEST_F(DealCycleTest, QuitEmptiesTheCellBeingEntered) {
  h.st().cycle.CurrentSlot = 2;
  h.st().cycle.Slots[2].AuctionCells[6] = "3";
  h.st().auction.InAuction = true;
  h.st().auction.AuctionRound = 1;
  h.st().auction.AuctionSeat = 2;
  h.keyboard.TypeText("x");
  h.Run(kQuitGame);
  EXPECT_EQ(h.st().cycle.Slots[2].AuctionCells[6], "");
  EXPECT_EQ(h.Text(1, 10, 28), " KORVALE by VORNEX SOFTWARE ");
}

// Slots 1, 3 and 4 are finished, which leaves 2 and 5 open. The search starts at the current slot,
// so 3 gives 5, and 6 wraps back to 2.
TEST(NextOpenSlot, FromTheCurrentSlotOnThenFromTheFirst) {
  Cycle cycle;
  cycle.ResizeSlots(5);
  for (int i : {1, 3, 4}) cycle.Slots[static_cast<size_t>(i)].SlotContract = "PASS";
  struct Case {
    int current;
    std::optional<int> open;
  } cases[] = {
      {1, 2}, {2, 2}, {3, 5}, {5, 5},
      {0, 2},  // before the first slot: from slot 1
      {6, 2},  // past the last: back to the first open one
  };
  for (const Case& c : cases) {
    cycle.CurrentSlot = c.current;
    EXPECT_EQ(NextOpenSlot(cycle), c.open) << c.current;
  }
  for (int i : {2, 5}) cycle.Slots[static_cast<size_t>(i)].SlotContract = "1H W";
  cycle.CurrentSlot = 1;
  // With slots 2 and 5 filled as well, nothing is open and the result is empty.
  EXPECT_EQ(NextOpenSlot(cycle), std::nullopt);  // the cycle is complete
}

}  // namespace
}  // namespace korvale
