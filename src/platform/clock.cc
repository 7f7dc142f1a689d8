/*
 * Reads the local time of day and pauses the calling thread for whole seconds.
 */
#include "platform/clock.h"

#include <ctime>
#include <thread>
#include <chrono>

namespace korvale {

int32_t SystemClock::SecondsSinceMidnight() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // For example, 01:02:03 gives 3600 + 120 + 3 = 3723.
  return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

void SystemClock::Pause(int seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::seconds(seconds));
}

}  // namespace korvale
