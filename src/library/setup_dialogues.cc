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
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

bool DealsPerCycleDialogue(Program& p, bool may_leave) {
  ProgramState& st = p.st;
  SetPrompt(p, Prompt::kEscErase);
  ShowPrompt(p, 25, 1, st.TextColour, st.HighlightColour);
  ClearToLineEnd(p, 21, 1);
  InColour(p, st.HighlightColour).PrintAt(21, 1,
          "ACTIVE NUMBER OF DEALS/CYCLE (default=10) =");
  InColour(p, st.TextColour).PrintAt(21, 45, "___");
  const FieldSpec field{kModeDigits, 21, 45, 3};
  std::optional<std::string> typed =
      may_leave ? EditFieldOrLeave(p, field) : EditField(p, field);
  if (!typed) return false;
  int count = ValueOf(*typed);
  if (count == 0) count = 10;
  if (count > kMaxSlots) count = kMaxSlots;
  // The field shows the value in force, also where an entry was corrected
  // (750 becomes 500, nothing becomes 10).
  p.screen.Colour(st.TextColour, st.BackColour);
  p.screen.Locate(21, 44);
  p.screen.PrintNumber(count);
  if (!st.DealsPerCycleOnly) {
    ClearToLineEnd(p, 22, 1);
    InColour(p, st.HighlightColour).PrintAt(22, 1,
            "DO YOU WANT TO KEEP A RECORD OF YOUR BIDDING MISTAKES? (Y/N)");
    const std::string answer = ChooseKey(p, may_leave ? "YN\x1b" : "YN", 1);
    if (answer == "\x1b") return false;
    st.DealsPerCycleOnly = false;
    st.RecordMistakes = answer == "Y";
  }
  st.ResizeSlots(count);
  st.FileSlots = count;
  NormalColours(p);
  ClearToLineEnd(p, 25, 1);
  return true;
}

bool StartingDealDialogue(Program& p, bool may_leave) {
  ProgramState& st = p.st;
  ClearToLineEnd(p, 25, 1);
  int column = 1;
  for (auto [text, colour] :
       {std::pair<std::string_view, int>{"STRIKE ", st.TextColour},
        {"`ESC'", st.HighlightColour},
        {" TO ERASE  -  ", st.TextColour},
        {"<CR>", st.HighlightColour},
        {" TO WRITE CHANGE", st.TextColour}}) {
    InColour(p, colour).PrintAt(25, column, text);
    column += static_cast<int>(text.size());
  }
  for (;;) {
    InColour(p, st.HighlightColour).PrintAt(23, 1, "ENTER THE DESIRED STARTING DEAL   ");
    InColour(p, st.TextColour).PrintAt(23, 35, " ____");
    p.screen.Locate(23, 36);
    p.screen.SetCursorVisible(true);
    const FieldSpec field{kModeDigits, 23, 36, 4};
    std::optional<std::string> typed =
        may_leave ? EditFieldOrLeave(p, field) : EditField(p, field);
    if (!typed) return false;
    st.NextDeal = ValueOf(*typed);
    if (st.NextDeal == 0) {
      st.NextDeal = 1;
      InColour(p, st.TextColour).PrintAt(23, 36, "1   ");
    }
    if (st.NextDeal <= st.DealCount) break;
    p.screen.Beep();
    InColour(p, st.TextColour).PrintAt(23, 45, "ONLY");
    p.screen.PrintNumber(st.DealCount);
    p.screen.Print(" DEALS AVAILABLE");
    if (st.DealCount < 1) {
      // A library without deals accepts no starting deal: asking again
      // would hold the user here for ever.
      st.NextDeal = 0;
      break;
    }
    p.screen.Locate(23, 36);
    p.screen.SetCursorVisible(true);
  }
  p.screen.SetCursorVisible(false);
  return true;
}

}  // namespace korvale
