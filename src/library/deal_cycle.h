#pragma once
// The deal cycle: the slots of deals being bid side by side, how they are
// filled (random draw, or in order from a starting deal), and the order in
// which they are visited.

#include <optional>
#include <random>

#include "frame/program_state.h"
#include "frame/run_loop.h"
#include "frame/console.h"

namespace korvale {

class Program;

// Menu option A: a cycle of random deals, or of deals in order from the
// starting deal chosen with option H. No results are kept.
Step StartRandomPractice(Program& p);

// Fills every slot with a different random deal drawn with `generator`;
// NextDeal becomes 0. There cannot be more slots than deals: SlotCount is
// cut to DealCount.
void DrawRandomDeals(Cycle& cycle, int deal_count, std::mt19937& generator);

// The slot the next visit plays: the first open slot from CurrentSlot on,
// else the first open slot of the cycle; none when every slot is bid.
std::optional<int> NextOpenSlot(const Cycle& cycle);

// Empties every slot; in a named game (or after a starting deal was chosen)
// fills the deal numbers in order from NextDeal, wrapping after DealCount.
void BuildCycle(Cycle& cycle, GameSettings& game);

// The next open slot from CurrentSlot, with or without advancing first; a
// cycle with no open slot goes to its end.
Step NextSlot(Program& p);
Step NextSlotAdvance(Program& p);

// A new cycle after the end of one: random practice draws new deals, a named
// game continues the sequence from NextDeal.
Step NewCycle(Program& p);

inline constexpr Step kStartRandomPractice{"StartRandomPractice",
                                           StartRandomPractice};
inline constexpr Step kNextSlot{"NextSlot", NextSlot};
inline constexpr Step kNextSlotAdvance{"NextSlotAdvance", NextSlotAdvance};
inline constexpr Step kNewCycle{"NewCycle", NewCycle};

}  // namespace korvale
