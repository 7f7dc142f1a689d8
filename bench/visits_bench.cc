// A headless session of random practice on the real program code: the deal
// library from a directory, keys generated on demand (F6, Enter, space, and
// an F1 bid now and then), until the given number of deal visits. Run it
// with different counts under /usr/bin/time -v to compare peak memory, or
// under valgrind --tool=callgrind to count instructions per key.
//
//   visits_bench VISITS [DATA_DIRECTORY]     (default data)
// Prints the visits, the keys read and the peak memory of the process.

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/app.h"
#include "frame/startup.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/fakes/memory_disk.h"
#include "platform/screen.h"
#include "platform/terminal/frame_writer.h"
#include "platform/terminal/terminal_caps.h"
#include "table/auction.h"

namespace korvale {
namespace {

struct Done {};

long visits_left = 0;
long visits = 0;

Step CountedPlaySlot(Program& p) {
  if (visits_left-- <= 0) throw Done{};
  ++visits;
  return PlaySlot(p);
}

// Keys without end, and without a queue that grows. Each key arrives only
// after the program has waited for it, as a typist's keys do, so that every
// key is followed by a screen update.
class GeneratedKeyboard : public Keyboard {
 public:
  std::string ReadKey() override {
    if (!pending_) return "";
    pending_ = false;
    ++keys;
    switch (keys % 7) {
      case 0: return ExtendedKey(scan::kF1);  // a bid: longer auctions
      case 1:
      case 4: return ExtendedKey(scan::kF6);
      case 2:
      case 5: return "\r";
      default: return " ";
    }
  }
  bool WaitForKey(int) override {
    pending_ = true;
    return true;
  }
  uint8_t LockState() const override { return lock_; }
  void SetLockState(uint8_t state) override { lock_ = state; }
  void FlushTypeAhead() override {}
  long keys = 0;

 private:
  uint8_t lock_ = 0;
  bool pending_ = false;
};

// Renders every Show as the terminal would (xterm-like, 16 colours) and
// counts the bytes, so that the cost of drawing is in the figures.
class RenderingDisplay : public Display {
 public:
  RenderingDisplay() : writer_(AnsiCaps(16, true)) { writer_.SetWindowSize(80, 25); }
  int Install() override { return 0; }
  int Remove() override { return 0; }
  VideoKind Kind() const override { return VideoKind::kColour; }
  void Show(const Screen& screen) override {
    bytes += static_cast<long>(
        writer_.Render(screen, screen.Beeps() - beeps_shown_).size());
    beeps_shown_ = screen.Beeps();
  }
  long bytes = 0;

 private:
  FrameWriter writer_;
  uint64_t beeps_shown_ = 0;
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "visits_bench: cannot read %s\n", path.c_str());
    std::exit(1);
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace
}  // namespace korvale

int main(int argc, char** argv) {
  using namespace korvale;
  if (argc < 2) {
    std::fprintf(stderr, "usage: visits_bench VISITS [DATA_DIRECTORY]\n");
    return 2;
  }
  visits_left = std::atol(argv[1]);
  std::string data = argc > 2 ? argv[2] : "data";
  MemoryDisk disk;
  disk.SetDefaultDrive(-1);
  for (const char* name : {"DEALREC", "AWARDS", "MISCDATA", "COMMENT"}) {
    disk.SetFile(name, Slurp(data + "/" + name));
  }
  Screen screen;
  RenderingDisplay display;
  GeneratedKeyboard keyboard;
  FakeClock clock;
  KorvaleHooks hooks;
  Program program(Devices{screen, display, keyboard, clock, disk}, hooks);
  BindRoutes(program.routes);
  program.routes[Route::kPlaySlot] = Step{"CountedPlaySlot", CountedPlaySlot};
  try {
    // A then random practice from the menu; the keys start with "A".
    RunLoop(program, Step{"Start", [](Program& p) {
                            StartProgram(p);
                            p.st.game.GameName = "RANGAM";
                            return Step{"StartRandomPractice",
                                        p.routes[Route::kRandomPractice].run};
                          }});
  } catch (const Done&) {
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  long scored = 0;
  for (int count : program.st.stats.PointsHistogram) scored += count;
  std::printf("visits %ld keys %ld deals_scored %ld output_bytes %ld peak_rss_kib %ld\n",
              visits, keyboard.keys, scored, display.bytes, usage.ru_maxrss);
  return 0;
}
