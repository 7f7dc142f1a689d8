#pragma once
// What follows a scored deal: the mistakes question, continue or quit, the
// contract summaries of a finished cycle and the comparison of every
// complete ten-deal set with the experts' distribution.

#include "frame/run_loop.h"

namespace korvale {

class Program;

// The band of a ten-deal total: 1 above 90, 2 for 86-90, ... 11 for 41-45,
// 12 for 40 or less.
int ScoreBand(int total);

// After the award of CurrentSlot has been shown and counted.
Step AfterDeal(Program& p);
// The summary of a complete ten-deal set of a continuous game, read from the
// game file, with the experts' comparison.
Step SetSummary(Program& p);
// A cycle with no open slot: summary pages, then a new cycle or quit.
Step CycleEnd(Program& p);

// One summary page of slots f to l listed from column c; returns the total
// of their points.
int ContractSummary(Program& p, int first, int last, int column);
// Counts the ten-deal total in its band and shows the experts' distribution
// beside the user's, with the band's comment.
void ExpertComparison(Program& p, int total);

inline constexpr Step kAfterDeal{"AfterDeal", AfterDeal};
inline constexpr Step kCycleEnd{"CycleEnd", CycleEnd};
inline constexpr Step kSetSummary{"SetSummary", SetSummary};

}  // namespace korvale
