/*
 * Two screen dialogues set up a deal cycle. The first reads the number of deals per cycle on row
 * 21, corrects it and resizes the cycle's slot tables; it can also ask on row 22 whether mistakes
 * are recorded. The second reads the starting deal on row 23 and asks again until the deal lies
 * within the library. Both read digits through a field editor, and `may_leave` chooses the editor
 * that lets Escape abandon the field. Both return false when the field is abandoned.
 */
#include "library/setup_dialogues.h"

#include <optional>
#include <string>

#include "frame/field_editors.h"
#include "frame/keys.h"
#include "frame/program.h"
#include "frame/prompts.h"
#include "frame/screen_services.h"

namespace korvale {

namespace {

// The numeric value of the digits typed (at most four, so no overflow).
int ValueOf(const std::string& digits) {
  // Stops at the first non-digit, so "12a" gives 12 and an empty entry gives 0, which each caller
  // turns into its own default.
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

bool DealsPerCycleDialogue(Console& p, GameSettings& game, Cycle& cycle,
                           bool may_leave, bool ask_mistakes) {
  SetPrompt(p, Prompt::kEscErase);
  ShowPrompt(p, 25, 1, p.palette.TextColour, p.palette.HighlightColour);
  ClearToLineEnd(p, 21, 1);
  InColour(p, p.palette.HighlightColour).PrintAt(21, 1,
          "ACTIVE NUMBER OF DEALS/CYCLE (default=10) =");
  InColour(p, p.palette.TextColour).PrintAt(21, 45, "___");
  const FieldSpec field{kModeDigits, 21, 45, 3};
  std::optional<std::string> typed =
      may_leave ? EditFieldOrLeave(p, field) : EditField(p, field);
  if (!typed) return false;
  // Empty or 0 becomes the default 10, and anything above kMaxSlots is cut down to kMaxSlots.
  int count = ValueOf(*typed);
  if (count == 0) count = 10;
  if (count > kMaxSlots) count = kMaxSlots;
  // The field shows the value in force, also where an entry was corrected
  // (750 becomes 500, nothing becomes 10).
  p.screen.Colour(p.palette.TextColour, p.palette.BackColour);
  p.screen.Locate(21, 44);
  p.screen.PrintNumber(count);
  if (ask_mistakes) {
    ClearToLineEnd(p, 22, 1);
    InColour(p, p.palette.HighlightColour).PrintAt(22, 1,
            "DO YOU WANT TO KEEP A RECORD OF YOUR BIDDING MISTAKES? (Y/N)");
    // Escape is a choice only when the dialogue may be left; otherwise only Y or N ends the
    // question.
    const std::string answer = ChooseKey(p, may_leave ? "YN\x1b" : "YN", 1);
    if (answer == "\x1b") return false;
    game.RecordMistakes = answer == "Y";
  }
  // Game and cycle are written only after every question is answered, so leaving at the mistakes
  // question keeps the old slot tables, count and mistakes setting.
  cycle.ResizeSlots(count);
  game.FileSlots = count;
  NormalColours(p);
  ClearToLineEnd(p, 25, 1);
  return true;
}

bool StartingDealDialogue(Console& p, GameSettings& game, Cycle& cycle, bool may_leave) {
  ClearToLineEnd(p, 25, 1);
  // The key help on row 25 is built piece by piece, each piece starting where the previous one
  // ended, alternating text and highlight colours.
  int column = 1;
  for (auto [text, colour] :
       {std::pair<std::string_view, int>{"STRIKE ", p.palette.TextColour},
        {"`ESC'", p.palette.HighlightColour},
        {" TO ERASE  -  ", p.palette.TextColour},
        {"<CR>", p.palette.HighlightColour},
        {" TO WRITE CHANGE", p.palette.TextColour}}) {
    InColour(p, colour).PrintAt(25, column, text);
    column += static_cast<int>(text.size());
  }
  // Each pass redraws the prompt and an empty field and reads a new entry; the loop ends once the
  // deal lies within the library.
  for (;;) {
    InColour(p, p.palette.HighlightColour).PrintAt(23, 1, "ENTER THE DESIRED STARTING DEAL   ");
    InColour(p, p.palette.TextColour).PrintAt(23, 35, " ____");
    p.screen.Locate(23, 36);
    p.screen.SetCursorVisible(true);
    const FieldSpec field{kModeDigits, 23, 36, 4};
    std::optional<std::string> typed =
        may_leave ? EditFieldOrLeave(p, field) : EditField(p, field);
    if (!typed) return false;
    cycle.NextDeal = ValueOf(*typed);
    // Zero or an empty entry becomes deal 1, which is written into the field in place of what was
    // typed.
    if (cycle.NextDeal == 0) {
      cycle.NextDeal = 1;
      InColour(p, p.palette.TextColour).PrintAt(23, 36, "1   ");
    }
    // A deal above DealCount, for example 250 in a library of 200 deals, gets a beep and the note
    // "ONLY 200 DEALS AVAILABLE" at column 45, and the field is asked for again.
    if (cycle.NextDeal <= game.DealCount) break;
    p.screen.Beep();
    InColour(p, p.palette.TextColour).PrintAt(23, 45, "ONLY");
    p.screen.PrintNumber(game.DealCount);
    p.screen.Print(" DEALS AVAILABLE");
    if (game.DealCount < 1) {
      // A library without deals accepts no starting deal: asking again
      // would hold the user here for ever.
      cycle.NextDeal = 0;
      break;
    }
    p.screen.Locate(23, 36);
    p.screen.SetCursorVisible(true);
  }
  // The cursor is hidden again whether the loop ended on a valid deal or on a library without
  // deals.
  p.screen.SetCursorVisible(false);
  return true;
}

}  // namespace korvale
