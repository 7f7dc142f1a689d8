#pragma once
// Runs the real program code on fake devices: a script of keys in, the screen
// cells out.

#include <memory>
#include <string>

#include "app/app.h"
#include "frame/program.h"
#include "frame/run_loop.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/fake_keyboard.h"
#include "platform/printer_fake.h"
#include "platform/fake_link.h"
#include "platform/screen.h"
#include "support/fixtures.h"
#include "support/null_disk.h"

namespace korvale::testing {

class Harness {
 public:
  explicit Harness(std::unique_ptr<Disk> disk = LibraryDisk())
      : disk_(std::move(disk)),
        program_(Devices{screen, display, keyboard, clock, *disk_, &printer}) {
    InstallModes(program_);
    // Start-up goes straight on to the menu; the tests of the title screens
    // put them back.
    program_.modes.title_screens = nullptr;
    program_.link_port = &link_port;
  }

  Screen screen;
  NullDisplay display;
  FakeKeyboard keyboard;
  FakeClock clock;
  FakePrinter printer;
  // The serial port; the test plays the remote partner at its far end.
  FakeLinkPort link_port;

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
