// Manual check of the terminal presenter and keyboard: shows all 256 CP437
// glyphs in several colours, then echoes each key read in the program's key
// form until Escape. Resize the window to see the too-small message.
//
// Build (from the repository, after the main build):
//   g++ -std=c++20 -Isrc bench/terminal_demo.cc -o build/terminal_demo \
//       build/libkorvale_terminal.a build/libkorvale_platform.a -lncursesw -ltinfo
// In tmux:
//   tmux new-session -d -s demo -x 80 -y 25 build/terminal_demo
//   tmux capture-pane -p -e -t demo

#include <cstdio>
#include <string>

#include "platform/screen.h"
#include "platform/terminal/terminal.h"

using korvale::MakeAttr;
using korvale::Screen;
using korvale::Terminal;

namespace {

void DrawGlyphs(Screen& screen) {
  screen.Colour(15, 1);
  screen.Clear();
  screen.WriteCells(1, 1, "CP437 glyphs 0-255, 32 per row; colours below; keys echo on row 23", 0x1E);
  for (int byte = 0; byte < 256; ++byte) {
    const int row = 3 + byte / 32;
    const int column = 1 + (byte % 32) * 2;
    screen.WriteCells(row, column, std::string(1, static_cast<char>(byte)), 0x1F);
  }
  for (int background = 0; background < 8; ++background) {
    for (int foreground = 0; foreground < 16; ++foreground) {
      screen.WriteCells(12 + background, 1 + foreground * 4, " \x06\x03 ",
                        MakeAttr(foreground, background));
    }
  }
  screen.WriteCells(21, 1, " blinking \x01 ", MakeAttr(30, 4));
  screen.WriteCells(21, 20, "\xC9\xCD\xCD\xBB \xDB\xDC\xDF \xB0\xB1\xB2", MakeAttr(14, 1));
}

}  // namespace

int main() {
  Terminal terminal;
  if (terminal.Install() != 0) {
    std::fprintf(stderr, "terminal_demo: %s\n", terminal.Error().c_str());
    return 1;
  }
  Screen screen;
  DrawGlyphs(screen);
  screen.Locate(23, 1);
  terminal.Show(screen);
  for (;;) {
    if (!terminal.WaitForKey(-1)) continue;
    const std::string key = terminal.ReadKey();
    if (key == "\x1b") break;
    std::string shown = "key:";
    for (unsigned char c : key) shown += " " + std::to_string(c);
    shown += "  lock: " + std::to_string(terminal.LockState()) + "          ";
    screen.WriteCells(23, 1, shown, 0x1F);
    if (key == "b") screen.Beep();
    terminal.Show(screen);
  }
  terminal.Remove();
  return 0;
}
