#pragma once
// Console: the screen, keyboard and clock together with the palette and the
// keys the text fields accept. Screen and keyboard routines take a Console;
// they need nothing else of the program.

#include <array>
#include <string>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace korvale {

// The colours every screen is drawn in; the specifications set them at
// start-up and the customisation changes them.
struct Palette {
  int TextColour = 7;
  int BackColour = 1;
  int BorderColour = 1;
  int HighlightColour = 14;
  int HighlightColour2 = 0;
  bool MonochromeAdapter = false;
};

// One row of the key-filter table: which keys an input mode accepts.
struct KeyFilterRow {
  int low_code = 0;
  int high_code = 0;
  std::string further_keys;  // further ordinary keys accepted
  bool fold_case = true;     // a-z come back as capitals
  int low_scan = 0;
  int high_scan = 0;
  std::string further_scans;  // further extended keys, one byte per scan code
};

// What the fields accept, set at start-up: the character sets that the
// specification, report and remote set-up dialogues pass to EditTextField,
// and the key-filter table of EditField (rows 1-4 are the input modes; row
// 0 is unused).
struct KeyEntry {
  std::string Digits;
  std::string Letters;
  std::string Punctuation;
  std::array<KeyFilterRow, 5> KeyFilterTable{};
};

class Console {
 public:
  Console(Screen& screen, Display& display, Keyboard& keyboard, Clock& clock)
      : screen(screen), display(display), keyboard(keyboard), clock(clock) {}
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  Screen& screen;
  Display& display;
  Keyboard& keyboard;
  Clock& clock;

  Palette palette;
  KeyEntry entry;

  // Current position of the prompt pointer in the prompt table.
  int prompt_pointer = 0;
  // Set while the driver is installed (between start-up and exit).
  bool driver_installed = false;

  // Shows the screen, then waits for the next key (never empty).
  std::string WaitKey();
  // A pause of whole seconds with the screen shown; keys stay pending.
  void Pause(int seconds);
};

}  // namespace korvale
