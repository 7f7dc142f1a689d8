#pragma once
// The scripted North-South call of a deal, chosen from the North-South hands
// by a few simple rules (tried in this order):
//
//   seat  the call is made by the first North-South player to call (North
//         when West or North deals, South when East or South deals), so that
//         the call always comes before the partner's first turn; a double by
//         the North-South player who calls right after the first East-West
//         player, so that it follows an East-West call.
//   weak          6+ card suit (not clubs) and 5-10 HCP: a jump to 2 in it,
//                 "2 x" with the note Weak; 7+ cards (clubs too): 3 in it.
//   intermediate  not dealer, 6+ card suit, 11-15 HCP: 2 in it, Intermediate.
//   raise         5+ card suit, 8-15 HCP, partner 4+ cards in it and 6-10
//                 HCP: the suit at the cheapest level, the partner raises.
//   natural       5+ card suit holding two of the top five honours,
//                 9-16 HCP: the suit at the cheapest level, Natural.
//   1NT           balanced (no singleton or void, at most one doubleton),
//                 15-17 HCP: 1NT, no note.
//   double        13+ HCP, no suit longer than 4, no void, and the East-West
//                 player before the doubler holds 12+ HCP: a double, no note.
//
// The longest suit decides (the higher-ranking of equal lengths). The
// program plays the field as written: a bid that is insufficient when its
// turn comes becomes a pass, and a cheapest-level bid that would need level 3
// becomes a pass.

#include <string>

#include "library_builder/full_deal.h"

namespace korvale::libtool {

// The 4-character call field for the deal, or four blanks when no rule fits.
std::string ChooseScriptedCall(const FullDeal& deal);

// The seat that makes a non-double scripted call for a dealer, and the seat
// that makes a scripted double.
int ScriptedBidSeat(char dealer);
int ScriptedDoubleSeat(char dealer);

}  // namespace korvale::libtool
