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

void DrawRandomDeals(ProgramState& st, std::mt19937& generator) {
  st.NextDeal = 0;
  if (st.SlotCount > st.DealCount) st.ResizeSlots(st.DealCount);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int i = 1; i <= st.SlotCount; ++i) {
    int deal;
    bool repeated;
    do {
      deal = static_cast<int>(st.DealCount * unit(generator) + 1);
      if (deal > st.DealCount) deal = st.DealCount;
      repeated = false;
      for (int j = 1; j < i && !repeated; ++j) {
        repeated = st.Slots[static_cast<size_t>(j)].SlotDealNumber == deal;
      }
    } while (repeated);
    st.Slots[static_cast<size_t>(i)].SlotDealNumber = deal;
  }
}

std::optional<int> NextOpenSlot(const ProgramState& st) {
  // Continuous mode starts again at slot 1 and the others go back to the
  // first slot still open: both reach the same slot.
  for (int from : {std::max(st.CurrentSlot, 1), 1}) {
    for (int i = from; i <= st.SlotCount; ++i) {
      if (IsOpen(st.Slots[static_cast<size_t>(i)])) return i;
    }
  }
  return std::nullopt;
}

void BuildCycle(Program& p) {
  ProgramState& st = p.st;
  for (int i = 1; i <= st.SlotCount; ++i) EmptySlot(st.Slots[static_cast<size_t>(i)]);
  if (st.NextDeal == 0 && !st.GameFileName.empty()) st.NextDeal = 1;
  if (st.NextDeal != 0) {
    for (int i = 1; i <= st.SlotCount; ++i) {
      if (st.NextDeal == st.DealCount + 1) st.NextDeal = 1;
      st.Slots[static_cast<size_t>(i)].SlotDealNumber = st.NextDeal;
      ++st.NextDeal;
    }
    st.FileSlots = 0;
  }
}

Step StartRandomPractice(Program& p) {
  ProgramState& st = p.st;
  if (st.DealCount < 1) {
    // An AWARDS file that is missing or empty leaves nothing to play.
    ShowLine(p, "THE DEAL LIBRARY HOLDS NO DEALS - CHECK THE AWARDS FILE", 24, 1,
             st.TextColour);
    WaitAnyKey(p);
    return kMainMenuFull;
  }
  // Random practice keeps no results: the mistakes question of an earlier
  // named game is not asked here, and the cycle starts at its first slot.
  st.RecordMistakes = false;
  st.CurrentSlot = 1;
  if (st.NextDeal > st.DealCount) st.NextDeal = 1;
  if (st.NextDeal > 0) {
    // A starting deal chosen from the menu plays the deals in order.
    if (st.SlotCount > st.DealCount) st.ResizeSlots(st.DealCount);
  } else {
    DrawRandomDeals(p.st, p.random);
  }
  BuildCycle(p);
  return kNextSlot;
}

Step NextSlotAdvance(Program& p) {
  ++p.st.CurrentSlot;
  return NextSlot(p);
}

Step NextSlot(Program& p) {
  ProgramState& st = p.st;
  for (;;) {
    if (auto open = NextOpenSlot(st)) {
      st.CurrentSlot = *open;
      return p.routes[Route::kPlaySlot];
    }
    // Past the last slot, as a finished cycle is left (and saved).
    st.CurrentSlot = std::max(st.CurrentSlot, st.SlotCount + 1);
    if (st.SlotCount == 1 && st.GameFileName.empty()) {
      // One random deal per cycle: the next deal follows at once. Only the
      // space bar after a scored deal leads here: every other way into
      // such a cycle builds it afresh, with its slot open.
      DrawRandomDeals(p.st, p.random);
      BuildCycle(p);
      continue;
    }
    return p.routes[Route::kCycleEnd];
  }
}

Step NewCycle(Program& p) {
  // Random practice draws anew after every cycle, also after one that a
  // starting deal chosen with option H filled in order.
  if (p.st.GameFileName.empty()) DrawRandomDeals(p.st, p.random);
  BuildCycle(p);
  return kNextSlot;
}

}  // namespace korvale
