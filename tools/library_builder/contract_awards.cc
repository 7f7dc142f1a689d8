/*
 * Scores the contracts East-West can reach on a deal, over a set of double-dummy layouts, and
 * grades each one. ScoreReachableContracts builds the contracts from the scripted North-South
 * call, solves the needed strains, and picks the top contract by maximin over expected IMPs. It
 * then measures every other contract's IMP loss against that top. GradeLoss, SoundnessHandicap and
 * RuleAward turn each loss into an award. Contracts travel as four characters (level, strain
 * letter, 'X' or space, declarer letter) or as "PASS".
 */
#include "library_builder/contract_awards.h"

#include <algorithm>
#include <climits>

#include "library_builder/duplicate_score.h"
#include "library_builder/hand_eval.h"

namespace korvale::libtool {
namespace {

// One contract to be scored. `east_west` says which side declares, and so the sign of the score.
struct Spec {
  int level = 0;  // 0 for the pass-out
  int strain = 0;
  bool doubled = false;
  int declarer = kWest;
  bool east_west = false;
  bool own_choice = false;  // a contract East-West choose with their own calls
};

// For example, four hearts undoubled by West gives "4H W". Level 0 gives "PASS".
std::string ContractText(const Spec& c) {
  if (c.level == 0) return "PASS";
  return {static_cast<char>('0' + c.level), StrainLetter(c.strain),
          c.doubled ? 'X' : ' ', SeatLetter(c.declarer)};
}

// Ranks (level, strain) in bidding order.
int Rank(int level, int strain) {
  // Maps suit indices 0..3 (spades..clubs) and 4 (no trump) to bidding order. So 1C is 5, 1S is 8,
  // 1NT is 9 and 2C is 10.
  static const int kOrder[] = {3, 2, 1, 0, 4};  // C < D < H < S < NT
  return level * 5 + kOrder[strain];
}

int LevelOf(std::string_view contract) {
  // "PASS" and North-South text give 0, because the first character is not a digit.
  return contract[0] >= '1' && contract[0] <= '7' ? contract[0] - '0' : 0;
}

bool EastWestContract(std::string_view contract) {
  return contract.size() == 4 && (contract[3] == 'W' || contract[3] == 'E');
}

// East-West's score of a contract on one lie of the cards.
int EastWestScore(const FullDeal& deal, const DdTable& dd, const Spec& c) {
  // The score is counted from declarer's side, so a North-South contract's score is negated. A
  // pass-out scores 0.
  if (c.level == 0) return 0;
  const int score = DuplicateScore(c.level, c.strain, c.doubled ? 1 : 0,
                                   Vulnerable(deal.vulnerability, c.east_west),
                                   dd.tricks[c.strain][c.declarer]);
  return c.east_west ? score : -score;
}

// A contract's possible scores on one layout, weights in thirds.
struct Outcomes {
  int score[2] = {0, 0};
  // By default there is one certain outcome, weight 3 of 3.
  int weight[2] = {3, 0};
};

Outcomes OutcomesOf(const FullDeal& deal, const DdTable& dd, const Spec& c) {
  Outcomes o;
  o.score[0] = EastWestScore(deal, dd, c);
  // An East-West slam that makes exactly on this layout is counted as making two times in three
  // and going one down once. For example, 6S by West with 12 tricks.
  if (c.east_west && c.level >= 6 && dd.tricks[c.strain][c.declarer] == c.level + 6) {
    // One guess in three goes wrong: one down.
    DdTable short_one = dd;
    --short_one.tricks[c.strain][c.declarer];
    o.score[1] = EastWestScore(deal, short_one, c);
    o.weight[0] = 2;
    o.weight[1] = 1;
  }
  return o;
}

int SignedImps(int difference) {
  return difference < 0 ? -Imps(-difference) : Imps(difference);
}

// Rounds num / den (den > 0) to the nearest whole number, halves away from 0.
long RoundDiv(long num, long den) {
  // For example, 7/2 gives 4 and -7/2 gives -4.
  return num >= 0 ? (num + den / 2) / den : -((-num + den / 2) / den);
}

}  // namespace

// Game is 3NT, four of a major (strains 0 and 1) and five of a minor.
int GameLevel(int strain) { return strain == kNoTrump ? 3 : (strain <= 1 ? 4 : 5); }

const char* ResultClassName(ResultClass result) {
  switch (result) {
    case ResultClass::kPassOrLow: return "pass-out or defence";
    case ResultClass::kPartScore: return "part-score";
    case ResultClass::kGame: return "game";
    case ResultClass::kSlam: return "slam";
  }
  return "";
}

int StrainOf(char letter) {
  switch (letter) {
    case 'S': return 0;
    case 'H': return 1;
    case 'D': return 2;
    case 'C': return 3;
    case 'N': return kNoTrump;
    default: return -1;
  }
}

int EastWestTrumps(const FullDeal& deal, int strain) {
  // No trump or an invalid strain has no trump length, so it counts 0.
  if (strain < 0 || strain >= kNoTrump) return 0;
  return Length(deal, kWest, strain) + Length(deal, kEast, strain);
}

unsigned NeededStrains(const FullDeal& deal, std::string_view call) {
  // No trump is always solved. Suits are solved when East-West hold 7 or more cards, as is the
  // strain in the third character of a scripted call. Contracts in other strains are left
  // unscored.
  unsigned strains = 1u << kNoTrump;
  for (int suit = 0; suit < 4; ++suit) {
    if (EastWestTrumps(deal, suit) >= 7) strains |= 1u << suit;
  }
  if (call.size() == 4 && call != "    " && StrainOf(call[2]) >= 0) {
    strains |= 1u << StrainOf(call[2]);
  }
  return strains;
}

ResultClass ClassOfBest(std::string_view best) {
  // Pass-outs and North-South contracts fall in kPassOrLow. Otherwise level 6 or 7 is a slam, "4H
  // W" is a game and "3D E" a part-score.
  if (!EastWestContract(best)) return ResultClass::kPassOrLow;
  const int level = LevelOf(best);
  if (level >= 6) return ResultClass::kSlam;
  return level >= GameLevel(StrainOf(best[1])) ? ResultClass::kGame
                                                : ResultClass::kPartScore;
}

int GradeLoss(int loss) {
  // Upper bounds of the loss, in hundredths, for 10 points down to 1.
  static const int kBounds[] = {25, 60, 100, 167, 233, 300, 400, 500, 600, 900};
  // The loss is in hundredths of an IMP. 20 gives 10 points and 150 gives 7, while anything above
  // 900 gives 0.
  for (int i = 0; i < 10; ++i) {
    if (loss <= kBounds[i]) return 10 - i;
  }
  return 0;
}

bool EastWestCanOpen(const FullDeal& deal) {
  return OpeningStrength(Evaluate(deal, kWest)) || OpeningStrength(Evaluate(deal, kEast));
}

int SoundnessHandicap(const FullDeal& deal, std::string_view top,
                      std::string_view contract, int makes) {
  // Adds to the loss of an East-West contract other than the top. For example, 3S on a 7-card fit
  // when the top is a game gets 100 plus 60.
  if (!EastWestContract(contract) || contract == top) return 0;
  const int level = LevelOf(contract);
  const int strain = StrainOf(contract[1]);
  int handicap = 0;
  if (strain != kNoTrump && EastWestTrumps(deal, strain) < 8) handicap += 100;
  // A grand slam that fails on some layout costs another 100.
  if (level == 7 && makes < 100) handicap += 100;
  const ResultClass top_class = ClassOfBest(top);
  const bool game_top = top_class == ResultClass::kGame || top_class == ResultClass::kSlam;
  if (level < GameLevel(strain) && game_top) handicap += 60;
  // North-South double a slam bid on part-score values; the undoubled
  // tricks understate what it costs.
  if (level >= 6 && !game_top) handicap += 300;
  return handicap;
}

bool PlusScoreAvailable(const FullDeal& deal,
                        std::span<const std::pair<std::string, int>> expected_scores) {
  for (const auto& [text, score] : expected_scores) {
    // Only undoubled East-West contracts with a positive mean score count, and only in no trump or
    // an 8-card fit.
    if (!EastWestContract(text) || text[2] != ' ' || score <= 0) continue;
    const int strain = StrainOf(text[1]);
    if (strain == kNoTrump || EastWestTrumps(deal, strain) >= 8) return true;
  }
  return false;
}

int RuleAward(const FullDeal& deal, const AwardContext& context,
              std::string_view contract, std::optional<int> loss, int makes) {
  // A contract with no known loss, such as one in an unsolved strain, gets 0.
  if (!loss) return 0;
  int award = GradeLoss(*loss + SoundnessHandicap(deal, context.top, contract, makes));
  // Passing out, when a sound plus score exists and either East-West hand has opening strength,
  // earns at most 2.
  if (contract == "PASS" && context.plus_available && EastWestCanOpen(deal)) {
    award = std::min(award, 2);
  }
  const std::string_view top = context.top;
  if (ClassOfBest(top) == ResultClass::kSlam && EastWestContract(contract) &&
      contract[2] == ' ' && contract[1] == top[1] &&
      LevelOf(contract) == GameLevel(StrainOf(top[1]))) {
    // The sound underbid keeps partial credit whatever it costs.
    award = std::max(award, 2);
  }
  return award;
}

// For an East-West contract, only a grand slam short of making on every layout qualifies. A
// North-South contract is judged by the East-West hand behind the bidder, whose trump values are
// 4+ trumps and 10+ HCP, with two of the three highest rank bits or three top honours.
bool NeedsPerfectKnowledge(const FullDeal& deal, std::string_view contract, int makes) {
  if (contract.size() != 4 || contract == "PASS") return false;
  if (EastWestContract(contract)) return LevelOf(contract) == 7 && makes < 100;
  const int bidder = SeatOf(contract[3]);
  const int strain = StrainOf(contract[1]);
  if (bidder < 0 || strain < 0 || strain == kNoTrump) return false;
  // The East-West hand that plays after the bidder.
  const int behind = bidder == kNorth ? kEast : kWest;
  int top_three = 0;
  for (int rank = 12; rank <= 14; ++rank) top_three += (deal.hands[behind][strain] >> rank) & 1;
  const bool trump_values =
      Length(deal, behind, strain) >= 4 &&
      (top_three >= 2 || TopHonours(deal, behind, strain) >= 3) && Hcp(deal, behind) >= 10;
  // A double of this North-South contract needs perfect knowledge when the hand behind lacks trump
  // values. Letting the contract stand undoubled needs it when that hand has them and opening
  // strength.
  if (contract[2] == 'X') return !trump_values;
  return trump_values && OpeningStrength(Evaluate(deal, behind));
}

DealAwards ScoreReachableContracts(const FullDeal& deal,
                                   std::span<const DdTable> layouts,
                                   std::string_view call,
                                   std::span<const std::string> top_candidates) {
  // `call` holds the seat, the level (or 'O', '0' or 'U' for the cheapest), the strain ('X' for a
  // double) and an 'R' flag. Four spaces mean no scripted call. `layouts` must not be empty, since
  // its count divides the means.
  const bool has_call = call.size() == 4 && call != "    ";
  const bool scripted_double = has_call && call[2] == 'X';
  const int ns_seat = has_call ? SeatOf(call[0]) : -1;
  const int ns_strain = has_call ? StrainOf(call[2]) : -1;
  std::vector<int> ns_levels;
  if (has_call && !scripted_double && (ns_seat == kNorth || ns_seat == kSouth) &&
      ns_strain >= 0) {
    if (call[1] >= '1' && call[1] <= '7') {
      ns_levels = {call[1] - '0'};
    } else if (call[1] == 'O' || call[1] == '0' || call[1] == 'U') {
      // The dealer's cheapest level is 1; after an East-West call, 1 or 2.
      ns_levels = call[0] == deal.dealer ? std::vector<int>{1} : std::vector<int>{1, 2};
    }
    // 'R' adds the next level, so a level-2 call gives North-South levels 2 and 3.
    if (call[3] == 'R' && !ns_levels.empty() && ns_levels.back() < 7) {
      ns_levels.push_back(ns_levels.back() + 1);
    }
  }
  // East-West always end above the lowest North-South bid.
  const int floor_rank = ns_levels.empty() ? -1 : Rank(ns_levels.front(), ns_strain);

  std::vector<Spec> specs;
  for (int level = 1; level <= 7; ++level) {
    for (int strain = 0; strain <= kNoTrump; ++strain) {
      if (Rank(level, strain) <= floor_rank) continue;
      const bool sound_strain = strain == kNoTrump || EastWestTrumps(deal, strain) >= 8;
      for (int declarer : {kWest, kEast}) {
        for (bool doubled : {false, true}) {
          // Doubled East-West contracts are scored only when the script has North-South double.
          if (doubled && !scripted_double) continue;
          specs.push_back({level, strain, doubled, declarer, true,
                           !doubled && sound_strain});
        }
      }
    }
  }
  // The pass-out exists only without a scripted call. It is East-West's own choice only when
  // neither hand can open.
  if (!has_call) specs.push_back({0, 0, false, kWest, false, !EastWestCanOpen(deal)});
  for (int level : ns_levels) {
    for (bool doubled : {false, true}) {
      specs.push_back({level, ns_strain, doubled, ns_seat, false, true});
    }
  }

  const unsigned solved = NeededStrains(deal, call);
  const int n = static_cast<int>(specs.size());
  const int count = static_cast<int>(layouts.size());
  std::vector<bool> known(n);
  std::vector<std::vector<Outcomes>> outcomes(n);
  for (int i = 0; i < n; ++i) {
    // Contracts in strains not solved stay unknown. They get no outcomes, no loss, no candidacy
    // and award 0.
    known[i] = specs[i].level == 0 || ((solved >> specs[i].strain) & 1u);
    if (!known[i]) continue;
    for (const DdTable& dd : layouts) outcomes[i].push_back(OutcomesOf(deal, dd, specs[i]));
  }
  // Expected IMPs of a against b, in ninths of an IMP summed over layouts.
  auto versus = [&](int a, int b) {
    long sum = 0;
    for (int l = 0; l < count; ++l) {
      const Outcomes& x = outcomes[a][l];
      const Outcomes& y = outcomes[b][l];
      for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
          if (x.weight[i] && y.weight[j]) {
            sum += x.weight[i] * y.weight[j] * SignedImps(x.score[i] - y.score[j]);
          }
        }
      }
    }
    return sum;
  };

  // How often each contract makes, and its mean East-West score.
  std::vector<int> makes(n, 0), expected(n, 0);
  for (int i = 0; i < n; ++i) {
    if (!known[i] || specs[i].level == 0) continue;
    long made = 0, total = 0;
    for (const DdTable& dd : layouts) {
      made += dd.tricks[specs[i].strain][specs[i].declarer] >= specs[i].level + 6;
      total += EastWestScore(deal, dd, specs[i]);
    }
    // The division truncates, so a contract making on 19 layouts of 20 is 95, and 100 means every
    // layout.
    makes[i] = static_cast<int>(100 * made / count);  // 100 only when it always makes
    expected[i] = static_cast<int>(RoundDiv(total, count));
  }

  // The candidates for the top: the caller's, else East-West's own sound
  // choices; never one that needs perfect knowledge.
  std::vector<int> candidates;
  auto eligible = [&](int i) {
    return known[i] && !NeedsPerfectKnowledge(deal, ContractText(specs[i]), makes[i]);
  };
  // Caller texts are matched to scored specs, and each spec is added once even when a text
  // repeats.
  for (const std::string& text : top_candidates) {
    for (int i = 0; i < n; ++i) {
      if (ContractText(specs[i]) == text && eligible(i) &&
          std::find(candidates.begin(), candidates.end(), i) == candidates.end()) {
        candidates.push_back(i);
      }
    }
  }
  if (candidates.empty()) {
    for (int i = 0; i < n; ++i) {
      if (specs[i].own_choice && eligible(i)) candidates.push_back(i);
    }
  }
  // The top is the candidate whose worst expected IMPs against any other candidate is greatest. A
  // lone candidate keeps LONG_MAX and wins, and no candidates leaves "PASS".
  int best = -1;
  long best_worst = LONG_MIN;
  for (int a : candidates) {
    long worst = LONG_MAX;
    for (int b : candidates) {
      // No remaining opponent can raise this candidate's worst, so the scan of this row stops
      // early.
      if (worst <= best_worst) break;
      if (b != a) worst = std::min(worst, versus(a, b));
    }
    if (worst > best_worst) {
      best_worst = worst;
      best = a;
    }
  }

  DealAwards result;
  result.layouts = count;
  result.best = best >= 0 ? ContractText(specs[best]) : "PASS";
  result.result_class = ClassOfBest(result.best);
  std::vector<std::pair<std::string, int>> scores;
  for (int i = 0; i < n; ++i) {
    if (known[i]) scores.emplace_back(ContractText(specs[i]), expected[i]);
  }
  const AwardContext context{result.best, PlusScoreAvailable(deal, scores)};
  for (int i = 0; i < n; ++i) {
    ScoredContract c;
    c.text = ContractText(specs[i]);
    c.east_west = specs[i].east_west;
    // `score` is taken from the first layout only, unlike `expected_score`, which is the mean over
    // all layouts.
    c.score = EastWestScore(deal, layouts[0], specs[i]);
    // The loss is in hundredths of an IMP. A versus sum of 90 over 10 layouts gives 100 x 90 / 90
    // = 100, one IMP.
    if (known[i] && best >= 0) c.loss = RoundDiv(100 * versus(best, i), 9L * count);
    c.makes = makes[i];
    c.expected_score = expected[i];
    c.award = RuleAward(deal, context, c.text, c.loss, c.makes);
    c.plausible = known[i];
    if (i == best) result.best_score = c.score;
    result.contracts.push_back(std::move(c));
  }
  return result;
}

}  // namespace korvale::libtool
