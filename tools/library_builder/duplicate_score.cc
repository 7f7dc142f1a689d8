/*
 * DuplicateScore splits into MadeScore for contracts that make and Penalty for undertricks, with
 * the penalty returned negative. Imps maps an absolute score difference onto the IMP scale, and
 * AwardForLoss turns the IMPs of a loss into 0 to 10 points.
 */
#include "library_builder/duplicate_score.h"

#include <cstdlib>

namespace korvale::libtool {
namespace {

// Strains 2 and 3, the minors, score 20 a trick; the majors and no trump score 30.
int TrickValue(int strain) { return strain == 2 || strain == 3 ? 20 : 30; }

int MadeScore(int level, int strain, int doubling, bool vulnerable,
              int overtricks) {
  const int multiplier = doubling == 0 ? 1 : (doubling == 1 ? 2 : 4);
  int contract_points = level * TrickValue(strain) + (strain == 4 ? 10 : 0);
  contract_points *= multiplier;
  int score = contract_points;
  // Doubling counts toward game. Doubled 2S is 60 * 2 = 120 and gets the game bonus, and undoubled
  // 3NT is 90 + 10 = 100, also a game.
  score += contract_points >= 100 ? (vulnerable ? 500 : 300) : 50;
  if (level == 6) score += vulnerable ? 750 : 500;
  if (level == 7) score += vulnerable ? 1500 : 1000;
  if (doubling == 0) {
    score += overtricks * TrickValue(strain);
  } else {
    score += 50 * doubling;  // for the insult
    score += overtricks * (vulnerable ? 200 : 100) * doubling;
  }
  return score;
}

int Penalty(int undertricks, int doubling, bool vulnerable) {
  if (doubling == 0) return undertricks * (vulnerable ? 100 : 50);
  int penalty = 0;
  // Doubled undertricks escalate. Non-vulnerable they cost 100, 200, 200, then 300 each, so three
  // down is 500. Vulnerable they cost 200, then 300 each. Redoubling doubles the sum.
  for (int n = 1; n <= undertricks; ++n) {
    if (vulnerable) {
      penalty += n == 1 ? 200 : 300;
    } else {
      penalty += n == 1 ? 100 : (n <= 3 ? 200 : 300);
    }
  }
  return penalty * doubling;
}

}  // namespace

int DuplicateScore(int level, int strain, int doubling, bool vulnerable,
                   int tricks) {
  const int needed = level + 6;
  if (tricks >= needed) {
    return MadeScore(level, strain, doubling, vulnerable, tricks - needed);
  }
  return -Penalty(needed - tricks, doubling, vulnerable);
}

int Imps(int difference) {
  static const int kSteps[] = {20,   50,   90,   130,  170,  220,  270,  320,
                               370,  430,  500,  600,  750,  900,  1100, 1300,
                               1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};
  const int d = std::abs(difference);
  int imps = 0;
  // Each threshold reached adds one IMP. A difference of 420 passes nine steps (up to 370) and
  // gives 9; under 20 gives 0, and 4000 or more gives 24.
  for (int step : kSteps) {
    if (d < step) break;
    ++imps;
  }
  return imps;
}

int AwardForLoss(int loss) {
  if (loss <= 0) return 10;
  const int imps = Imps(loss);
  // Twelve or more IMPs already round to 0, so they return early. Below that, the formula gives 10
  // for 0 IMPs, 8 for 3 and 3 for 9.
  if (imps >= 12) return 0;
  // round(10 - 10 * imps / 12) in integers, halves up.
  return (120 - 10 * imps + 6) / 12;
}

}  // namespace korvale::libtool
