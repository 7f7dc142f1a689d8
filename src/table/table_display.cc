/*
 * Draws the fixed parts of the bidding screen for a deal. DrawDealScreen clears the screen, prints
 * the header and the deal labels, and loads the current slot's deal into CurrentDeal before
 * printing its vulnerability, number and dealer. ShowHandToCall decides from the partner seat and
 * the turn letter whether the East or the West half of a deal's holdings is shown, and passes that
 * choice to ShowHand. ShowHand prints each suit's symbol in its colour followed by the holding
 * padded to a fixed width, so a redraw at the same column covers the hand drawn before.
 */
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

// In remote play the text names the game title, the partner and the partner's seat: WEST when
// PartnerSeat is "W", EAST for any other non-empty value. Without a partner, an empty game file
// name means random mode; otherwise the game's name is shown.
std::string ModeText(const GameSettings& game) {
  if (!game.PartnerSeat.empty()) {
    const char* partner = game.PartnerSeat == "W" ? "WEST" : "EAST";
    return " REMOTE TERMINAL FILE `" + game.GameTitle + "' WITH " +
           game.PartnerName + " AS " + partner;
  }
  if (game.GameFileName.empty()) return " INDIVIDUAL RANDOM MODE";
  return "INDIVIDUAL FILE `" + game.GameName + "'";
}


}  // namespace

void DrawDealScreen(Console& p, OpenFiles& files, const GameSettings& game,
                    Cycle& cycle) {
  NormalColours(p);
  p.screen.Clear();
  InverseColours(p);
  ClearToLineEnd(p, 1, 1);
  // In remote play the header has no "CONTRACT BRIDGE BIDDING - " prefix and starts with
  // ModeText's own text.
  std::string header = game.PartnerSeat.empty() ? " CONTRACT BRIDGE BIDDING - " : "";
  header += ModeText(game) + " - " + Screen::NumberForm(cycle.SlotCount) +
            "DEALS/CYCLE:";
  p.screen.Print(header);
  p.screen.PrintAt(3, 1, " VUL:");
  p.screen.PrintAt(3, 30, " DEAL #:");
  p.screen.PrintAt(4, 1, " DLR:");
  p.screen.SetCursorVisible(false);
  HighlightColours(p);
  const int number = cycle.CurrentSlotRef().SlotDealNumber;
  // The deal is loaded after the labels are drawn and before its values are printed, because the
  // vulnerability and dealer texts are read from the freshly loaded CurrentDeal.
  LoadDeal(files, cycle, number);
  p.screen.PrintAt(3, 8, cycle.CurrentDeal.VulnerabilityText);
  p.screen.Locate(3, 38);
  p.screen.PrintNumber(number);
  p.screen.PrintAt(4, 8, cycle.CurrentDeal.DealerName);
}

void ShowHand(Console& p, const Deal& deal, int column, int first_index,
              std::string_view name) {
  InverseColours(p);
  p.screen.PrintAt(7, column - 1, " " + std::string(name) + " HAND ");
  for (int suit = 0; suit < 4; ++suit) {
    const int row = 9 + suit;
    const char symbol = kSuitSymbols[suit];
    p.screen.Colour(SuitColour(p.palette, symbol), p.palette.BackColour);
    p.screen.PrintAt(row, column, std::string{symbol, ' ', ' '});
    // Holdings are indexed from first_index, 1 for West and 5 for East, one per suit in the order
    // of kSuitSymbols. at() throws if the deal holds fewer.
    std::string holding = deal.Holdings.at(
        static_cast<std::size_t>(first_index + suit));
    // A shorter holding is padded with blanks to kHoldingWidth; a longer one prints whole.
    if (holding.size() < kHoldingWidth) holding.resize(kHoldingWidth, ' ');
    HighlightColours(p);
    p.screen.Print(holding);
  }
  p.screen.SetCursorVisible(false);
}

void ShowHandToCall(Console& p, const Deal& deal,
                    const std::string& partner_seat, int column) {
  const std::string& turn = deal.TurnLetter;
  // East is shown when the partner sits West, or, playing alone, on East's and North's turns. For
  // example, alone with TurnLetter "S", West's hand is drawn at holdings 1 to 4.
  const bool east = partner_seat == "W" ||
                    (partner_seat.empty() && (turn == "E" || turn == "N"));
  if (east) {
    ShowHand(p, deal, column, 5, "EAST");
  } else {
    ShowHand(p, deal, column, 1, "WEST");
  }
}

}  // namespace korvale
