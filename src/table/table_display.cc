#include "table/table_display.h"

#include <string>

#include "frame/program.h"
#include "frame/screen_services.h"
#include "library/deal_files.h"

namespace korvale {
namespace {

// The longest holding: thirteen cards with the ten written "10". A hand
// drawn later at the same column overwrites this many cells, so nothing of
// a longer holding stays behind.
constexpr std::size_t kHoldingWidth = 14;

constexpr char kSuitSymbols[4] = {6, 3, 4, 5};  // spades, hearts, diamonds, clubs

std::string ModeText(const ProgramState& st) {
  if (!st.PartnerSeat.empty()) {
    const char* partner = st.PartnerSeat == "W" ? "WEST" : "EAST";
    return " REMOTE TERMINAL FILE `" + st.GameTitle + "' WITH " +
           st.PartnerName + " AS " + partner;
  }
  if (st.GameFileName.empty()) return " INDIVIDUAL RANDOM MODE";
  return "INDIVIDUAL FILE `" + st.GameName + "'";
}


}  // namespace

void DrawDealScreen(Program& p) {
  ProgramState& st = p.st;
  NormalColours(p);
  p.screen.Clear();
  InverseColours(p);
  ClearToLineEnd(p, 1, 1);
  std::string header = st.PartnerSeat.empty() ? " CONTRACT BRIDGE BIDDING - " : "";
  header += ModeText(st) + " - " + Screen::NumberForm(st.SlotCount) +
            "DEALS/CYCLE:";
  p.screen.Print(header);
  p.screen.PrintAt(3, 1, " VUL:");
  p.screen.PrintAt(3, 30, " DEAL #:");
  p.screen.PrintAt(4, 1, " DLR:");
  p.screen.SetCursorVisible(false);
  HighlightColours(p);
  const int number = st.CurrentSlotRef().SlotDealNumber;
  LoadDeal(p, number);
  p.screen.PrintAt(3, 8, st.CurrentDeal.VulnerabilityText);
  p.screen.Locate(3, 38);
  p.screen.PrintNumber(number);
  p.screen.PrintAt(4, 8, st.CurrentDeal.DealerName);
}

void ShowHand(Program& p, int column, int first_index, std::string_view name) {
  const ProgramState& st = p.st;
  InverseColours(p);
  p.screen.PrintAt(7, column - 1, " " + std::string(name) + " HAND ");
  for (int suit = 0; suit < 4; ++suit) {
    const int row = 9 + suit;
    const char symbol = kSuitSymbols[suit];
    p.screen.Colour(SuitColour(p, symbol), st.BackColour);
    p.screen.PrintAt(row, column, std::string{symbol, ' ', ' '});
    std::string holding = st.CurrentDeal.Holdings.at(
        static_cast<std::size_t>(first_index + suit));
    if (holding.size() < kHoldingWidth) holding.resize(kHoldingWidth, ' ');
    HighlightColours(p);
    p.screen.Print(holding);
  }
  p.screen.SetCursorVisible(false);
}

void ShowHandToCall(Program& p, int column) {
  const ProgramState& st = p.st;
  const std::string& turn = st.CurrentDeal.TurnLetter;
  const bool east = st.PartnerSeat == "W" ||
                    (st.PartnerSeat.empty() && (turn == "E" || turn == "N"));
  if (east) {
    ShowHand(p, column, 5, "EAST");
  } else {
    ShowHand(p, column, 1, "WEST");
  }
}

}  // namespace korvale
