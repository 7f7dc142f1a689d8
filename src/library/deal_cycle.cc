#include "library/deal_cycle.h"

#include <algorithm>
#include <random>

#include "frame/keys.h"
#include "frame/main_menu.h"
#include "frame/program.h"
#include "frame/screen_services.h"

namespace korvale {

namespace {

bool IsOpen(const Slot& slot) { return slot.SlotContract.empty(); }

void EmptySlot(Slot& slot) {
  int deal = slot.SlotDealNumber;
  slot = Slot{};
  slot.SlotDealNumber = deal;
}

}  // namespace

void DrawRandomDeals(Cycle& cycle, int deal_count, std::mt19937& generator) {
  cycle.NextDeal = 0;
  if (cycle.SlotCount > deal_count) cycle.ResizeSlots(deal_count);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int i = 1; i <= cycle.SlotCount; ++i) {
    int deal;
    bool repeated;
    do {
      deal = static_cast<int>(deal_count * unit(generator) + 1);
      if (deal > deal_count) deal = deal_count;
      repeated = false;
      for (int j = 1; j < i && !repeated; ++j) {
        repeated = cycle.Slots[static_cast<size_t>(j)].SlotDealNumber == deal;
      }
    } while (repeated);
    cycle.Slots[static_cast<size_t>(i)].SlotDealNumber = deal;
  }
}

std::optional<int> NextOpenSlot(const Cycle& cycle) {
  // Continuous mode starts again at slot 1 and the others go back to the
  // first slot still open: both reach the same slot.
  for (int from : {std::max(cycle.CurrentSlot, 1), 1}) {
    for (int i = from; i <= cycle.SlotCount; ++i) {
      if (IsOpen(cycle.Slots[static_cast<size_t>(i)])) return i;
    }
  }
  return std::nullopt;
}

void BuildCycle(Cycle& cycle, GameSettings& game) {
  for (int i = 1; i <= cycle.SlotCount; ++i) EmptySlot(cycle.Slots[static_cast<size_t>(i)]);
  if (cycle.NextDeal == 0 && !game.GameFileName.empty()) cycle.NextDeal = 1;
  if (cycle.NextDeal != 0) {
    for (int i = 1; i <= cycle.SlotCount; ++i) {
      if (cycle.NextDeal == game.DealCount + 1) cycle.NextDeal = 1;
      cycle.Slots[static_cast<size_t>(i)].SlotDealNumber = cycle.NextDeal;
      ++cycle.NextDeal;
    }
    game.FileSlots = 0;
  }
}

Step StartRandomPractice(Program& p) {
  ProgramState& st = p.st;
  if (st.game.DealCount < 1) {
    // An AWARDS file that is missing or empty leaves nothing to play.
    ShowLine(p, "THE DEAL LIBRARY HOLDS NO DEALS - CHECK THE AWARDS FILE", 24, 1,
             p.palette.TextColour);
    WaitAnyKey(p);
    return kMainMenuFull;
  }
  // Random practice keeps no results: the mistakes question of an earlier
  // named game is not asked here, and the cycle starts at its first slot.
  st.game.RecordMistakes = false;
  st.cycle.CurrentSlot = 1;
  if (st.cycle.NextDeal > st.game.DealCount) st.cycle.NextDeal = 1;
  if (st.cycle.NextDeal > 0) {
    // A starting deal chosen from the menu plays the deals in order.
    if (st.cycle.SlotCount > st.game.DealCount) st.cycle.ResizeSlots(st.game.DealCount);
  } else {
    DrawRandomDeals(p.st.cycle, p.st.game.DealCount, p.random);
  }
  BuildCycle(p.st.cycle, p.st.game);
  return kNextSlot;
}

Step NextSlotAdvance(Program& p) {
  ++p.st.cycle.CurrentSlot;
  return NextSlot(p);
}

Step NextSlot(Program& p) {
  ProgramState& st = p.st;
  for (;;) {
    if (auto open = NextOpenSlot(st.cycle)) {
      st.cycle.CurrentSlot = *open;
      return p.routes[Route::kPlaySlot];
    }
    // Past the last slot, as a finished cycle is left (and saved).
    st.cycle.CurrentSlot = std::max(st.cycle.CurrentSlot, st.cycle.SlotCount + 1);
    if (st.cycle.SlotCount == 1 && st.game.GameFileName.empty()) {
      // One random deal per cycle: the next deal follows at once. Only the
      // space bar after a scored deal leads here: every other way into
      // such a cycle builds it afresh, with its slot open.
      DrawRandomDeals(p.st.cycle, p.st.game.DealCount, p.random);
      BuildCycle(p.st.cycle, p.st.game);
      continue;
    }
    return p.routes[Route::kCycleEnd];
  }
}

Step NewCycle(Program& p) {
  // Random practice draws anew after every cycle, also after one that a
  // starting deal chosen with option H filled in order.
  if (p.st.game.GameFileName.empty()) DrawRandomDeals(p.st.cycle, p.st.game.DealCount, p.random);
  BuildCycle(p.st.cycle, p.st.game);
  return kNextSlot;
}

}  // namespace korvale
