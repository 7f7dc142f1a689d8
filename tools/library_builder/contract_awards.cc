#include "library_builder/contract_awards.h"

#include <algorithm>

#include "library_builder/duplicate_score.h"

namespace korvale::libtool {
namespace {

std::string ContractText(int level, int strain, bool doubled, int declarer) {
  return {static_cast<char>('0' + level), StrainLetter(strain),
          doubled ? 'X' : ' ', SeatLetter(declarer)};
}

// East-West's score of a contract declared by `declarer`.
int EastWestScore(const FullDeal& deal, const DdTable& dd, int level,
                  int strain, bool doubled, int declarer) {
  const bool east_west = IsEastWest(declarer);
  const int score =
      DuplicateScore(level, strain, doubled ? 1 : 0,
                     Vulnerable(deal.vulnerability, east_west),
                     dd.tricks[strain][declarer]);
  return east_west ? score : -score;
}

// The class of East-West's best score: a slam bonus (at least 900), a game
// bonus (at least 300), eight tricks or more in a part-score (at least 110),
// or less than that.
ResultClass ClassOf(int score) {
  if (score >= 900) return ResultClass::kSlam;
  if (score >= 300) return ResultClass::kGame;
  if (score >= 110) return ResultClass::kPartScore;
  return ResultClass::kPassOrLow;
}

}  // namespace

const char* ResultClassName(ResultClass result) {
  switch (result) {
    case ResultClass::kPassOrLow: return "pass-out or very low";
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

DealAwards ScoreReachableContracts(const FullDeal& deal, const DdTable& dd,
                                   std::string_view scripted_call) {
  DealAwards result;
  std::vector<ScoredContract>& all = result.contracts;
  // Contracts East-West choose with their own calls; the best of them is 10.
  std::vector<bool> own_choice;

  const bool has_call = scripted_call.size() == 4 && scripted_call != "    ";
  const bool scripted_double = has_call && scripted_call[2] == 'X';

  for (int level = 1; level <= 7; ++level) {
    for (int strain = 0; strain <= kNoTrump; ++strain) {
      for (int declarer : {kWest, kEast}) {
        for (bool doubled : {false, true}) {
          if (doubled && !scripted_double) continue;
          all.push_back({ContractText(level, strain, doubled, declarer),
                         EastWestScore(deal, dd, level, strain, doubled,
                                       declarer),
                         0, true});
          own_choice.push_back(!doubled);
        }
      }
    }
  }

  // East-West's own best, for the class of the deal.
  int own_best = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (own_choice[i]) own_best = std::max(own_best, all[i].score);
  }
  result.result_class = ClassOf(own_best);

  if (!has_call) {
    all.push_back({"PASS", 0, 0, false});
    own_choice.push_back(true);
  } else if (!scripted_double) {
    const int seat = SeatOf(scripted_call[0]);
    const int strain = StrainOf(scripted_call[2]);
    const char level_code = scripted_call[1];
    std::vector<int> levels;
    if (level_code >= '1' && level_code <= '7') {
      levels = {level_code - '0'};
    } else if (level_code == 'O' || level_code == '0' || level_code == 'U') {
      levels = {1, 2};
    }
    if (scripted_call[3] == 'R' && !levels.empty()) {
      levels.push_back(levels.back() + 1);
    }
    if ((seat == kNorth || seat == kSouth) && strain >= 0) {
      for (int level : levels) {
        if (level > 7) continue;
        for (bool doubled : {false, true}) {
          all.push_back({ContractText(level, strain, doubled, seat),
                         EastWestScore(deal, dd, level, strain, doubled, seat),
                         0, false});
          own_choice.push_back(true);
        }
      }
    }
  }

  result.best_score = -1000000;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (own_choice[i] && all[i].score > result.best_score) {
      result.best_score = all[i].score;
      result.best = all[i].text;
    }
  }
  for (ScoredContract& contract : all) {
    contract.award = AwardForLoss(result.best_score - contract.score);
  }
  return result;
}

}  // namespace korvale::libtool
