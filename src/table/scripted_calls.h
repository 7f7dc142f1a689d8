#pragma once
// North and South, the opponents: they pass throughout, except that a deal
// may script one call for one of them (a bid at a given or the cheapest
// level, or a double; a bid may carry a note on its kind) and a single raise
// of that bid by its partner.
//
// The decoded scripted call is CurrentDeal's; the per-slot flags say how far
// it has come: ScriptedBusy once the scripted seat has acted, ScriptedPending
// from the scripted call until the partner's raise turn has been taken.
//
// Choices where the scripted data gives no sensible call:
// - a raise turn after a scripted call that ended as a pass or a double
//   passes;
// - a scripted double is a plain double, whatever its kind character, and
//   waits for something to double: until East-West have a bid that the
//   laws let the seat double, the seat passes and the double stays to come;
// - a level or strain outside the known values makes the seat pass;
// - while a noted scripted call is still to come, its seat's partner passes
//   (it does not wait for it).

#include "frame/program_state.h"

namespace korvale {

// The scripted seat's turn, also used for a North or South dealer's first
// call: `seat` ('N' or 'S') calls in `cell`. Any other seat, or a deal with
// no scripted call, passes and leaves both flags 0.
void ScriptedCallTurn(const Deal& deal, Slot& slot, int cell, char seat);

// The raise turn of the scripted seat's partner: one level above the
// partner's bid in its strain when that beats the right-hand opponent's
// call, else a pass. Clears ScriptedRaise and ScriptedPending.
void ScriptedRaiseTurn(Deal& deal, Slot& slot, int cell, char seat);

// Fills a North or South cell: the raise turn when it is due, else the
// scripted call when it is due, else the automatic pass.
void MakeNorthSouthCall(Deal& deal, Slot& slot, int cell, char seat);

}  // namespace korvale
