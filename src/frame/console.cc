/*
 * WaitKey returns a pending key at once and shows the screen only before blocking; an end request
 * throws EndRequest before any key is read.
 */
#include "frame/console.h"

#include "frame/run_loop.h"

namespace korvale {

std::string Console::WaitKey() {
  for (;;) {
    if (keyboard.EndRequested()) throw EndRequest{};
    std::string key = keyboard.ReadKey();
    if (!key.empty()) return key;
    display.Show(screen);
    keyboard.WaitForKey(-1);
  }
}

void Console::Pause(int seconds) {
  display.Show(screen);
  clock.Pause(seconds);
}

}  // namespace korvale
