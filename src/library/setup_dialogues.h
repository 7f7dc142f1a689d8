#pragma once
// The dialogues that set the parameters of a deal cycle: deals per cycle
// (with the record-of-mistakes question) and the starting deal.

#include "frame/console.h"
#include "frame/program_state.h"

namespace korvale {

class Program;

// Row 21: deals per cycle, 1 to 500 (empty or 0 gives 10, more than 500
// gives 500). With `ask_mistakes`, asks on row 22 whether bidding mistakes
// are to be recorded. Re-creates the per-slot tables.
// With `may_leave` (the set-up of a new game), Escape on the empty field or
// at the mistakes question leaves the dialogue with nothing changed and the
// result is false.
bool DealsPerCycleDialogue(Console& p, GameSettings& game, Cycle& cycle,
                           bool may_leave, bool ask_mistakes);

// Row 23: the starting deal, 1 to DealCount (empty or 0 gives 1; a deal
// beyond the library is refused until a valid one is typed). With
// `may_leave`, Escape on the empty field leaves it and the result is false.
bool StartingDealDialogue(Console& p, GameSettings& game, Cycle& cycle,
                          bool may_leave);

}  // namespace korvale
