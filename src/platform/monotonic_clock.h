#pragma once
// Milliseconds on a clock that never jumps, for the deadlines of waits on
// the terminal and the link; only differences between two readings mean
// anything.

#include <cstdint>

namespace korvale {

int64_t MonotonicMs();

}  // namespace korvale
