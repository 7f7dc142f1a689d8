/*
 * Runs the after-deal steps and the contract summaries with the experts' comparison. ScoreBand
 * maps a ten-deal total to one of twelve bands. ExpertComparison counts the set in SetBandCounts,
 * shows the experts' figures from MISCDATA beside the user's share of sets, and prints the COMMENT
 * record for that band. ContractSummary and SetSummary draw the contract table through
 * SummaryHeading and ShowTotal. Modes are compared as strings, and each next step comes from
 * p.modes.
 */
#include "records/deal_results.h"

#include "frame/file_roles.h"
#include "frame/keys.h"
#include "frame/number_format.h"
#include "frame/program.h"
#include "frame/prompts.h"
#include "frame/screen_services.h"
#include "platform/record_file.h"
#include "records/game_file.h"
#include "platform/text_items.h"

namespace korvale {

namespace {


// "TOTAL = " in the highlight colour, then the total inverse.
void ShowTotal(Program& p, int row, int column, int total) {
  HighlightColours(p);
  p.screen.PrintAt(row, column, "TOTAL = ");
  InverseColours(p);
  // The total sits inside the inverse field with one blank before it and two after.
  p.screen.Print(" " + FormatNumber("##", total) + "  ");
}

void SummaryHeading(Program& p, int first_deal, int last_deal, int column) {
  NormalColours(p);
  p.screen.Clear();
  InverseColours(p);
  p.screen.PrintAt(1, 1, " CONTRACT SUMMARY FOR DEALS ");
  p.screen.PrintNumber(first_deal);
  p.screen.Print("TO ");
  p.screen.PrintNumber(last_deal);
  p.screen.Print(":");
  // The column header starts one column to the left, so its "DEAL #" begins at column, where the
  // deal numbers are printed.
  p.screen.PrintAt(3, column - 1, " DEAL #   FINAL CONTRACT   POINTS SCORED ");
}

Step Quit(Program& p) { return p.modes.quit_game; }

}  // namespace

int ScoreBand(int total) {
  // Totals above 90 are band 1 and totals of 40 or less are band 12; the rest fall in bands of
  // five. 90 and 86 give 2 (4 / 5 = 0), 85 gives 3, and 41 gives 2 + 49 / 5 = 11.
  if (total > 90) return 1;
  if (total <= 40) return 12;
  return 2 + (90 - total) / 5;
}

// The ten-deal set of the deal just finished, when the game file holds a
// result for every deal of it.
static bool CompleteSet(Program& p, int deal) {
  // Deal 23 gives 10 * 3 - 9 = 21, so the set is deals 21 to 30; deal 31 starts the next set.
  const int first = 10 * ((deal + 9) / 10) - 9;
  for (int j = 0; j < 10; ++j) {
    ResultRecord record = ReadResult(p, first + j);
    if (record.contract.empty() || record.contract[0] == ' ' ||
        record.contract[0] == '\0') {
      return false;
    }
    p.st.SetDeals[static_cast<size_t>(j) + 1] = first + j;
  }
  return true;
}

Step AfterDeal(Program& p) {
  ProgramState& st = p.st;
  st.InAuction = false;
  bool set_complete = false;
  // Only a ContinuousMode of exactly "Continuous" with an empty LinkMode refills the slot and
  // looks for a completed set.
  if (st.ContinuousMode == "Continuous" && st.LinkMode.empty()) {
    p.modes.refill_slot(p);
    if (st.ContinuousMode == "Continuous") set_complete = CompleteSet(p, st.FinishedDeal);
  }
  if (st.RecordMistakes == "Y") {
    ClearToLineEnd(p, 25, 1);
    ClearToLineEnd(p, 24, 1);
    HighlightColours(p);
    p.screen.PrintAt(24, 1, "Enter the Number of Bidding Mistakes Made in the Auction");
    const char key = ChooseKey(p, "0123456789\r \x1b", 1)[0];
    // Only a digit adds to MistakeCount; Enter, Space or Escape leave it unchanged.
    if (key >= '0' && key <= '9') st.MistakeCount += key - '0';
    ClearToLineEnd(p, 24, 1);
  }
  SetPrompt(p, Prompt::kSpaceOrQuit);
  ShowPrompt(p, 25, 1, st.TextColour, st.HighlightColour);
  // Escape quits before the set summary, even when a set is complete.
  if (ChooseKey(p, " \x1b", 1) == "\x1b") return Quit(p);
  if (set_complete) return kSetSummary;
  return p.modes.next_slot_advance;
}

Step SetSummary(Program& p) {
  ProgramState& st = p.st;
  SummaryHeading(p, st.SetDeals[1], st.SetDeals[10], 3);
  HighlightColours(p);
  p.screen.SetCursorVisible(false);
  int total = 0;
  for (int j = 1; j <= 10; ++j) {
    const int row = 3 + j;
    ResultRecord record = ReadResult(p, st.SetDeals[static_cast<size_t>(j)]);
    p.screen.Locate(row, 2);
    p.screen.PrintNumber(st.SetDeals[static_cast<size_t>(j)]);
    p.screen.PrintAt(row, 15, record.contract);
    p.screen.PrintAt(row, 32, FormatNumber("##", record.points));
    total += record.points;
  }
  ShowTotal(p, 14, 23, total);
  ExpertComparison(p, total);
  if (ChooseKey(p, " \x1b", 1) == " ") return p.modes.next_slot_advance;
  // Leaving from the set summary puts the game back on slot 1 and clears that slot's
  // AuctionCells[4] before quitting.
  st.CurrentSlot = 1;
  st.Slots[1].AuctionCells[4].clear();
  return Quit(p);
}

int ContractSummary(Program& p, int first, int last, int column) {
  ProgramState& st = p.st;
  auto slot = [&](int i) -> Slot& { return st.Slots[static_cast<size_t>(i)]; };
  SummaryHeading(p, slot(first).SlotDealNumber, slot(last).SlotDealNumber,
                 column);
  HighlightColours(p);
  p.screen.SetCursorVisible(false);
  int row = 4;
  for (int i = first; i <= last; ++i, ++row) {
    // Listing stops at the first slot with no contract, but the total below still adds the
    // SlotPoints of every slot from first to last. The total is printed on the row after the last
    // one listed.
    if (slot(i).SlotContract.empty()) break;
    p.screen.Locate(row, column);
    p.screen.PrintNumber(slot(i).SlotDealNumber);
    p.screen.PrintAt(row, column + 13, slot(i).SlotContract);
    p.screen.PrintAt(row, column + 30, FormatNumber("##", slot(i).SlotPoints));
  }
  int total = 0;
  for (int i = first; i <= last; ++i) total += slot(i).SlotPoints;
  // "TOTAL = " starts at column + 21, so its number, after the leading blank, lands at column +
  // 30, under the points.
  ShowTotal(p, row, column + 21, total);
  return total;
}

void ExpertComparison(Program& p, int total) {
  ProgramState& st = p.st;
  const int band = ScoreBand(total);
  // The band count is raised before the sum, so sets is at least 1 and the percentages below never
  // divide by zero.
  ++st.SetBandCounts[static_cast<size_t>(band)];
  int sets = 0;
  for (int i = 1; i <= 12; ++i) sets += st.SetBandCounts[static_cast<size_t>(i)];

  InverseColours(p);
  p.screen.PrintAt(1, 47, "     SALVORA MAGAZINE     ");
  p.screen.PrintAt(2, 47, "     `PANELQUEST'    ");
  p.screen.PrintAt(3, 47, " EXPERT SCORES (%)  YOURS   (%)");
  HighlightColours(p);

  // The work file slot is closed first, since it may still hold another file. MISCDATA is then
  // read as twelve groups of label, experts' count and percentage, one group per band.
  p.files.Close(kWorkFile);
  p.files.Open(kWorkFile, p.disk.Open("MISCDATA", OpenMode::kRead));
  TextItemReader experts(p.files.Get(kWorkFile).file());
  for (int i = 1; i <= 12; ++i) {
    std::string label = experts.NextItem();
    experts.NextItem();  // the number of the experts' sets
    std::string percentage = experts.NextItem();
    const int row = 3 + i;
    p.screen.PrintAt(row, 48, label);
    p.screen.PrintAt(row, 61, percentage);
    p.screen.Locate(row, 68);
    p.screen.PrintNumber(st.SetBandCounts[static_cast<size_t>(i)]);
    // Example: after 3 sets with one of them in this band, 100.0 * 1 / 3 is shown as 33.3.
    p.screen.PrintAt(row, 73,
            FormatNumber("###.#",
                         100.0 * st.SetBandCounts[static_cast<size_t>(i)] / sets));
  }
  p.files.Close(kWorkFile);

  p.files.Open(kWorkFile,
               RecordFile::Open(p.disk, "COMMENT", OpenMode::kRead, kCommentRecordSize));
  // The record number is the band, 1 to 12.
  std::string comment = p.files.Get(kWorkFile).Read(band);
  p.files.Close(kWorkFile);
  p.screen.Colour(st.TextColour, st.BackColour);
  p.screen.PrintAt(20, 1, comment);

  SetPrompt(p, Prompt::kAnotherSet);
  // No key is waited for here; each caller follows with ChooseKey or WaitAnyKey.
  ShowPrompt(p, 25, 1, st.TextColour, st.HighlightColour);
}

Step CycleEnd(Program& p) {
  ProgramState& st = p.st;
  // Cycle results are written only when a game file is named.
  if (!st.GameFileName.empty()) WriteCycleResults(p);
  if (st.SlotCount != 1) {
    for (int first = 1;;) {
      // With 15 slots, 1-10 is a full page at column 3 with the comparison and a key wait, and
      // 11-15 is shown at column 20 without them.
      const bool full = first + 9 <= st.SlotCount;
      const int last = full ? first + 9 : st.SlotCount;
      int total = ContractSummary(p, first, last, full ? 3 : 20);
      if (full) {
        ExpertComparison(p, total);
        WaitAnyKey(p);
      }
      if (last == st.SlotCount) break;
      first = last + 1;
    }
  }
  NormalColours(p);
  SetPrompt(p, Prompt::kSpaceOrQuit);
  ShowPrompt(p, 24, 1, st.TextColour, st.HighlightColour);
  ShowLine(p,
           "QUITTING AT THIS POINT WILL PERMIT CHANGING THE NUMBER OF "
           "DEALS/CYCLE",
           25, 1, st.TextColour);
  if (ChooseKey(p, " \x1b", 1) == " ") return p.modes.new_cycle;
  st.CurrentSlot = 1;
  // The guard leaves Slots[1] untouched when the cycle holds no slot.
  if (st.SlotCount >= 1) st.Slots[1].AuctionCells[4].clear();
  return Quit(p);
}

}  // namespace korvale
