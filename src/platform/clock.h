#pragma once
// Time of day and whole-second pauses. The fake clock advances on demand so
// that tests never sleep.

#include <cstdint>

namespace korvale {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since local midnight.
  virtual int32_t SecondsSinceMidnight() = 0;
  // Waits the given number of whole seconds; keys typed meanwhile stay
  // pending.
  virtual void Pause(int seconds) = 0;
};

class SystemClock : public Clock {
 public:
  int32_t SecondsSinceMidnight() override;
  void Pause(int seconds) override;
};

class FakeClock : public Clock {
 public:
  explicit FakeClock(int32_t seconds = 12 * 3600) : now_(seconds) {}
  int32_t SecondsSinceMidnight() override { return now_ % 86400; }
  void Pause(int seconds) override {
    if (seconds > 0) {
      now_ += seconds;
      paused_ += seconds;
    }
  }
  void Advance(int seconds) { now_ += seconds; }
  int PausedSeconds() const { return paused_; }

 private:
  int32_t now_;
  int paused_ = 0;
};

}  // namespace korvale
