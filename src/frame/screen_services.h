#pragma once
// Screen routines every mode uses, defined on the Screen in the program's
// colours. Rows and columns count from 1.

#include <string>
#include <string_view>

#include "frame/program_state.h"
#include "platform/display.h"
#include "platform/screen.h"

namespace korvale {

class Program;

// Takes over the display; decides the video kind. Result 0.
int InstallDriver(Program& p);
// Gives the display back. Result 0.
int RemoveDriver(Program& p);
// The video kind, and whether direct writes wait for the retrace (colour).
struct VideoInfo {
  VideoKind kind;
  bool retrace;
};
VideoInfo QueryVideo(Program& p);

// Attribute byte for a colour 0-31 on BackColour; a colour equal to
// BackColour is shown on TextColour so that it stays visible.
int AttributeFor(const Program& p, int colour);

// Writes text straight into the cells of page 0 with the attribute, without
// moving the cursor or changing colours. Other pages are not shown: nothing
// is written. On the colour kind the text ends at its first NUL.
void PutTextDirect(Program& p, int page, std::string_view text, int row,
                   int column, int attribute);

// Blanks the row from the column to column 79 in the current colours; the
// cursor is left hidden at (row, column). Never scrolls.
void ClearToLineEnd(Program& p, int row, int column);
// Clears the row from the column and writes the text (cut to 80 - column
// characters) directly in the colour.
void ShowLine(Program& p, std::string_view text, int row, int column,
              int colour);
// Prints " text " centred between the margin and column 80 (the text cut to
// 80 - margin characters), then a line end.
void CentreText(Program& p, std::string_view text, int row, int margin);
// Blanks from the cell to the end of the screen; the cursor is shown there.
void ClearToScreenEnd(Program& p, int row, int column);
// Moves the window's rows up by count and blanks its bottom row in colour.
void ScrollWindow(Program& p, int top, int bottom, int left, int right,
                  int count, int colour);

// Sets the colour on BackColour and returns the screen, for printing in that
// colour: InColour(p, st.HighlightColour).PrintAt(row, column, text).
Screen& InColour(Program& p, int colour);

// Colour shortcuts used throughout the program; the forms on a screen and
// the state serve code that needs nothing else of the program.
void NormalColours(Program& p);     // TextColour on BackColour, border
void InverseColours(Program& p);    // BackColour on TextColour
void HighlightColours(Program& p);  // HighlightColour on BackColour
void NormalColours(Screen& screen, const ProgramState& st);
void InverseColours(Screen& screen, const ProgramState& st);
void HighlightColours(Screen& screen, const ProgramState& st);

// The colour of a suit symbol: red (4) for hearts and diamonds, black (0)
// for spades and clubs, TextColour when the background has that colour.
int SuitColour(const Program& p, int suit_symbol);

}  // namespace korvale
