/*
 * Builds the terminal capability set for ANSI terminals: PC colour numbers are mapped to ANSI
 * numbers, NO_COLOR can strip every colour string, and AnsiCaps fills in fixed escape sequences
 * plus tables for cursor moves.
 */
#include "platform/terminal/terminal_caps.h"

namespace korvale {

int AnsiColour(int pc_colour) {
  // PC colour order swaps red and blue against ANSI order, so PC 1 gives 4 and PC 4 gives 1; the
  // mask makes PC 9 give 4 too.
  static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsi[pc_colour & 7];
}

bool NoColourRequested(const char* no_color) {
  // A NO_COLOR that is set but empty does not count.
  return no_color != nullptr && *no_color != '\0';
}

void DropColours(TerminalCaps& caps) {
  caps.colours = 0;
  caps.bright_by_bold = false;
  caps.foreground = {};
  caps.background = {};
}

TerminalCaps AnsiCaps(int colours, bool bce) {
  TerminalCaps caps;
  caps.colours = colours;
  caps.bce = bce;
  caps.start_fullscreen = "\x1b[?1049h";
  caps.end_fullscreen = "\x1b[?1049l";
  caps.erase_screen = "\x1b[H\x1b[2J";
  caps.erase_to_line_end = "\x1b[K";
  caps.attributes_off = "\x1b[m";
  caps.bold = "\x1b[1m";
  caps.blink = "\x1b[5m";
  caps.reverse = "\x1b[7m";
  if (colours >= 8) {
    // With 8 to 15 colours, the bright foregrounds are shown as bold.
    caps.bright_by_bold = colours < 16;
    for (int pc = 0; pc < 16; ++pc) {
      const int ansi = AnsiColour(pc);
      // PC 12 maps to ANSI 1, so 16 colours give "\x1b[91m" and 8 colours give "\x1b[31m".
      caps.foreground[pc] = (pc >= 8 && colours >= 16)
                                ? "\x1b[" + std::to_string(90 + ansi) + "m"
                                : "\x1b[" + std::to_string(30 + ansi) + "m";
    }
    for (int pc = 0; pc < 8; ++pc) {
      caps.background[pc] = "\x1b[" + std::to_string(40 + AnsiColour(pc)) + "m";
    }
  }
  caps.hide_cursor = "\x1b[?25l";
  caps.show_cursor = "\x1b[?25h";
  caps.beep = "\a";
  // The table is indexed by row * kColumns + column and holds 1-based positions, so index 0 is
  // "\x1b[1;1H".
  caps.move_to.resize(TerminalCaps::kRows * TerminalCaps::kColumns);
  for (int row = 0; row < TerminalCaps::kRows; ++row) {
    for (int column = 0; column < TerminalCaps::kColumns; ++column) {
      caps.move_to[row * TerminalCaps::kColumns + column] =
          "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
    }
  }
  // Index 0 stays empty.
  for (int n = 1; n < TerminalCaps::kColumns; ++n) {
    caps.move_right[n] = "\x1b[" + std::to_string(n) + "C";
  }
  return caps;
}

}  // namespace korvale
