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
// Top. The deal's top is the best contract, by expectation, among the
// candidates a sound pair reaches: the reference auction's contract and its
// alternatives when the caller names them, otherwise every contract East-West
// choose soundly with their own calls (undoubled, in no trump or an
// eight-card fit; the pass-out when neither hand would open; defending or
// doubling the North-South bid). "Best" is the highest worst expected IMP
// result against the other candidates; on equal terms the earlier
// candidate. A candidate that needs perfect knowledge is never the top:
//  - a grand slam that fails on any layout (it needs a finesse);
//  - a doubled North-South contract unless the East-West hand behind the
//    bidder holds trump length and values for a penalty double: four
//    trumps with two of the top three honours or three of the top five, and
//    10 HCP (otherwise the double is a take-out double left in on a poor
//    trump holding);
//  - an undoubled North-South contract when that hand holds those trumps
//    and an opening hand (a trap pass: it would double).
//
// Award (RuleAward), graded as an expert panel grades a contract's expected
// IMP loss L against the top, after a soundness handicap is added to L:
//    L <= 0.25: 10;  <= 0.6: 9;  <= 1: 8;  <= 1.67: 7;  <= 2.33: 6;  <= 3: 5;
//    <= 4: 4;  <= 5: 3;  <= 6: 2;  <= 9: 1;  beyond: 0.
// Handicaps (so that on equal expectation the sounder contract scores more):
// one IMP for an East-West suit contract on a fit of seven cards or fewer,
// one IMP for a grand slam that fails on any layout, 0.6 IMP for an
// East-West part-score when the top is a game or a slam, and 3 IMPs for an
// East-West slam when the top lies below game (North-South would double
// it: its undoubled tricks understate the cost). Then:
//  - the pass-out scores at most 2 when West or East holds an opening hand
//    and a sound East-West contract has a plus expected score;
//  - when the top is an East-West slam, the game in its strain keeps 2.
// No rule zeroes a contract for its level. A contract whose strain was not
// solved (a suit where East-West hold six cards or fewer) scores 0.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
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
  // Expected IMPs lost against the top, in hundredths; none for a contract
  // in a strain that was not solved (a suit where East-West hold fewer than
  // seven trumps).
  std::optional<int> loss;
  int award = 0;      // 0 to 10 by the award rule
  bool east_west = false;  // an East-West contract
  bool plausible = false;  // valued over the layouts: its strain was solved
  int makes = 0;           // percent of the layouts on which declarer makes it
  int expected_score = 0;  // East-West's mean score over the layouts
};

// Where the best contract lies: the pass-out or a North-South contract
// (East-West defend), an East-West part-score, game or slam.
enum class ResultClass { kPassOrLow, kPartScore, kGame, kSlam };
const char* ResultClassName(ResultClass result);

struct DealAwards {
  std::vector<ScoredContract> contracts;
  std::string best;     // the top, worth 10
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
// (four blanks for none). `top_candidates` are the contracts a sound auction
// reaches (4-character texts, best guess first); empty, or none of them
// reachable and sound, means every sound choice of East-West's own.
DealAwards ScoreReachableContracts(const FullDeal& deal,
                                   std::span<const DdTable> layouts,
                                   std::string_view scripted_call,
                                   std::span<const std::string> top_candidates = {});

// The class of a deal whose top is `best`.
ResultClass ClassOfBest(std::string_view best);

// What the award of one contract depends on besides its own loss.
struct AwardContext {
  std::string top;
  // A sound East-West contract (undoubled, no trump or an eight-card fit)
  // has a plus expected score.
  bool plus_available = false;
};

// Whether a sound contract among these (text, East-West's mean score) has a
// plus expected score.
bool PlusScoreAvailable(const FullDeal& deal,
                        std::span<const std::pair<std::string, int>> expected_scores);

// The panel's points for an expected loss in hundredths of an IMP, before
// any handicap.
int GradeLoss(int loss);

// The soundness handicap of a contract, in hundredths of an IMP.
int SoundnessHandicap(const FullDeal& deal, std::string_view top,
                      std::string_view contract, int makes);

// The award rule for a contract that loses `loss` hundredths of an IMP on
// average against the top and makes on `makes` percent of the layouts.
int RuleAward(const FullDeal& deal, const AwardContext& context,
              std::string_view contract, std::optional<int> loss, int makes);

// A contract no sound auction reaches as its top (see above). `makes` as
// in ScoredContract.
bool NeedsPerfectKnowledge(const FullDeal& deal, std::string_view contract, int makes);

// West or East holds an opening hand.
bool EastWestCanOpen(const FullDeal& deal);

// East-West's trumps in a strain (0 for no trump).
int EastWestTrumps(const FullDeal& deal, int strain);

// Strain index (0 spades ... 4 no trump) of a contract strain letter, -1 if
// it is none.
int StrainOf(char letter);

// The level of game in a strain: 3 in no trump, 4 in a major, 5 in a minor.
int GameLevel(int strain);

}  // namespace korvale::libtool
