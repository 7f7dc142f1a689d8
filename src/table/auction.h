#pragma once
// The auction of the current slot on the bidding table: the grid, the walk
// over the calls already made, the next calls (East and West from the
// keyboard or the remote partner, North and South by the program), the end
// of the auction and the closing display.
//
// Grid: header " WEST   NORTH   EAST   SOUTH " at row 14, column 5; the call of
// cell 4 x row + seat at row 15 + row and column 6 (West), 13 (North), 21
// (East) or 28 (South), without its seat letter. A scripted call with a note
// shows " * " and the kind of the call at row 5, column 15.
//
// Playing alone, a visit ends after every North or South call that does not
// end the auction, so that the user makes one call per visit and the deals
// of a cycle are bid side by side. The walk re-shows the calls made on every
// visit and stops at the first empty cell; all its state is the slot's.
//
// While the walk is on a cell, InAuction, AuctionRound and AuctionSeat name
// it; they are cleared when the walk returns its next step, and left set
// when Alt+S (or the partner's "QUIT") transfers to Route::kQuitGame, which
// empties that cell.

#include <string>
#include <string_view>

#include "frame/run_loop.h"
#include "table/contract.h"

namespace korvale {

class Program;
struct AuctionCursor;
struct Cycle;

// Whether the auction cell under the cursor already holds a complete call;
// outside an auction there is no such cell and the answer is no.
bool CellHoldsCall(const AuctionCursor& auction, const Cycle& cycle);

// The item the partner sends, in place of a call, to end the game.
inline constexpr std::string_view kQuitItem = "QUIT";

// The calls of a remote game cross the link through this; the remote layer
// implements it and enters the auction with PlayRemoteAuction.
class CallExchange {
 public:
  virtual ~CallExchange() = default;
  // The partner's next call for `cell` of `cells`, empty items skipped;
  // kQuitItem when the partner has ended the game.
  virtual std::string ReceiveCall(const AuctionCellArray& cells, int cell,
                                  char partner_seat) = 0;
  virtual void SendCall(std::string_view call) = 0;
};

// The auction of the current slot, played alone, after DrawDealScreen.
// Returns the step of Route::kNextSlotAdvance after a North or South call
// that does not end the auction, or that of Route::kScoreContract with
// SlotContract set once the auction is over. Alt+S transfers to
// Route::kQuitGame.
Step PlayAuction(Program& p);

// The same in a remote game: the whole auction in one visit, the partner's
// calls received and the local ones sent through `link`.
Step PlayRemoteAuction(Program& p, CallExchange& link);

// Draws the current slot's deal and plays its auction alone.
Step PlaySlot(Program& p);
inline constexpr Step kPlaySlot{"PlaySlot", PlaySlot};

}  // namespace korvale
