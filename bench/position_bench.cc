// Times saving and restoring a 500-slot position on the host disk: QuitGame's
// whole-or-nothing write (temporary file, sync, rename) and RestorePosition's
// validated read, each repeated, with the median and the slowest run.
//
//   position_bench [DIRECTORY]   (default: a new directory under /tmp)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app.h"
#include "frame/program.h"
#include "library/saved_position.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/host_disk.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace {

// A keyboard that never has a key: reads return empty, waits fail at once, and the lock state
// stays 0.
class NoKeys : public korvale::Keyboard {
 public:
  std::string ReadKey() override { return ""; }
  bool WaitForKey(int) override { return false; }
  uint8_t LockState() const override { return 0; }
  void SetLockState(uint8_t) override {}
  void FlushTypeAhead() override {}
};

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Takes the times by value, so sorting does not reorder the caller's vector. With 100 runs the
// median is index 50.
void Report(const char* what, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  std::printf("%-8s median %.3f ms  slowest %.3f ms  (%zu runs)\n", what,
              times[times.size() / 2], times.back(), times.size());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace korvale;
  std::string dir;
  if (argc > 1) {
    dir = argv[1];
  } else {
    char pattern[] = "/tmp/position-bench-XXXXXX";
    dir = mkdtemp(pattern);
  }
  HostDisk disk(dir);
  Screen screen;
  NullDisplay display;
  NoKeys keyboard;
  FakeClock clock;
  KorvaleHooks hooks;
  Program p(Devices{screen, display, keyboard, clock, disk}, hooks);
  ProgramState& st = p.st;
  st.game.GameName = "GAME1";
  st.game.GameFileName = "GAME1.FIL";
  st.game.DealCount = 2400;
  // Slots are indexed from 1 to 500. Odd-numbered slots get contract "4S W" and even ones none.
  // Each slot fills auction cells 1 to 20.
  st.cycle.ResizeSlots(500);
  for (int s = 1; s <= 500; ++s) {
    Slot& slot = st.cycle.Slots[static_cast<size_t>(s)];
    slot.SlotDealNumber = s;
    slot.SlotContract = s % 2 ? "4S W" : "";
    for (int c = 1; c <= 20; ++c) slot.AuctionCells[static_cast<size_t>(c)] = "PassN";
  }
  // Saved so that every run saves the same position.
  const ProgramState original = st;
  std::vector<double> saves, restores;
  for (int run = 0; run < 100; ++run) {
    // Resets the state, because the previous restore replaced it.
    st = original;
    auto start = std::chrono::steady_clock::now();
    QuitGame(p);
    saves.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
    // Shrinking to 10 slots means a SlotCount of 500 afterwards can only have come from the
    // restore.
    st.cycle.ResizeSlots(10);
    start = std::chrono::steady_clock::now();
    if (RestorePosition(p) != RestoreResult::kRestored || st.cycle.SlotCount != 500) {
      std::fprintf(stderr, "position_bench: the position did not come back\n");
      return 1;
    }
    restores.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
  }
  Report("save", saves);
  Report("restore", restores);
  return 0;
}
