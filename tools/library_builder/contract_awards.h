#pragma once
// The contracts an auction of a deal can end in, each valued by its expected
// IMP result over layouts of the North-South cards, and its award by the
// panel's rule.
//
// Reachable final contracts:
//  - every East-West contract, level 1-7 in each strain by West or East,
//    undoubled, except those at or below the lowest level at which the
//    scripted North-South bid can be made (it is made at that player's first
//    turn, so East-West always end above it); doubled as well when the
//    scripted call is a double (North and South double nothing else);
//  - the pass-out, when the deal has no scripted call;
//  - the scripted North-South bid, undoubled and doubled, declared by the
//    scripted seat: at its level, or for a cheapest-level bid at level 1
//    when the caller deals and at levels 1 and 2 otherwise, and one level
//    higher as well when the partner raises.
//
// Value. East-West's hands are fixed; the layouts are deals of North-South's
// cards that tell the same story as the deal (layout 1 is the deal itself).
// A contract's score on a layout comes from its double-dummy tricks, except
// that a slam which makes with no trick to spare goes one down once in three
// (double-dummy declarers never misguess; real ones do). The expected IMPs of
// A against B are the mean over the layouts of the IMPs of A's score against
// B's.
//
// Best. Among the contracts a sound pair chooses with its own calls
// (undoubled contracts in no trump or in a suit where East-West hold eight
// trumps or more, the pass-out, leaving the North-South bid in or doubling
// it) the best is the one whose worst expected IMP result against any other
// is highest (the lower contract on equal terms).
//
// Award (RuleAward): with L = the expected IMPs a contract loses against the
// best, round(10 - 10 * L / 12) kept within 0 to 10, halves up; then
//  - a wild overbid scores 0: an East-West contract two or more levels above
//    the best, any slam when the best is below game, and any suit contract in
//    which East-West hold fewer than seven trumps;
//  - when the best is an East-West slam, no East-West contract below the
//    slam scores more than 6, and the game in its strain (3NT, 4 of a
//    major, 5 of a minor) by either player scores at least 2.

#include <array>
#include <optional>
#include <span>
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
  int score = 0;      // East-West's duplicate score on the deal itself
  // Expected IMPs lost against the best, in hundredths; none for a contract
  // in a strain that was not solved (a suit where East-West hold fewer than
  // seven trumps, a wild overbid whatever its tricks).
  std::optional<int> loss;
  int award = 0;      // 0 to 10 by the award rule
  bool east_west = false;  // an East-West contract
  bool plausible = false;  // a contract a sound pair could reach: every
                           // one but the wild overbids
};

// Where the best contract lies: the pass-out or a North-South contract
// (East-West defend), an East-West part-score, game or slam.
enum class ResultClass { kPassOrLow, kPartScore, kGame, kSlam };
const char* ResultClassName(ResultClass result);

struct DealAwards {
  std::vector<ScoredContract> contracts;
  std::string best;     // the contract worth 10
  int best_score = 0;   // its East-West score on the deal itself
  int layouts = 0;
  ResultClass result_class = ResultClass::kPassOrLow;
};

// Strains East-West contracts need solved: no trump, the suits where
// East-West hold seven cards or more, and the strain of a scripted
// North-South bid. Bit s for strain s.
unsigned NeededStrains(const FullDeal& deal, std::string_view scripted_call);

// Values and awards every reachable contract. `layouts` holds at least one
// table; the first is the deal's own, complete; the others need only the
// strains of NeededStrains. `scripted_call` is the 4-character DEALREC field
// (four blanks for none).
DealAwards ScoreReachableContracts(const FullDeal& deal,
                                   std::span<const DdTable> layouts,
                                   std::string_view scripted_call);

// The class of a deal whose best contract is `best`.
ResultClass ClassOfBest(std::string_view best);

// A wild overbid (scores 0 whatever it takes).
bool WildOverbid(const FullDeal& deal, std::string_view best,
                 std::string_view contract);

// The award rule for a contract that loses `loss` hundredths of an IMP on
// average against `best`.
int RuleAward(const FullDeal& deal, std::string_view best,
              std::string_view contract, std::optional<int> loss);

// East-West's trumps in a strain (0 for no trump).
int EastWestTrumps(const FullDeal& deal, int strain);

// Strain index (0 spades ... 4 no trump) of a contract strain letter, -1 if
// it is none.
int StrainOf(char letter);

// The level of game in a strain: 3 in no trump, 4 in a major, 5 in a minor.
int GameLevel(int strain);

}  // namespace korvale::libtool
