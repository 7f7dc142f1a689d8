// Reports how many bytes the frame writer sends, and how long it takes, for
// a menu-like screen, a one-cell change and a screen of all 256 glyphs, on
// the terminal types the program meets.
//
// Build (from the repository, after the main build):
//   g++ -std=c++20 -O2 -Isrc bench/terminal_output_bench.cc -o build/terminal_output_bench \
//       build/libkorvale_terminal.a build/libkorvale_platform.a -lncursesw -ltinfo

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "platform/screen.h"
#include "platform/terminal/frame_writer.h"
#include "platform/terminal/terminfo_caps.h"

using namespace korvale;

namespace {

Screen Menu() {
  Screen screen;
  screen.Colour(15, 1);
  screen.Clear();
  screen.Colour(14, 1);
  screen.Locate(2, 20);
  screen.Print("K O R V A L E   B I D D I N G   T U T O R");
  for (int i = 0; i < 10; ++i) {
    screen.Locate(6 + 2 * i, 25);
    screen.Colour(12, 1);
    screen.Print(std::string(1, static_cast<char>('A' + i)));
    screen.Colour(15, 1);
    screen.Print(" - menu option text " + std::to_string(i + 1));
  }
  screen.WriteCells(25, 1, "STRIKE", 0x1F);
  screen.WriteCells(25, 7, " ESC ", 0x71);
  screen.WriteCells(25, 12, "TO EXIT", 0x1F);
  return screen;
}

Screen AllGlyphs() {
  Screen screen;
  for (int i = 0; i < Screen::kRows * Screen::kColumns; ++i) {
    screen.WriteCells(1 + i / 80, 1 + i % 80, std::string(1, static_cast<char>(i % 256)),
                      MakeAttr(i % 16, (i / 16) % 8));
  }
  return screen;
}

}  // namespace

int main() {
  const int null_fd = open("/dev/null", O_WRONLY);
  std::printf("%-16s %10s %10s %12s %14s\n", "TERM", "menu B", "1 cell B", "glyphs B",
              "us/full frame");
  for (const char* term : {"xterm-256color", "tmux-256color", "screen", "xterm", "linux", "vt100"}) {
    std::string error;
    auto caps = LoadTerminfoCaps(term, null_fd, &error);
    if (!caps) {
      std::printf("%-16s %s\n", term, error.c_str());
      continue;
    }
    Screen menu = Menu();
    FrameWriter writer(*caps);
    const size_t menu_bytes = writer.Render(menu, 0).size();
    menu.Locate(23, 40);
    menu.Colour(15, 1);
    menu.Print("X");
    const size_t cell_bytes = writer.Render(menu, 0).size();

    const Screen glyphs = AllGlyphs();
    const int rounds = 2000;
    size_t glyph_bytes = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
      writer.Invalidate();
      glyph_bytes = writer.Render(glyphs, 0).size();
    }
    const double us = std::chrono::duration<double, std::micro>(
                          std::chrono::steady_clock::now() - start).count() / rounds;
    std::printf("%-16s %10zu %10zu %12zu %14.1f\n", term, menu_bytes, cell_bytes, glyph_bytes, us);
  }
  close(null_fd);
  return 0;
}
