#pragma once
// Runs the real program code on fake devices: a script of keys in, the screen
// cells out.

#include <functional>
#include <memory>
#include <string>

#include "app/app.h"
#include "frame/program.h"
#include "frame/run_loop.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/fakes/fake_keyboard.h"
#include "platform/fakes/printer_fake.h"
#include "platform/fakes/fake_link.h"
#include "platform/screen.h"
#include "support/fixtures.h"
#include "support/null_disk.h"

namespace korvale::testing {

// The program's own hooks, except that start-up goes straight on to the
// menu unless a test asks for the title screens, and a test may put its own
// dialogue behind option G.
class HarnessHooks : public KorvaleHooks {
 public:
  bool title_screens = false;
  std::function<void(Program&)> deals_per_cycle;

  void TitleScreens(Program& p) override {
    if (title_screens) KorvaleHooks::TitleScreens(p);
  }
  void DealsPerCycle(Program& p) override {
    if (deals_per_cycle) {
      deals_per_cycle(p);
    } else {
      KorvaleHooks::DealsPerCycle(p);
    }
  }
};

class Harness {
 public:
  explicit Harness(std::unique_ptr<Disk> disk = LibraryDisk())
      : disk_(std::move(disk)),
        program_(Devices{screen, display, keyboard, clock, *disk_, &printer}, hooks) {
    BindRoutes(program_.routes);
    program_.link_port = &link_port;
  }

  Screen screen;
  NullDisplay display;
  FakeKeyboard keyboard;
  FakeClock clock;
  FakePrinter printer;
  // The serial port; the test plays the remote partner at its far end.
  FakeLinkPort link_port;
  HarnessHooks hooks;

  Program& p() { return program_; }
  ProgramState& st() { return program_.st; }
  Disk& disk() { return *disk_; }

  // Runs from `first` until the program ends (true) or waits for a key the
  // script does not have (false).
  bool Run(Step first);
  // Runs a step function directly until it returns or waits for a key past
  // the script; returns whether it returned.
  template <typename F>
  bool Call(F&& f) {
    try {
      f(program_);
      return true;
    } catch (const ScriptExhausted&) {
      return false;
    }
  }

  std::string Row(int row) const { return screen.RowText(row); }
  // Text of `length` cells from (row, column).
  std::string Text(int row, int column, int length) const {
    return screen.RowText(row).substr(static_cast<size_t>(column - 1),
                                      static_cast<size_t>(length));
  }
  int Fg(int row, int column) const { return screen.AttrAt(row, column) & 15; }
  int Bg(int row, int column) const {
    return (screen.AttrAt(row, column) >> 4) & 7;
  }
  bool Blink(int row, int column) const {
    return (screen.AttrAt(row, column) & 0x80) != 0;
  }

 private:
  std::unique_ptr<Disk> disk_;
  Program program_;
};

// The row text with trailing blanks removed.
std::string Trimmed(std::string text);

}  // namespace korvale::testing
