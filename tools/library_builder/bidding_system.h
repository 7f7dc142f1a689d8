#pragma once
// The parsed rules of a system file (see data/system.txt for the language).
// A rule is: the auction so far (a pattern), the call, the conditions on the
// bidder's hand and on what partner has shown, and the call's meaning.

#include <string>
#include <vector>

#include "library_builder/ew_bidder.h"

namespace korvale::libtool {

// Suit variables of the rule language. Different variables of one rule
// stand for different suits; kTrumps is the suit the partnership has
// agreed (bid by both), never chosen freely.
enum SuitVariable { kVarMajor, kVarMinor, kVarX, kVarY, kVarZ, kVarTrumps, kVarCount };

// A suit in a rule: a fixed suit (0 spades .. 3 clubs), a variable, or the
// major that a variable's major is not ("OM").
struct SuitRef {
  int suit = -1;       // fixed suit, or -1
  int variable = -1;   // SuitVariable, or -1
  bool other = false;  // the other major of `variable`
};

// A call in a pattern or the call of a rule. Strain 4 is no trump.
struct CallShape {
  enum Kind { kPass, kDouble, kRedouble, kBid, kAnyCall, kAnyBid, kAnyCalls };
  Kind kind = kPass;
  int level = 0;
  bool no_trump = false;
  SuitRef suit;          // for a suit bid
  bool theirs = false;   // an opponent's call, written in parentheses
};

// A number range; `values` (bit n for n) when the rule lists alternatives
// such as "1/4".
struct NumberRange {
  int low = 0;
  int high = 99;
  unsigned values = 0;
  bool Holds(int n) const {
    return values ? n >= 0 && n < 32 && ((values >> n) & 1u) : n >= low && n <= high;
  }
};

struct Term {
  enum Kind { kHcp, kLength, kBalanced, kStopper, kTop3, kTop5, kKeycards,
              kQueen, kLongest, kLonger, kLongerOrEqual, kRanksBelow, kVulnerable, kRuleOf20 };
  enum Whose { kMine, kOurs, kPartners };
  Kind kind = kHcp;
  Whose whose = kMine;
  bool negated = false;
  SuitRef suit;
  SuitRef other;  // the second suit of a comparison
  NumberRange range;
};

// Terms joined by "or"; a rule's conditions are clauses that must all hold.
using Clause = std::vector<Term>;

struct Rule {
  int line = 0;
  std::vector<CallShape> auction;
  CallShape call;
  std::vector<Clause> conditions;
  std::string meaning;
  unsigned variables = 0;  // bit v: variable v appears in the rule
  bool open_ended = false; // the auction pattern has "..."
};

struct BiddingSystem::Rules {
  std::vector<Rule> list;
};

}  // namespace korvale::libtool
