#pragma once
// The fixed part of the bidding screen: the header line, the deal facts and
// the display of one East-West hand.
//
//   row 1        header line naming the game mode (inverse)
//   rows 3, 4    " VUL:", " DEAL #:", " DLR:" (inverse) and their values
//   row 7        hand title at the hand column - 1 (inverse)
//   rows 9-12    spades, hearts, diamonds, clubs at the hand column: the
//                suit symbol in its colour, two blanks, the holding in
//                HighlightColour
//
// The hand column is 16 while the auction runs; the closing display shows
// West at 8 and East at 24.

#include <string_view>

namespace korvale {

class Console;
class OpenFiles;
class Program;
struct Cycle;
struct Deal;
struct GameSettings;

inline constexpr int kAuctionHandColumn = 16;

// Clears the screen, draws the header and the deal facts, and loads the deal
// of CurrentSlot into CurrentDeal. Colours are left at HighlightColour on
// BackColour.
void DrawDealScreen(Console& p, OpenFiles& files, const GameSettings& game,
                    Cycle& cycle);

// Draws the hand of the deal's holdings first_index..first_index + 3 (1
// West, 5 East) titled " <name> HAND " at `column`, replacing whatever hand
// was there. The cursor is left hidden.
void ShowHand(Console& p, const Deal& deal, int column, int first_index,
              std::string_view name);

// Draws the hand of the East-West player to call: in remote play always the
// local player's; playing alone East's on East's and North's turn, West's
// on West's and South's. `partner_seat` is empty playing alone.
void ShowHandToCall(Console& p, const Deal& deal,
                    const std::string& partner_seat, int column);

}  // namespace korvale
