#pragma once
// The scripted North-South call of a deal, chosen from the North-South hands
// by the rules a sound pair plays (tried in this order):
//
//   seat  the call is made by the first North-South player to call (North
//         when West or North deals, South when East or South deals), so that
//         the call always comes before the partner's first turn; a double by
//         the North-South player who calls right after the first East-West
//         player, so that it follows an East-West call.
//   weak          a sound weak two or pre-empt (SoundPreempt: a good suit,
//                 5-10 HCP or 7-10 vulnerable, neither an opening hand nor
//                 a 6-5): a six-card suit (not clubs) 2 of it, note Weak;
//                 a seven-card suit or longer (clubs too) 3 of it.
//   intermediate  not the dealer, a good six-card suit or longer, 11-15
//                 HCP: 2 of it, note Intermediate.
//   1NT           balanced (no singleton or void, at most one doubleton),
//                 15-17 HCP, and a stopper in the suit East-West opened:
//                 1NT, no note.
//   raise         opening strength (12+ HCP or the rule of 20), a five-card
//                 suit, at most 16 HCP, partner four cards in it and 6-10
//                 HCP: the suit at the cheapest level, the partner raises.
//   natural       opening strength and a five-card suit: the suit at the
//                 cheapest level, note Natural; when the caller is not the
//                 dealer the call may be an overcall, so the suit needs two
//                 of the top five honours and the hand at most 16 HCP.
//   minor         the dealer with opening strength and no five-card suit:
//                 the longer minor (diamonds with 4-4, clubs with 3-3) at
//                 the one level, no note.
//   double        the East-West player before the doubler has opening
//                 strength; the doubler has 12+ HCP, at most two cards in
//                 the suit that player would open, three or more in each
//                 other suit and no five-card major with two of its top five
//                 honours (he would overcall it); and his partner would pass
//                 the double whatever comes next: he holds five or more of
//                 the opener's suit with three of its top five honours (a
//                 penalty pass), or he has at most 7 HCP and no five-card
//                 suit while the opener's partner has 6+ HCP to bid over
//                 the double. A take-out double, no note.
//
// None of the bids names the suit the East-West player before the caller
// opens (a one-level suit, or a sound weak two or pre-empt): a hand whose
// longest suit is that one makes no bid.
// The longest suit decides (the higher-ranking of equal lengths). The
// partner of the caller passes throughout (unless the call is a raise), so
// a deal with a call needs a partner who would: at most 7 HCP, no sound
// weak two or pre-empt of his own, and fewer than four cards in the suit
// called. A deal without a call needs two North-South hands of which neither
// would open (opening strength, or a sound weak two or pre-empt). The program plays the
// call as written: a bid that is insufficient when its turn comes becomes a
// pass, and a cheapest-level bid that would need level 3 becomes a pass.

#include <string>
#include <string_view>

#include "library_builder/full_deal.h"

namespace korvale::libtool {

// The 4-character call field for the deal, or four blanks when no rule fits.
std::string ChooseScriptedCall(const FullDeal& deal);

// Whether the North-South hands of `deal` tell the story of `call` (four
// blanks: silence): the rules above give that call and the caller's partner
// would pass throughout, or, for silence, neither hand would open.
bool NorthSouthAgree(const FullDeal& deal, std::string_view call);

// The seat that makes a non-double scripted call for a dealer, and the seat
// that makes a scripted double.
int ScriptedBidSeat(char dealer);
int ScriptedDoubleSeat(char dealer);

}  // namespace korvale::libtool
