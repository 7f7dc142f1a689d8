#pragma once
// Screen routines every mode uses, defined on the Screen in the program's
// colours. Rows and columns count from 1.

#include <string>
#include <string_view>

#include "frame/console.h"
#include "frame/program_state.h"
#include "platform/display.h"
#include "platform/screen.h"

namespace korvale {

class Console;

// Takes over the display; decides the video kind. Result 0.
int InstallDriver(Console& p);
// Gives the display back. Result 0.
int RemoveDriver(Console& p);
// The video kind, and whether direct writes wait for the retrace (colour).
struct VideoInfo {
  VideoKind kind;
  bool retrace;
};
VideoInfo QueryVideo(Console& p);

// Attribute byte for a colour 0-31 on BackColour; a colour equal to
// BackColour is shown on TextColour so that it stays visible.
int AttributeFor(const Palette& palette, int colour);

// Writes text straight into the cells of page 0 with the attribute, without
// moving the cursor or changing colours. Other pages are not shown: nothing
// is written. On the colour kind the text ends at its first NUL.
void PutTextDirect(Console& p, int page, std::string_view text, int row,
                   int column, int attribute);

// Blanks the row from the column to column 79 in the current colours; the
// cursor is left hidden at (row, column). Never scrolls.
void ClearToLineEnd(Console& p, int row, int column);
// Clears the row from the column and writes the text (cut to 80 - column
// characters) directly in the colour.
void ShowLine(Console& p, std::string_view text, int row, int column,
              int colour);
// Prints " text " centred between the margin and column 80 (the text cut to
// 80 - margin characters), then a line end.
void CentreText(Console& p, std::string_view text, int row, int margin);
// Blanks from the cell to the end of the screen; the cursor is shown there.
void ClearToScreenEnd(Console& p, int row, int column);
// Moves the window's rows up by count and blanks its bottom row in colour.
void ScrollWindow(Console& p, int top, int bottom, int left, int right,
                  int count, int colour);

// Sets the colour on BackColour and returns the screen, for printing in that
// colour: InColour(p, p.palette.HighlightColour).PrintAt(row, column, text).
Screen& InColour(Console& p, int colour);

// Colour shortcuts used throughout the program; the forms on a screen and
// the state serve code that needs nothing else of the program.
void NormalColours(Console& p);     // TextColour on BackColour, border
void InverseColours(Console& p);    // BackColour on TextColour
void HighlightColours(Console& p);  // HighlightColour on BackColour
void NormalColours(Screen& screen, const Palette& palette);
void InverseColours(Screen& screen, const Palette& palette);
void HighlightColours(Screen& screen, const Palette& palette);

// The colour of a suit symbol: red (4) for hearts and diamonds, black (0)
// for spades and clubs, TextColour when the background has that colour.
int SuitColour(const Palette& palette, int suit_symbol);

}  // namespace korvale
