/*
 * Holds the fixed prompt texts, the continuous-mode description and the colour names as
 * function-local statics, built on first use and returned by reference. A prompt is a table row
 * split into pieces. SetPrompt stores a row's index in the console's prompt pointer. ShowPrompt
 * later draws that row piece by piece in two alternating colours, then moves the pointer on to the
 * next row. Callers that need only the text read it through PromptPieces.
 */
#include "frame/prompts.h"

#include "frame/console.h"
#include "frame/screen_services.h"

namespace korvale {

namespace {

// Rows follow the order of the Prompt enum, twenty-two of them, so an enum value is its row index.
const std::vector<std::vector<std::string>>& Table() {
  static const std::vector<std::vector<std::string>> table = {
      {"Strike ", "ESC", " to Erase Entry - ", "<CR>", " to Write Record"},
      {"STRIKE", " ESC ", "TO EXIT"},
      {"DO YOU WANT TO MAKE ANY CHANGES?", " (Y/N)"},
      {"STRIKE THE", " <CR> ", "TO CONTINUE"},
      {"STRIKE", " ANY KEY ", "TO CONTINUE"},
      {"DO YOU WANT TO PLAY IN CONTINUOUS MODE? ", "(Y/N)"},
      {"STRIKE ", "ESC", " FOR A DESCRIPTION OF CONTINUOUS MODE"},
      {"STRIKE THE ", "<CR>", " TO ACTIVATE FILE  -  ", "`ESC'",
       " TO ERASE  -  ", "<CR>", " TO ABORT"},
      {"STRIKE ", "ESC", " TO ERASE"},
      {"STRIKE ", "<CR>",
       " IF NO OTHER FILES ARE TO BE INCLUDED IN THE ANALYSIS"},
      {"STRIKE THE ", "SPACE BAR", " TO CONTINUE  - ", "ESCAPE", " TO QUIT"},
      {"STRIKE THE ", "SPACE BAR", " FOR ANOTHER SET OF DEALS  -", " `ESC' ",
       "TO QUIT"},
      {"SELECT DESIRED FILE - STRIKE ", "<CR>", " - STRIKE ", "<CR>",
       " ONLY TO ABORT"},
      {"DO YOU WANT TO CHANGE ", "C", "OLORS, PATH OR ", " D",
       "IRECTORY, OR RETURN TO ", " M", "ENU"},
      {"DO YOU WANT TO CHANGE THE PERSONAL FILE DIRECTORY? ", "(Y/N)"},
      {"TYPE DESIRED DRIVE/PATH - STRIKE ", "<CR>", " - STRIKE ", "<CR>",
       " IF NO CHANGE IS DESIRED"},
      {"STRIKE ", "ESCAPE", " TO CANCEL - ", "<CR>", " TO WRITE CHANGE"},
      {"DO YOU WANT TO PRINT THE SUMMARY? ", "(Y/N)"},
      {"STRIKE ", "ESC", " TO ERASE  -  ", "<CR>", " TO ABORT"},
      {"F1", "=C ", "F2", "=D ", "F3", "=H ", "F4", "=S ", "F5", "=NT ", "F6",
       "=Pass ", "F7", "=Dbl ", "F8", "=Rdbl ", "F9", "=+ ", "F10/ESC",
       "=CANCEL ", "ALT+S", "=QUIT"},
      {"DO YOU WANT TO CHANGE ", "C", "OLORS, PATH OR ", " D",
       "IRECTORY, OR RETURN TO ", " M", "ENU"},
      {"STRIKE ", "ESC", " TO ERASE  -  THE ", "<CR>", " TO WRITE CHANGE"},
  };
  return table;
}

}  // namespace

const std::vector<std::string>& PromptPieces(Prompt entry) {
  // at() checks the bound, so Prompt::kCount, which names no row, throws std::out_of_range instead
  // of reading past the table.
  return Table().at(static_cast<size_t>(entry));
}

const std::vector<std::string>& ContinuousDescription() {
  static const std::vector<std::string> lines = {
      "   In non-continuous mode a cycle of deals is played to completion.",
      "A disadvantage is that as deals are bid to completion fewer deals",
      "remain in the cycle. This makes it easy to remember the opposite",
      "hand of a deal and objectivity may be lost. The advantage is that",
      "a cycle is completed more quickly than in continuous mode.",
      "",
      "   In continuous mode the number of deals in the cycle remain con-",
      "stant. When a deal is bid to completion, a new deal takes its place.",
      "A continuous cycle takes longer to complete, but this can be offset",
      "by starting a game with fewer deals in the cycle.",
  };
  return lines;
}

const std::vector<std::string>& ColourNames() {
  // A name's position is its colour number, 0 to 15.
  static const std::vector<std::string> names = {
      "BLACK",      "BLUE",        "GREEN",      "CYAN",
      "RED",        "MAGENTA",     "BROWN",      "WHITE",
      " GRAY",      "LIGHT BLUE",  "LIGHT GREEN", "LIGHT CYAN",
      "LIGHT RED",  "LIGHT MAGENTA", "YELLOW",   "BRIGHT WHITE",
  };
  return names;
}

void SetPrompt(Console& p, Prompt entry) {
  // Only stores the index; nothing is drawn until ShowPrompt.
  p.prompt_pointer = static_cast<int>(entry);
}

void ShowPrompt(Console& p, int row, int column, int colour1, int colour2) {
  ClearToLineEnd(p, row, column);
  const int count = static_cast<int>(Prompt::kCount);
  // Folding the pointer into 0 to 21 keeps any value on a row: a pointer of -1 gives ((-1 % 22) +
  // 22) % 22 = 21, the last entry.
  int entry = ((p.prompt_pointer % count) + count) % count;
  const auto& pieces = Table()[static_cast<size_t>(entry)];
  for (size_t i = 0; i < pieces.size(); ++i) {
    // Pieces at even positions take colour1 and the rest colour2. For kEscErase at column 5,
    // "STRIKE " goes at 5 in colour1, "ESC" at 12 in colour2 and " TO ERASE" at 15 in colour1.
    int colour = (i % 2 == 0) ? colour1 : colour2;
    PutTextDirect(p, 0, pieces[i], row, column, AttributeFor(p.palette, colour));
    // Columns advance by each piece's length, so pieces join with no gap of their own; every row
    // carries its spacing inside its strings.
    column += static_cast<int>(pieces[i].size());
  }
  // Past the last entry the pointer wraps to the first, as a table read
  // from its start again would.
  p.prompt_pointer = (entry + 1) % count;
}

}  // namespace korvale
