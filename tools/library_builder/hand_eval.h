#pragma once
// How a bridge player sizes up one hand: high-card points, shape, the rule
// of 20, and whether the hand would open the bidding at all.

#include "library_builder/full_deal.h"

namespace korvale::libtool {

struct HandEval {
  int hcp = 0;
  int lengths[4] = {0, 0, 0, 0};  // spades, hearts, diamonds, clubs
  int longest = 0;   // suit of the longest suit (the higher of equal ones)
  int length = 0;    // its length
  int second = 0;    // length of the second-longest suit
  int shortest = 13;
  int doubletons = 0;
  // Per suit, the top five honours held: bit 4 the ace down to bit 0 the ten.
  int honours[4] = {0, 0, 0, 0};
};

HandEval Evaluate(const FullDeal& deal, int seat);

// No singleton or void, at most one doubleton.
bool Balanced(const HandEval& hand);

// Points plus the lengths of the two longest suits reach 20.
bool RuleOf20(const HandEval& hand);

// 12+ HCP or the rule of 20: the strength for a one-level opening.
bool OpeningStrength(const HandEval& hand);

// A suit fit to pre-empt or overcall in at the two level or higher: two of
// the top three honours, or three of the top five. Vulnerable, three of the
// top five must include the ace or the king.
bool GoodSuit(const HandEval& hand, int suit, bool vulnerable);

// A sound weak two (six cards, not clubs) or pre-empt (seven or more): a good
// suit, 5-10 HCP (7-10 vulnerable), and neither an opening hand nor a
// second suit of five cards.
bool SoundPreempt(const HandEval& hand, bool vulnerable);

// Any player would open this hand: opening strength or a sound pre-empt.
bool WouldOpen(const HandEval& hand, bool vulnerable);

// The suit holds a stopper for no trump: the ace, K-x, Q-x-x or J-x-x-x.
bool Stopper(const HandEval& hand, int suit);

// The suit the hand opens at the one level: the longest suit when it has
// five cards or more, otherwise the longer minor (diamonds with 4-4, clubs
// with 3-3).
int OpeningSuit(const HandEval& hand);

// Cards among the top five honours (A K Q J T) of a suit.
int TopHonours(const FullDeal& deal, int seat, int suit);

}  // namespace korvale::libtool
