#include "records/saved_game_list.h"

#include <cstdint>
#include <string>
#include <vector>

#include "frame/keys.h"
#include "frame/program.h"
#include "frame/prompts.h"
#include "frame/screen_services.h"

namespace korvale {

namespace {

constexpr int kEntryWidth = 18;
// Rows of entries on one page (rows 6 to 19): the free space, the caller's
// prompt and row 24 stay below them, the key line on row 25 stays clear.
constexpr int kRowsPerPage = 14;

// One entry in 18 columns: the name part padded to 8, the extension with its
// full stop padded to 4 (four blanks without one), then six blanks where a
// directory would show "<DIR> ".
std::string EntryText(const DirEntry& entry) {
  std::string name = entry.name;
  std::string extension;
  if (size_t dot = name.find('.'); dot != std::string::npos) {
    extension = name.substr(dot);
    name.resize(dot);
  }
  name.resize(8, ' ');
  extension.resize(4, ' ');
  return name + extension + "      ";
}

}  // namespace

int SavedGameList(Console& p, Disk& disk, const GameSettings& game) {
  Screen& screen = p.screen;
  screen.Print("GAMES CURRENTLY ON FILE ARE:");
  screen.PrintLineEnd();
  screen.PrintLineEnd();
  SetPrompt(p, Prompt::kActivateFile);
  ShowPrompt(p, 25, 1, p.palette.TextColour, p.palette.HighlightColour);

  screen.Locate(5, 1);
  screen.Colour(p.palette.TextColour, p.palette.BackColour);
  screen.PrintLineEnd();
  // Both questions are asked before anything is listed, so that a failing
  // disk shows the message alone rather than under half a list.
  std::vector<DirEntry> entries;
  int64_t free_space = 0;
  try {
    entries = disk.List(game.PersonalDirectory + "*.FIL");
    if (!entries.empty()) free_space = disk.FreeSpace(game.PersonalDirectory);
  } catch (const RuntimeFault&) {
    entries.clear();
  }

  if (entries.empty()) {
    screen.Locate(screen.CursorRow() + 1, 1);
    screen.Colour(p.palette.HighlightColour, p.palette.BackColour);
    screen.Print("THERE ARE NO FILES WITH EXTENSION .");
    screen.Print("FIL IN DIRECTORY " + game.PersonalDirectory + ".");
    screen.PrintLineEnd();
  } else {
    int rows = 1;
    for (const DirEntry& entry : entries) {
      if (screen.CursorColumn() + kEntryWidth - 1 >= 80) {
        screen.PrintLineEnd();
        ++rows;
      }
      if (rows > kRowsPerPage) {
        // A long list is paged: the heading stays, the next page replaces
        // the names.
        ShowLine(p, "MORE GAME FILES FOLLOW", 21, 1, p.palette.HighlightColour);
        WaitAnyKey(p);
        for (int row = 6; row <= 24; ++row) ClearToLineEnd(p, row, 1);
        SetPrompt(p, Prompt::kActivateFile);
        ShowPrompt(p, 25, 1, p.palette.TextColour, p.palette.HighlightColour);
        screen.Colour(p.palette.TextColour, p.palette.BackColour);
        screen.Locate(6, 1);
        rows = 1;
      }
      screen.Print(EntryText(entry));
    }
    screen.PrintLineEnd();
    screen.PrintNumber(static_cast<long>(free_space));
    screen.Print("Bytes free");
    screen.PrintLineEnd();
  }

  HighlightColours(p);
  return screen.CursorRow();
}

}  // namespace korvale
