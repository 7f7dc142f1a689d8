#include "frame/program.h"

namespace korvale {

std::string Program::WaitKey() {
  for (;;) {
    if (keyboard.EndRequested()) throw EndRequest{};
    std::string key = keyboard.ReadKey();
    if (!key.empty()) return key;
    display.Show(screen);
    keyboard.WaitForKey(-1);
  }
}

void Program::Pause(int seconds) {
  display.Show(screen);
  clock.Pause(seconds);
}

}  // namespace korvale
