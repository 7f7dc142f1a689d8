#include "library/named_game.h"

#include "frame/field_editors.h"
#include "frame/keys.h"
#include "frame/main_menu.h"
#include "frame/program.h"
#include "frame/prompts.h"
#include "frame/screen_services.h"
#include "library/deal_cycle.h"
#include "library/saved_position.h"
#include "library/setup_dialogues.h"
#include "records/game_file.h"
#include "records/saved_game_list.h"

namespace korvale {

namespace {

Step NewGameSetup(Program& p) {
  ProgramState& st = p.st;
  if (st.LinkMode) {
    st.ResizeSlots(1);
  } else {
    // A new game always asks about mistakes, even after option G.
    st.DealsPerCycleOnly = false;
    DealsPerCycleDialogue(p);
  }
  StartingDealDialogue(p);
  ContinuousQuestion(p);
  ClearToLineEnd(p, 25, 1);
  InColour(p, st.TextColour).PrintAt(25, 1,
          "INITIALIZING FILE " + st.GameFileName + "....PLEASE WAIT...");
  InitialiseGameFile(p);
  RegisterStartingDeal(p);
  st.CurrentSlot = 1;  // a cycle built from the menu starts at its first slot
  BuildCycle(p);
  return kNextSlot;
}

bool HasResult(const ResultRecord& record) {
  return !record.contract.empty() && record.contract[0] != ' ' &&
         record.contract[0] != '\0';
}

// The first deal of the sequence, from the game's starting deal, that the
// game file holds no result for.
int FirstUnplayedDeal(Program& p) {
  ProgramState& st = p.st;
  int start = LookupStartingDeal(p, st.GameFileName).value_or(1);
  if (start < 1 || start > st.DealCount) start = 1;
  for (int k = 0; k < st.DealCount; ++k) {
    int deal = (start - 1 + k) % st.DealCount + 1;
    if (!HasResult(ReadResult(p, deal))) return deal;
  }
  return start;
}

}  // namespace

Step OpenNamedGame(Program& p) {
  if (OpenGameFile(p) == GameFileState::kExisting) return ResumeGame(p);
  return NewGameSetup(p);
}

Step AuxiliaryGameScreen(Program& p) {
  ProgramState& st = p.st;
  NormalColours(p);
  p.screen.Clear();
  ShowLine(p, "INITIALIZE/PLAY AUXILIARY GAMES:", 1, 1, st.BackColour);
  HighlightColours(p);
  p.screen.Locate(3, 1);
  const int row = SavedGameList(p) + 1;
  for (;;) {
    InColour(p, st.HighlightColour).PrintAt(row, 1,
            "ENTER THE NAME OF THE DESIRED FILE:    ________.FIL");
    p.screen.Locate(row, 40);
    p.screen.SetCursorVisible(true);
    std::string name = EditField(p, FieldSpec{kModeText, row, 40, 8, 0});
    if (name.empty()) return kMainMenuFull;
    // The name becomes a file name: only a valid DOS name is taken.
    if (IsValidGameName(name)) {
      st.GameName = name;
      st.GameFileName = name + ".FIL";
      st.GameTitle = name;
      return OpenNamedGame(p);
    }
    p.screen.Beep();
  }
}

Step ResumeGame(Program& p) {
  ProgramState& st = p.st;
  st.RestoringPosition = true;
  RestoreResult result = RestorePosition(p);  // 53: the trap starts a cycle
  st.RestoringPosition = false;
  if (result == RestoreResult::kDamaged) {
    ShowLine(p, "THE SAVED POSITION OF " + st.GameName +
                    " IS DAMAGED - KEPT AS " + st.GameName +
                    ".BAD; A NEW CYCLE STARTS",
             24, 1, st.TextColour);
    WaitAnyKey(p);
    ClearToLineEnd(p, 24, 1);
    st.NextDeal = FirstUnplayedDeal(p);
    st.ContinuousMode = false;
    st.CurrentSlot = 1;
    st.ResizeSlots(st.FileSlots > 0 ? st.FileSlots : st.SlotCount);
    BuildCycle(p);
    return kNextSlot;
  }
  // A cycle left at its end (slot 1 current, its cell 4 emptied) takes the
  // deals per cycle chosen since; a cycle with calls in progress keeps them.
  bool calls_in_progress = false;
  for (int s = 1; s <= st.SlotCount && !calls_in_progress; ++s) {
    const Slot& slot = st.Slots[static_cast<size_t>(s)];
    if (!slot.SlotContract.empty()) continue;
    for (int c = 1; c < kAuctionCells; ++c) {
      if (!slot.AuctionCells[static_cast<size_t>(c)].empty()) {
        calls_in_progress = true;
        break;
      }
    }
  }
  if (st.CurrentSlot == 1 && st.FileSlots != 0 && st.Slots[1].AuctionCells[4].empty() &&
      !calls_in_progress) {
    st.ResizeSlots(st.FileSlots);
    BuildCycle(p);
  }
  return kNextSlot;
}

void ContinuousQuestion(Program& p) {
  ProgramState& st = p.st;
  std::string answer;
  for (;;) {
    SetPrompt(p, Prompt::kContinuous);
    ShowPrompt(p, 24, 1, st.HighlightColour, st.TextColour);
    ShowPrompt(p, 25, 1, st.TextColour, st.HighlightColour);
    answer = ChooseKey(p, "YN\x1b", 1);
    if (answer != "\x1b") break;
    NormalColours(p);
    p.screen.Clear();
    const auto& lines = ContinuousDescription();
    for (size_t i = 0; i < lines.size(); ++i) {
      ShowLine(p, lines[i], static_cast<int>(i) + 1, 1, st.HighlightColour);
    }
  }
  if (answer == "Y") st.ContinuousMode = true;
}

void RefillSlot(Program& p) {
  ProgramState& st = p.st;
  if (st.NextDeal == st.DealCount) {
    ClearToLineEnd(p, 24, 1);
    InColour(p, st.TextColour).PrintAt(24, 1,
            "DEALS THROUGH 2400 ARE IN PLAY. WOULD YOU LIKE TO CONTINUE WITH "
            "DEAL #1");
    InColour(p, st.HighlightColour).PrintAt(24, 0, " (C) ");
    ClearToLineEnd(p, 25, 1);
    InColour(p, st.TextColour).PrintAt(25, 1, "OR WOULD YOU LIKE TO END THE SERIES");
    InColour(p, st.HighlightColour).PrintAt(25, 0, " (E)");
    if (ChooseKey(p, "CE", 1) == "E") {
      st.ContinuousMode = false;
      ClearToLineEnd(p, 24, 1);
    }
  }
  WriteResult(p, st.CurrentSlot);
  Slot& slot = st.CurrentSlotRef();
  st.FinishedDeal = slot.SlotDealNumber;
  slot = Slot{};
  st.FileSlots = 0;
  if (st.NextDeal == st.DealCount + 1 || st.NextDeal < 1) st.NextDeal = 1;
  slot.SlotDealNumber = st.NextDeal;
  ++st.NextDeal;
  if (st.NextDeal == st.DealCount + 1) st.NextDeal = 1;
}

}  // namespace korvale
