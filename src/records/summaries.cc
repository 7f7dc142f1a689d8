/*
 * Draws the contract summary page for a run of slots, and the comparison page after a ten-deal
 * set. ContractSummary lists each slot's deal number, contract and points under SummaryHeading,
 * sums the points of slots first to last, and shows the sum with ShowTotal. ExpertComparison
 * counts that total in its ScoreBand bucket of stats.SetBandCounts. It then shows the MISCDATA
 * items beside the user's counts, and the COMMENT record whose number is the band. Both files
 * share the kWorkFile slot, which is closed before and after each use.
 */
#include "records/summaries.h"

#include <memory>
#include <optional>

#include "frame/file_roles.h"
#include "frame/number_format.h"
#include "frame/program.h"
#include "frame/prompts.h"
#include "frame/screen_services.h"
#include "platform/record_file.h"
#include "platform/text_items.h"

namespace korvale {

// Integer division keeps each five-point span in one band: 90 gives 2, 63 gives 2 + 27/5 = 7, 41
// gives 2 + 49/5 = 11.
int ScoreBand(int total) {
  if (total > 90) return 1;
  if (total <= 40) return 12;
  return 2 + (90 - total) / 5;
}

void SummaryHeading(Screen& screen, const Palette& palette, int first_deal,
                    int last_deal, int column) {
  NormalColours(screen, palette);
  screen.Clear();
  InverseColours(screen, palette);
  screen.PrintAt(1, 1, " CONTRACT SUMMARY FOR DEALS ");
  screen.PrintNumber(first_deal);
  screen.Print("TO ");
  screen.PrintNumber(last_deal);
  screen.Print(":");
  screen.PrintAt(3, column - 1, " DEAL #   FINAL CONTRACT   POINTS SCORED ");
}

void ShowTotal(Screen& screen, const Palette& palette, int row, int column,
               int total) {
  HighlightColours(screen, palette);
  screen.PrintAt(row, column, "TOTAL = ");
  InverseColours(screen, palette);
  screen.Print(" " + FormatNumber("##", total) + "  ");
}

int ContractSummary(Screen& screen, const Palette& palette,
                    const Cycle& cycle, int first,
                    int last, int column) {
  // Indices go straight into Slots with no range check, so first and last must both be valid slot
  // indices.
  auto slot = [&](int i) -> const Slot& {
    return cycle.Slots[static_cast<size_t>(i)];
  };
  SummaryHeading(screen, palette, slot(first).SlotDealNumber,
                 slot(last).SlotDealNumber, column);
  HighlightColours(screen, palette);
  screen.SetCursorVisible(false);
  int row = 4;
  for (int i = first; i <= last; ++i, ++row) {
    // Listing stops at the first slot without a contract, so row ends one below the last slot
    // listed.
    if (slot(i).SlotContract.empty()) break;
    screen.Locate(row, column);
    screen.PrintNumber(slot(i).SlotDealNumber);
    screen.PrintAt(row, column + 13, slot(i).SlotContract);
    screen.PrintAt(row, column + 30, FormatNumber("##", slot(i).SlotPoints));
  }
  int total = 0;
  // The sum covers every slot from first to last, including any that the listing above stopped
  // short of.
  for (int i = first; i <= last; ++i) total += slot(i).SlotPoints;
  ShowTotal(screen, palette, row, column + 21, total);
  return total;
}

void ExpertComparison(Console& p, Disk& disk, OpenFiles& files,
                      Statistics& stats, int total) {
  const int band = ScoreBand(total);
  // Bands run 1 to 12, so index 0 of SetBandCounts is not used here.
  ++stats.SetBandCounts[static_cast<size_t>(band)];
  int sets = 0;
  // This set was counted just above, so sets is at least 1 and the percentage division below never
  // divides by zero.
  for (int i = 1; i <= 12; ++i) sets += stats.SetBandCounts[static_cast<size_t>(i)];

  InverseColours(p);
  p.screen.PrintAt(1, 47, "     SALVORA MAGAZINE     ");
  p.screen.PrintAt(2, 47, "     `PANELQUEST'    ");
  p.screen.PrintAt(3, 47, " EXPERT SCORES (%)  YOURS   (%)");
  HighlightColours(p);

  // A missing MISCDATA or COMMENT (named at start-up) leaves its part of the
  // page empty; the set is counted and the game goes on.
  files.Close(kWorkFile);
  std::unique_ptr<File> miscdata;
  try {
    miscdata = disk.Open("MISCDATA", OpenMode::kRead);
  } catch (const RuntimeFault& fault) {
    // Only an absent file is passed over; any other fault propagates to the caller.
    if (!fault.IsAbsent()) throw;
  }
  if (miscdata) files.Open(kWorkFile, std::move(miscdata));
  std::optional<TextItemReader> experts;
  // Without a reader, the label and percentage stay empty, but the user's count and percentage are
  // still printed for each band.
  if (files.IsOpen(kWorkFile)) experts.emplace(files.Get(kWorkFile).file());
  for (int i = 1; i <= 12; ++i) {
    std::string label, percentage;
    if (experts) {
      label = experts->NextItem();
      experts->NextItem();  // the number of the experts' sets
      percentage = experts->NextItem();
    }
    const int row = 3 + i;
    p.screen.PrintAt(row, 48, label);
    p.screen.PrintAt(row, 61, percentage);
    p.screen.Locate(row, 68);
    p.screen.PrintNumber(stats.SetBandCounts[static_cast<size_t>(i)]);
    p.screen.PrintAt(row, 73,
            FormatNumber("###.#",
                         100.0 * stats.SetBandCounts[static_cast<size_t>(i)] / sets));
  }
  files.Close(kWorkFile);

  std::string comment;
  try {
    // COMMENT is read as fixed-size records, and the record number is the band (1 to 12).
    files.Open(kWorkFile, RecordFile::Open(disk, "COMMENT", OpenMode::kRead,
                                             kCommentRecordSize));
    comment = files.Get(kWorkFile).Read(band);
  } catch (const RuntimeFault& fault) {
    if (!fault.IsAbsent()) throw;
  }
  // Closes the slot whether or not the open succeeded. An absent file leaves comment empty, so row
  // 20 gets nothing.
  files.Close(kWorkFile);
  p.screen.Colour(p.palette.TextColour, p.palette.BackColour);
  p.screen.PrintAt(20, 1, comment);

  SetPrompt(p, Prompt::kAnotherSet);
  ShowPrompt(p, 25, 1, p.palette.TextColour, p.palette.HighlightColour);
}

}  // namespace korvale
