#pragma once
// The contracts an auction of a deal can end in, each with East-West's
// duplicate score from the double-dummy tricks and its award by the rule.
//
// Reachable final contracts:
//  - every East-West contract, level 1-7 in each strain by West or East,
//    undoubled; doubled as well when the deal's scripted call is a double
//    (North and South double nothing else, and East and West can double only
//    an opponent's call);
//  - the pass-out, when the deal has no scripted call (a scripted bid is
//    always made at the scripted seat's first turn, so the deal is never
//    passed out);
//  - the scripted North-South bid, undoubled and doubled, declared by the
//    scripted seat: at its level, or at levels 1 and 2 for a cheapest-level
//    bid, and one level higher as well when the partner raises.
//
// The best result is the best East-West score among the contracts East-West
// choose with their own calls (undoubled contracts, the pass-out, leaving the
// North-South bid in or doubling it): it is worth 10 points. Every contract's
// award is AwardForLoss(best - its score), so a doubled East-West contract
// that scores more than the best also gets 10.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "library_builder/full_deal.h"

namespace korvale::libtool {

// Double-dummy tricks: [strain][declarer seat], solver order.
struct DdTable {
  std::array<std::array<int, 4>, 5> tricks{};
  bool operator==(const DdTable&) const = default;
};

struct ScoredContract {
  std::string text;   // 4-character final contract: "4S W", "2HXN", "PASS"
  int score = 0;      // East-West's duplicate score
  int award = 0;      // 0 to 10 by the award rule
  bool east_west = false;  // an East-West contract (counted in award fidelity)
};

// Where the best East-West result of a deal lies, by East-West's best score
// of their own contracts: below 110 (pass-out or very low: not even eight
// tricks in a part-score), a part-score, a game (300 or more), a slam (900
// or more).
enum class ResultClass { kPassOrLow, kPartScore, kGame, kSlam };
const char* ResultClassName(ResultClass result);

struct DealAwards {
  std::vector<ScoredContract> contracts;
  std::string best;     // the contract worth 10 (the lowest of equal bests)
  int best_score = 0;
  // The best of East-West's own undoubled contracts and the pass-out, which
  // says what the deal offers East-West to bid.
  ResultClass result_class = ResultClass::kPassOrLow;
};

// Scores every reachable contract of a deal. `scripted_call` is the
// 4-character DEALREC field (four blanks for none).
DealAwards ScoreReachableContracts(const FullDeal& deal, const DdTable& dd,
                                   std::string_view scripted_call);

// Strain index (0 spades ... 4 no trump) of a contract strain letter, -1 if
// it is none.
int StrainOf(char letter);

}  // namespace korvale::libtool
