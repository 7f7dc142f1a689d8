#include "library_builder/layout_budget.h"

#include <algorithm>
#include <string_view>

namespace korvale::libtool {

bool CloseDecision(const DealAwards& awards) {
  // Level, strain and doubling: "4S W" and "4S E" are one contract.
  auto contract = [](std::string_view text) { return text.substr(0, 3); };
  int best = -1, runner_up = -1;
  for (const ScoredContract& c : awards.contracts) {
    if (!c.plausible) continue;
    if (contract(c.text) == contract(awards.best)) {
      best = std::max(best, c.award);
    } else {
      runner_up = std::max(runner_up, c.award);
    }
  }
  return best >= 0 && runner_up >= 0 && best - runner_up <= 1;
}

}  // namespace korvale::libtool
