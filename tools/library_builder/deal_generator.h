#pragma once
// Random deals for a library, steered so that East-West have something to
// bid. Each deal first draws a zone of East-West's combined high-card points,
// then shuffles until a deal falls in it:
//
//   slam zone   14 in 100   28+ HCP
//   game zone   26 in 100   25-27 HCP
//   part zone   58 in 100   21-24 HCP
//   low zone     2 in 100   15-20 HCP
//
// (Double-dummy play makes slams of most 28+ deals and of one in five at
// 25-27, while with 20 HCP East-West cannot take eight tricks about as often
// as they can; the mix gives about one slam in seven and one pass-out or very
// low deal in twelve.)
// North-South's hands must tell a sound story: a deal that should carry a
// scripted call (while the share of such deals is below the scripted
// percentage) is kept only when the rules find a call and the caller's
// partner would pass throughout; any other deal only when neither
// North-South hand would open. (When a zone yields no deal with a call in
// 20000 shuffles, a deal without one is taken.)
// The double-dummy analysis then decides where each deal's best result
// really lies. Dealer and vulnerability follow the sixteen-board rotation.
// The same seed gives the same deals on every machine.

#include <cstdint>
#include <vector>

#include "library_builder/full_deal.h"
#include "library_builder/rng.h"

namespace korvale::libtool {

class DealGenerator {
 public:
  explicit DealGenerator(std::uint64_t seed) : rng_(seed) {}

  // The deal of board number `board` (from 1), with a scripted call or
  // without.
  FullDeal Next(int board, bool with_call);

 private:
  FullDeal Shuffled();
  Rng rng_;
};

// The deals of boards 1 to `count` for a seed; `scripted_percent` of them
// (as near as the zones allow) carry a scripted North-South call.
std::vector<FullDeal> GenerateDeals(int count, std::uint64_t seed,
                                    int scripted_percent = 25);

}  // namespace korvale::libtool
