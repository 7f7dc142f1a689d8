#pragma once
// Entry of one East or West call at the keyboard, straight into its auction
// cell, with the legality rules applied while the call is composed.
//
// Calls are made with the function keys (F1-F5 a bid in clubs, diamonds,
// hearts, spades, no trump at the cheapest sufficient level, raised by one
// for each F9 pressed before; F6 pass, F7 double, F8 redouble) or typed (a
// level digit then a strain letter; P, D, R), and confirmed with Enter.
// Esc or F10 cancel what is in the cell; Alt+S leaves the game.
//
// Refusals beep and leave the entry as it was, except that an insufficient
// typed bid, and Enter after a lone level digit, empty the cell. A strain
// function key after a typed level digit completes the bid at that level
// when it is sufficient; an insufficient one beeps and the digit stays, so
// the user can choose another strain or cancel. Scan code 114 (Ctrl+PrtSc),
// which the strain filter lets through, means nothing here and beeps like
// any other key that is not a call key.

#include <string_view>

#include "frame/program_state.h"
#include "frame/run_loop.h"

namespace korvale {

class Console;
class Program;

// Row 25 of the bidding screen: the call keys and what they do.
void ShowBidKeys(Console& p);

// "Bids Made =" at row 3, column 55 with the session's calls after it.
void ShowBidsMade(Console& p, int bids_made);

enum class SufficiencyMode {
  kFunctionKey,       // the caller raises the level of an insufficient bid
  kTyped,             // the caller refuses an insufficient bid
  kScripted,          // an insufficient bid becomes "Pass" + its seat letter
  kScriptedCheapest,  // nothing is changed; the caller reads the result
};

// Compares the bid in `cell` of the slot with the most recent earlier bid
// and returns whether it is sufficient; in scripted mode an insufficient bid
// is turned into a pass by its seat.
bool CheckSufficient(Slot& slot, int cell, SufficiencyMode mode);

// Obtains a call for `seat` ('W' or 'E') in `cell` of `slot`, whose text is
// shown at (row, column). Returns when Enter is struck: the cell then holds
// a complete call, or is empty (the caller beeps and asks again). Alt+S
// throws Transfer{on_quit, QuitBy::kUser}, the cell emptied. The keyboard
// is put in Num Lock with all else off; "Bids Made" shows `bids_made`.
void EnterCall(Console& p, Slot& slot, int cell, char seat, int row,
               int column, int bids_made, Step on_quit);

}  // namespace korvale
