#pragma once
// Scoring of a finished auction against the deal's award table: the award is
// looked up, the CONTRACT AWARDS panel and the result lines are shown, and
// the statistics counters move.

#include "frame/run_loop.h"

namespace korvale {

class Program;

// The auction of CurrentSlot is over and its SlotContract set. Ends in the
// after-deal sequence.
Step ScoreContract(Program& p);

inline constexpr Step kScoreContract{"ScoreContract", ScoreContract};

}  // namespace korvale
