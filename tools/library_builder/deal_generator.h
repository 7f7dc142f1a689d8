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

  // The deal of board number `board` (from 1).
  FullDeal Next(int board);

 private:
  FullDeal Shuffled();
  Rng rng_;
};

// The deals of boards 1 to `count` for a seed.
std::vector<FullDeal> GenerateDeals(int count, std::uint64_t seed);

}  // namespace korvale::libtool
