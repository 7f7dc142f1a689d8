#pragma once
// The message board: after each deal of a remote game the two players talk
// in one shared area, columns 35 to 80 from the row below " TYPE A MESSAGE "
// (R0) to row 23. Every key is sent as typed (one byte, or NUL and the scan
// code) and echoed at the one cursor where the partner's text is written
// too; local text wraps at column 79, received text at 78; Enter on row 23
// scrolls rows R0+1 to 23. More than 128 bytes waiting sends XOFF, and XON
// follows once they are read. Escape at either side closes both boards.
//
// Received bytes are shown as glyphs; a carriage return starts a new row and
// a line feed shows as a blank. A chunk holding an Escape is taken in two:
// the text before it, then the Escape alone, and whatever follows the
// Escape stays on the link for the next deal.
//
// The board waits in poll on the keyboard and the link together.

namespace korvale {

class Program;

// Opens the board below the award lines, runs it until it closes and
// returns. A lost link raises 24 or 25.
void MessageBoard(Program& p);

}  // namespace korvale
