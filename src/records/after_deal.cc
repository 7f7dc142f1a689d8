/*
 * Runs the steps that follow a scored deal, each as a function returning the next Step. AfterDeal
 * asks the optional mistakes question and waits for Space or Escape. It passes to SetSummary when
 * a continuous game has just completed a ten-deal set, using the stats.SetDeals that CompleteSet
 * fills. CycleEnd shows the cycle's summary pages before a new cycle or quit. Quitting at a
 * Space-or-Escape prompt goes through Quit, which marks the user as the one quitting before the
 * QuitGame route.
 */
#include "records/after_deal.h"

#include "frame/keys.h"
#include "frame/number_format.h"
#include "frame/program.h"
#include "frame/prompts.h"
#include "frame/screen_services.h"
#include "records/game_file.h"
#include "records/summaries.h"

namespace korvale {

namespace {

// The user leaves with Escape: QuitGame of a remote game then tells the
// partner.
Step Quit(Program& p) {
  p.st.link.quit_by = QuitBy::kUser;
  return p.routes[Route::kQuitGame];
}

}  // namespace

// The ten-deal set of the deal just finished, when the game file holds a
// result for every deal of it.
static bool CompleteSet(OpenFiles& files, Statistics& stats, int deal) {
  // first is the first deal of the block of ten that holds deal: deal 23 gives 10 * 3 - 9 = 21,
  // deal 30 also gives 21, and deal 31 gives 31.
  const int first = 10 * ((deal + 9) / 10) - 9;
  for (int j = 0; j < 10; ++j) {
    ResultRecord record = ReadResult(files, first + j);
    // A blank or empty contract means the deal has no result yet. The SetDeals entries before it
    // have already been overwritten when false is returned.
    if (record.contract.empty() || record.contract[0] == ' ' ||
        record.contract[0] == '\0') {
      return false;
    }
    stats.SetDeals[static_cast<size_t>(j) + 1] = first + j;
  }
  return true;
}

Step AfterDeal(Program& p) {
  ProgramState& st = p.st;
  st.auction.InAuction = false;
  bool set_complete = false;
  if (st.game.ContinuousMode && !st.link.LinkMode) {
    p.hooks.RefillSlot(p);
    // ContinuousMode is tested again after the hook, so a set is looked for only if the mode still
    // holds once the slot has been refilled.
    if (st.game.ContinuousMode) {
      set_complete = CompleteSet(p.files, st.stats, st.cycle.FinishedDeal);
    }
  }
  if (st.link.LinkMode) p.hooks.MessageBoard(p);
  if (st.game.RecordMistakes) {
    ClearToLineEnd(p, 25, 1);
    ClearToLineEnd(p, 24, 1);
    HighlightColours(p);
    p.screen.PrintAt(24, 1, "Enter the Number of Bidding Mistakes Made in the Auction");
    // Only a digit adds to MistakeCount, so one answer counts 0 to 9; Enter, Space or Escape leave
    // it unchanged.
    const char key = ChooseKey(p, "0123456789\r \x1b", 1)[0];
    if (key >= '0' && key <= '9') st.stats.MistakeCount += key - '0';
    ClearToLineEnd(p, 24, 1);
  }
  SetPrompt(p, Prompt::kSpaceOrQuit);
  ShowPrompt(p, 25, 1, p.palette.TextColour, p.palette.HighlightColour);
  if (ChooseKey(p, " \x1b", 1) == "\x1b") return Quit(p);
  // The set summary is reached only after Space, so Escape quits even when a set has just been
  // completed.
  if (set_complete) return kSetSummary;
  return p.routes[Route::kNextSlotAdvance];
}

Step SetSummary(Program& p) {
  ProgramState& st = p.st;
  // Deals go on rows 4 to 13 below the heading, and the total goes on row 14.
  SummaryHeading(p.screen, p.palette, st.stats.SetDeals[1], st.stats.SetDeals[10], 3);
  HighlightColours(p);
  p.screen.SetCursorVisible(false);
  int total = 0;
  for (int j = 1; j <= 10; ++j) {
    const int row = 3 + j;
    ResultRecord record = ReadResult(p.files, st.stats.SetDeals[static_cast<size_t>(j)]);
    p.screen.Locate(row, 2);
    p.screen.PrintNumber(st.stats.SetDeals[static_cast<size_t>(j)]);
    p.screen.PrintAt(row, 15, record.contract);
    p.screen.PrintAt(row, 32, FormatNumber("##", record.points));
    total += record.points;
  }
  ShowTotal(p.screen, p.palette, 14, 23, total);
  ExpertComparison(p, p.disk, p.files, p.st.stats, total);
  if (ChooseKey(p, " \x1b", 1) == " ") return p.routes[Route::kNextSlotAdvance];
  // The cycle goes on in continuous mode: its slots hold live auctions, and
  // none of their calls may be lost on the way out.
  return Quit(p);
}

Step CycleEnd(Program& p) {
  ProgramState& st = p.st;
  if (!st.game.GameFileName.empty()) WriteCycleResults(p.files, st.cycle, st.game.DealCount);
  // A one-slot cycle gets no summary pages.
  if (st.cycle.SlotCount != 1) {
    for (int first = 1;;) {
      // Pages hold ten slots. With 23 slots, 1-10 and 11-20 are full pages at column 3, each with
      // the experts' comparison and a key wait. Slots 21-23 are then shown at column 20 without
      // them, and the loop ends when last reaches SlotCount.
      const bool full = first + 9 <= st.cycle.SlotCount;
      const int last = full ? first + 9 : st.cycle.SlotCount;
      int total = ContractSummary(p.screen, p.palette, st.cycle, first, last, full ? 3 : 20);
      if (full) {
        ExpertComparison(p, p.disk, p.files, p.st.stats, total);
        WaitAnyKey(p);
      }
      if (last == st.cycle.SlotCount) break;
      first = last + 1;
    }
  }
  NormalColours(p);
  SetPrompt(p, Prompt::kSpaceOrQuit);
  ShowPrompt(p, 24, 1, p.palette.TextColour, p.palette.HighlightColour);
  ShowLine(p,
           "QUITTING AT THIS POINT WILL PERMIT CHANGING THE NUMBER OF "
           "DEALS/CYCLE",
           25, 1, p.palette.TextColour);
  if (ChooseKey(p, " \x1b", 1) == " ") return p.routes[Route::kNewCycle];
  st.cycle.CurrentSlot = 1;
  // The guard leaves Slots[1] untouched when the cycle holds no slot.
  if (st.cycle.SlotCount >= 1) st.cycle.Slots[1].AuctionCells[4].clear();
  return Quit(p);
}

}  // namespace korvale
