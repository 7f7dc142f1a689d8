/*
 * Wraps the console's display and screen in the program's palette for an 80-column text screen.
 * Colours become attribute bytes, direct cell writes bypass the cursor, and clears, centring and
 * scrolling run through the screen object. Most routines read Console::palette at each call, so a
 * palette change applies from the next call.
 */
#include "frame/screen_services.h"

#include <cmath>

#include "frame/console.h"

namespace korvale {

int InstallDriver(Console& p) {
  p.display.Install();
  // The flag lets RemoveDriver call Remove only after an install, and only once per install.
  p.driver_installed = true;
  return 0;
}

int RemoveDriver(Console& p) {
  if (p.driver_installed) p.display.Remove();
  p.driver_installed = false;
  return 0;
}

VideoInfo QueryVideo(Console& p) {
  VideoKind kind = p.display.Kind();
  return {kind, kind == VideoKind::kColour};
}

int AttributeFor(const Palette& palette, int colour) {
  int background =
      colour == palette.BackColour ? palette.TextColour : palette.BackColour;
  // The background is BackColour unless the colour equals it. Colours 16 and up set the top bit
  // and use colour % 16. With BackColour 1, colour 14 gives 16 + 14 = 30, and colour 17 gives 128
  // + 16 + 1 = 145.
  return ((colour >= 16 ? 128 : 0) + 16 * background + colour % 16) & 0xff;
}

void PutTextDirect(Console& p, int page, std::string_view text, int row,
                   int column, int attribute) {
  if (page < 0 || page > 3) return;
  if (QueryVideo(p).retrace) {
    if (auto nul = text.find('\0'); nul != std::string_view::npos) {
      text = text.substr(0, nul);
    }
  }
  // Pages 1 to 3 are never displayed; the program writes only to page 0.
  if (page != 0) return;
  p.screen.WriteCells(row, column, text, static_cast<uint8_t>(attribute));
}

void ClearToLineEnd(Console& p, int row, int column) {
  p.screen.Locate(row, column);
  // From column 1 this writes 79 blanks, ending at column 79. A column of 80 or more writes
  // nothing but still moves the cursor.
  if (column < 80) p.screen.Print(std::string(80 - column, ' '));
  p.screen.Locate(row, column);
  p.screen.SetCursorVisible(false);
}

void ShowLine(Console& p, std::string_view text, int row, int column,
              int colour) {
  ClearToLineEnd(p, row, column);
  size_t room = column < 80 ? static_cast<size_t>(80 - column) : 0;
  if (text.size() > room) text = text.substr(0, room);
  PutTextDirect(p, 0, text, row, column, AttributeFor(p.palette, colour));
}

void CentreText(Console& p, std::string_view text, int row, int margin) {
  size_t room = margin < 80 ? static_cast<size_t>(80 - margin) : 0;
  if (text.size() > room) text = text.substr(0, room);
  double centre =
      (80.0 - margin - static_cast<double>(text.size())) / 2.0 + margin;
  // With margin 1, "KORVALE" (7 characters) centres at (80 - 1 - 7) / 2 + 1 = 37. An 8-character
  // text gives 36.5, which rounds to 36.
  int column = static_cast<int>(std::nearbyint(centre));  // halves to even
  p.screen.SetCursorVisible(false);
  p.screen.Locate(row, column);
  p.screen.Print(" " + std::string(text) + " ");
  p.screen.PrintLineEnd();
}

void ClearToScreenEnd(Console& p, int row, int column) {
  ClearToLineEnd(p, row, column);
  // Rows below are cleared from column 1 through row 25. ClearToLineEnd left the cursor hidden, so
  // it is shown again here.
  for (int r = row + 1; r <= 25; ++r) ClearToLineEnd(p, r, 1);
  p.screen.Locate(row, column);
  p.screen.SetCursorVisible(true);
}

void ScrollWindow(Console& p, int top, int bottom, int left, int right,
                  int count, int colour) {
  p.screen.ScrollUp(top, bottom, left, right, count,
                    static_cast<uint8_t>(AttributeFor(p.palette, colour)));
}

Screen& InColour(Console& p, int colour) {
  p.screen.Colour(colour, p.palette.BackColour);
  return p.screen;
}

void NormalColours(Screen& screen, const Palette& palette) {
  screen.Colour(palette.TextColour, palette.BackColour, palette.BorderColour);
}

void InverseColours(Screen& screen, const Palette& palette) {
  screen.Colour(palette.BackColour, palette.TextColour);
}

void HighlightColours(Screen& screen, const Palette& palette) {
  screen.Colour(palette.HighlightColour, palette.BackColour);
}

void NormalColours(Console& p) { NormalColours(p.screen, p.palette); }
void InverseColours(Console& p) { InverseColours(p.screen, p.palette); }
void HighlightColours(Console& p) { HighlightColours(p.screen, p.palette); }

int SuitColour(const Palette& palette, int suit_symbol) {
  // With BackColour 4, a heart comes out in TextColour.
  int colour = (suit_symbol == 3 || suit_symbol == 4) ? 4 : 0;
  return palette.BackColour == colour ? palette.TextColour : colour;
}

}  // namespace korvale
