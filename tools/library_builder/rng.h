#pragma once
// The builder's own pseudo-random generator: xoshiro256** seeded through
// splitmix64. Only fixed-width integer arithmetic is used, so the same seed
// gives the same numbers with every compiler and standard library (the
// standard distributions do not promise that).

#include <cstdint>
#include <span>

namespace korvale::libtool {

class Rng {
 public:
  explicit Rng(std::uint64_t seed);

  std::uint64_t Next();

  // Uniform integer in [0, bound), bound > 0, without modulo bias.
  std::uint32_t Below(std::uint32_t bound);

 private:
  std::uint64_t s_[4];
};

// Fisher-Yates shuffle driven by `rng`.
void Shuffle(std::span<int> items, Rng& rng);

}  // namespace korvale::libtool
