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
};

HandEval Evaluate(const FullDeal& deal, int seat);

// No singleton or void, at most one doubleton.
bool Balanced(const HandEval& hand);

// Points plus the lengths of the two longest suits reach 20.
bool RuleOf20(const HandEval& hand);

// 12+ HCP or the rule of 20: the strength for a one-level opening.
bool OpeningStrength(const HandEval& hand);

// A weak two (six cards, not clubs) or a pre-empt (seven or more cards) in
// the 5-10 HCP range.
bool PreemptShape(const HandEval& hand);

// Any player would open this hand: opening strength or a pre-empt.
bool WouldOpen(const HandEval& hand);

// The suit the hand opens at the one level: the longest suit when it has
// five cards or more, otherwise the longer minor (diamonds with 4-4, clubs
// with 3-3).
int OpeningSuit(const HandEval& hand);

// Cards among the top five honours (A K Q J T) of a suit.
int TopHonours(const FullDeal& deal, int seat, int suit);

}  // namespace korvale::libtool
