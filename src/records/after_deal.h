#pragma once
// The after-deal mode: what follows a scored deal (the mistakes question,
// continue or quit), the summary of a complete ten-deal set of a continuous
// game, and the end of a cycle with its summary pages.

#include "frame/run_loop.h"

namespace korvale {

class Program;

// After the award of CurrentSlot has been shown and counted.
Step AfterDeal(Program& p);
// The summary of a complete ten-deal set of a continuous game, read from the
// game file, with the experts' comparison.
Step SetSummary(Program& p);
// A cycle with no open slot: summary pages, then a new cycle or quit.
Step CycleEnd(Program& p);

inline constexpr Step kAfterDeal{"AfterDeal", AfterDeal};
inline constexpr Step kCycleEnd{"CycleEnd", CycleEnd};
inline constexpr Step kSetSummary{"SetSummary", SetSummary};

}  // namespace korvale
