#pragma once
// The list of the game files in the personal directory, shown before the user
// types the name of a game so that an existing one can be chosen.

#include "frame/console.h"
#include "frame/program_state.h"

namespace korvale {

class Disk;
class Program;

// Writes the list from the cursor: "GAMES CURRENTLY ON FILE ARE:" and an
// empty line in the caller's colours, the activate-file prompt on row 25,
// then from row 6 every PersonalDirectory + "*.FIL" file in the order the
// disk lists them, four 18-column entries to a row ("GAME1   .FIL      "),
// followed by a line with the drive's free space (" 123456 Bytes free").
// No match, or a listing that fails in any way, shows instead the message
// "THERE ARE NO FILES WITH EXTENSION .FIL IN DIRECTORY " + PersonalDirectory
// + "." on the row below the cursor (row 7); no fault leaves this call.
// Directories are not listed. Leaves HighlightColour on BackColour and
// returns ListEndRow: the cursor row when the list is done; the caller's
// prompt goes on the row after it.
int SavedGameList(Console& p, Disk& disk, const GameSettings& game);

}  // namespace korvale
