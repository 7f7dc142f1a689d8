#include "platform/monotonic_clock.h"

#include <chrono>

namespace korvale {

// Reads steady_clock, which never goes back, truncated to whole milliseconds.
int64_t MonotonicMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace korvale
