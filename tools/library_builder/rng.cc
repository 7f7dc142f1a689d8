/*
 * Implements the builder's generator. The constructor fills the four state words from the seed
 * through SplitMix64, and Next advances the state and returns one 64-bit output. Below maps
 * outputs into a bounded range, and Shuffle uses Below to permute a span in place.
 */
#include "library_builder/rng.h"

#include <utility>

namespace korvale::libtool {
namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Rng::Rng(std::uint64_t seed) {
  for (std::uint64_t& word : s_) word = SplitMix64(seed);
}

std::uint64_t Rng::Next() {
  const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

std::uint32_t Rng::Below(std::uint32_t bound) {
  // Rejection sampling on the top 32 bits: exact and portable.
  const std::uint32_t limit = static_cast<std::uint32_t>(-bound) % bound;
  for (;;) {
    const std::uint32_t x = static_cast<std::uint32_t>(Next() >> 32);
    const std::uint64_t m = static_cast<std::uint64_t>(x) * bound;
    // The high word of x * bound is x scaled into [0, bound).
    if (static_cast<std::uint32_t>(m) >= limit) return static_cast<std::uint32_t>(m >> 32);
  }
}

void Shuffle(std::span<int> items, Rng& rng) {
  // Position i-1 swaps with a random index in [0, i), including itself.
  for (std::size_t i = items.size(); i > 1; --i) {
    const std::size_t j = rng.Below(static_cast<std::uint32_t>(i));
    std::swap(items[i - 1], items[j]);
  }
}

}  // namespace korvale::libtool
