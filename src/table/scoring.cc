/*
 * Scores the current slot's finished contract. It reads the deal's award record, looks the
 * contract up in it, and draws the awards panel and the final contract and award lines. It then
 * counts the award in a histogram and adds half the filled auction cells to the bid count before
 * routing to the after-deal step. The lookup and the panel both see "PASS" before it is renamed
 * "Pass Out" for display.
 */
#include "table/scoring.h"

#include "frame/keys.h"
#include "frame/open_files.h"
#include "frame/program.h"
#include "frame/screen_services.h"
#include "table/award_lookup.h"

namespace korvale {

namespace {

AwardTable ReadAwards(OpenFiles& files, int deal) {
  // A deal beyond the awards file, or no awards file, reads as NUL entries
  // and so scores 0.
  if (deal < 1 || !files.IsOpen(kAwardsFile)) return ParseAwardRecord("");
  return ParseAwardRecord(files.Get(kAwardsFile).Read(deal));
}

std::string PointCharacters(const std::string& entry) {
  // Characters 5 and 6 of an entry form its points column. A shorter entry shows two blanks, and
  // NUL characters from a padded record print as blanks.
  std::string points = entry.size() >= 6 ? entry.substr(4, 2) : "  ";
  for (char& c : points) {
    if (c == '\0') c = ' ';
  }
  return points;
}

void ShowPanel(Console& p, const AwardTable& table, int points) {
  Screen& s = p.screen;
  InverseColours(p);
  s.Locate(3, 54);
  s.Print(" CONTRACT AWARDS ");
  HighlightColours(p);
  for (int k = 1; k <= kAwardEntryCount; ++k) {
    const std::string& entry = table[static_cast<size_t>(k - 1)];
    std::string label = AwardLabel(entry);
    // Only the first entry's label goes through MarkTopAward, given the contract's points and that
    // entry's own points.
    if (k == 1) label = MarkTopAward(label, points, AwardPoints(entry));
    s.Locate(3 + k, 57);
    s.Print(label + PointCharacters(entry));
  }
}

}  // namespace

Step ScoreContract(Program& p) {
  ProgramState& st = p.st;
  Slot& slot = st.cycle.CurrentSlotRef();
  AwardTable table = ReadAwards(p.files, slot.SlotDealNumber);
  slot.SlotPoints = LookupAward(slot.SlotContract, table);
  ShowPanel(p, table, slot.SlotPoints);
  if (slot.SlotContract == "PASS") slot.SlotContract = "Pass Out";

  Screen& s = p.screen;
  p.screen.Colour(p.palette.TextColour, p.palette.BackColour);
  s.Locate(15, 53);
  s.Print("FINAL CONTRACT = ");
  HighlightColours(p);
  s.Print(slot.SlotContract);
  p.screen.Colour(p.palette.TextColour, p.palette.BackColour);
  s.Locate(16, 53);
  s.Print("CONTRACT AWARD =");
  HighlightColours(p);
  s.PrintNumber(slot.SlotPoints);

  // Only awards from 0 to 12 index the histogram; any other value leaves it unchanged.
  if (slot.SlotPoints >= 0 && slot.SlotPoints <= 12) {
    ++st.stats.PointsHistogram[static_cast<size_t>(slot.SlotPoints)];
  }
  int filled = 0;
  for (int cell = 1; cell < kAuctionCells; ++cell) {
    if (!TrimRight(slot.AuctionCells[static_cast<size_t>(cell)]).empty()) ++filled;
  }
  // Each non-blank cell counts as half a bid, so 9 filled cells add 4.5.
  st.stats.BidCount += static_cast<float>(filled) / 2.0f;
  return p.routes[Route::kAfterDeal];
}

}  // namespace korvale
