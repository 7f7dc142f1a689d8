#pragma once
// The dialogues that set the parameters of a deal cycle: deals per cycle
// (with the record-of-mistakes question) and the starting deal.

namespace korvale {

class Program;

// Row 21: deals per cycle, 1 to 500 (empty or 0 gives 10, more than 500
// gives 500). Unless opened from the menu, asks on row 22 whether bidding
// mistakes are to be recorded. Re-creates the per-slot tables.
// With `may_leave` (the set-up of a new game), Escape on the empty field or
// at the mistakes question leaves the dialogue with nothing changed and the
// result is false.
bool DealsPerCycleDialogue(Program& p, bool may_leave);
inline void DealsPerCycleDialogue(Program& p) { DealsPerCycleDialogue(p, false); }

// Row 23: the starting deal, 1 to DealCount (empty or 0 gives 1; a deal
// beyond the library is refused until a valid one is typed). With
// `may_leave`, Escape on the empty field leaves it and the result is false.
bool StartingDealDialogue(Program& p, bool may_leave);
inline void StartingDealDialogue(Program& p) { StartingDealDialogue(p, false); }

}  // namespace korvale
