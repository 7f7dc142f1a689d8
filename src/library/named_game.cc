#include "library/named_game.h"

#include "frame/field_editors.h"
#include "frame/file_roles.h"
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

// Every counter of a game's statistics back to zero: a new game, or a game
// whose position is lost, starts clean.
void ClearStatistics(ProgramState& st) {
  st.PointsHistogram.fill(0);
  st.SetBandCounts.fill(0);
  st.MistakeCount = 0;
  st.BidCount = 0;
  st.GameCalls = 0;
}

// Named games need deals to record: a library that did not open, or holds
// no deals, is refused before anything is written.
bool LibraryReady(Program& p) {
  ProgramState& st = p.st;
  if (p.files.IsOpen(kDealFile) && p.files.IsOpen(kAwardsFile) &&
      st.DealCount >= 1) {
    return true;
  }
  ShowLine(p, "NO DEALS TO PLAY - A NAMED GAME NEEDS DEALREC AND AWARDS WITH DEALS",
           24, 1, st.TextColour);
  WaitAnyKey(p);
  return false;
}

// The set-up questions; Escape at any of them leaves with nothing written.
// The game file is created only once every answer is in.
Step NewGameSetup(Program& p) {
  ProgramState& st = p.st;
  if (st.LinkMode) {
    st.ResizeSlots(1);
  } else {
    // A new game always asks about mistakes, even after option G.
    st.DealsPerCycleOnly = false;
    if (!DealsPerCycleDialogue(p, true)) return kMainMenuFull;
  }
  if (!StartingDealDialogue(p, true)) return kMainMenuFull;
  // A remote game bids one deal per cycle and never refills it: continuous
  // mode is not offered there.
  if (!st.LinkMode && !ContinuousQuestion(p, true)) return kMainMenuFull;
  ClearToLineEnd(p, 25, 1);
  InColour(p, st.TextColour).PrintAt(25, 1,
          "INITIALIZING FILE " + st.GameFileName + "....PLEASE WAIT...");
  ClearStatistics(st);
  InitialiseGameFile(p);
  RegisterStartingDeal(p);
  st.CurrentSlot = 1;  // a cycle built from the menu starts at its first slot
  BuildCycle(p);
  return kNextSlot;
}

// A game file without its end marker is kept aside, never written over; the
// user may leave, or set up the game anew.
Step DamagedGameFile(Program& p) {
  ProgramState& st = p.st;
  const std::string kept = KeepDamagedFile(p, st.PersonalDirectory,
                                           st.GameFileName, st.GameName);
  ShowLine(p, "THE GAME FILE " + st.GameFileName + " IS DAMAGED; IT IS KEPT AS " +
                  kept + ".",
           23, 1, st.TextColour);
  ShowLine(p, "STRIKE ESC TO LEAVE, ANY OTHER KEY TO SET UP " + st.GameName +
                  " AS A NEW GAME",
           24, 1, st.TextColour);
  const std::string key = p.WaitKey();
  ClearToLineEnd(p, 23, 1);
  ClearToLineEnd(p, 24, 1);
  if (key == "\x1b") return kMainMenuFull;
  return NewGameSetup(p);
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

// Sets a flag for the life of a scope and clears it on every way out.
class ScopedFlag {
 public:
  explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~ScopedFlag() { flag_ = false; }
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;

 private:
  bool& flag_;
};

// Whether any slot holds a contract or a call: a cycle that has not been
// touched since it was built (or refilled) has neither.
bool CycleTouched(const ProgramState& st) {
  for (int s = 1; s <= st.SlotCount; ++s) {
    const Slot& slot = st.Slots[static_cast<size_t>(s)];
    if (!slot.SlotContract.empty()) return true;
    for (int c = 1; c < kAuctionCells; ++c) {
      if (!slot.AuctionCells[static_cast<size_t>(c)].empty()) return true;
    }
  }
  return false;
}

// The deal of the cycle that came first in the sequence leading up to
// NextDeal: the cycle is rebuilt from it, so that none of its deals is
// skipped.
int EarliestDealOfCycle(const ProgramState& st) {
  const int next = st.NextDeal >= 1 && st.NextDeal <= st.DealCount ? st.NextDeal : 1;
  int earliest = st.Slots[1].SlotDealNumber;
  int best = st.DealCount;
  for (int s = 1; s <= st.SlotCount; ++s) {
    const int deal = st.Slots[static_cast<size_t>(s)].SlotDealNumber;
    const int distance = ((deal - next) % st.DealCount + st.DealCount) % st.DealCount;
    if (distance < best) {
      best = distance;
      earliest = deal;
    }
  }
  return earliest;
}

}  // namespace

Step OpenNamedGame(Program& p) {
  if (!LibraryReady(p)) return kMainMenuFull;
  switch (OpenGameFile(p)) {
    case GameFileState::kExisting: return ResumeGame(p);
    case GameFileState::kDamaged: return DamagedGameFile(p);
    case GameFileState::kNew: break;
  }
  return NewGameSetup(p);
}

Step AuxiliaryGameScreen(Program& p) {
  ProgramState& st = p.st;
  if (!LibraryReady(p)) return kMainMenuFull;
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
    std::string name = EditField(p, FieldSpec{kModeText, row, 40, 8});
    if (name.empty()) return kMainMenuFull;
    // The name becomes a file name, and the bare name the position's file:
    // only a valid DOS name that is none of the program's own is taken.
    const std::string problem = GameNameProblem(name);
    if (problem.empty()) {
      st.GameName = name;
      st.GameFileName = name + ".FIL";
      st.GameTitle = name;
      return OpenNamedGame(p);
    }
    p.screen.Beep();
    ShowLine(p, problem, 24, 1, st.TextColour);
    InColour(p, st.TextColour).PrintAt(row, 40, "________");
  }
}

Step ResumeGame(Program& p) {
  ProgramState& st = p.st;
  RestoreResult result;
  std::string kept_as;
  {
    // Cleared on every way out, a fault included: a later unrelated fault
    // is never taken for a restore.
    ScopedFlag restoring(st.RestoringPosition);
    result = RestorePosition(p, &kept_as);
  }
  if (result != RestoreResult::kRestored) {
    if (result == RestoreResult::kDamaged) {
      ShowLine(p, "POSITION OF " + st.GameName + " IS DAMAGED - KEPT AS " +
                      kept_as + "; A NEW CYCLE STARTS",
               24, 1, st.TextColour);
      WaitAnyKey(p);
      ClearToLineEnd(p, 24, 1);
    }
    // A lost position and a damaged one start again at the same deal; the
    // statistics went with the position.
    ClearStatistics(st);
    st.NextDeal = FirstUnplayedDeal(p);
    st.CurrentSlot = 1;
    st.ResizeSlots(st.FileSlots > 0 ? st.FileSlots : st.SlotCount);
    BuildCycle(p);
    return kNextSlot;
  }
  if (!NextOpenSlot(st)) {
    // A cycle left complete at its end was summed up and counted already:
    // the next cycle starts, with the deals per cycle chosen since.
    if (st.FileSlots > 0) st.ResizeSlots(st.FileSlots);
    st.CurrentSlot = 1;
    BuildCycle(p);
  } else if (st.FileSlots > 0 && !CycleTouched(st)) {
    // Nothing bid since the cycle was built: the new deals per cycle apply
    // from the cycle's first deal, so that none is skipped.
    st.NextDeal = EarliestDealOfCycle(st);
    st.ResizeSlots(st.FileSlots);
    st.CurrentSlot = 1;
    BuildCycle(p);
  }
  return kNextSlot;
}

bool ContinuousQuestion(Program& p, bool may_leave) {
  ProgramState& st = p.st;
  std::string answer;
  bool described = false;
  for (;;) {
    SetPrompt(p, Prompt::kContinuous);
    ShowPrompt(p, 24, 1, st.HighlightColour, st.TextColour);
    ShowPrompt(p, 25, 1, st.TextColour, st.HighlightColour);
    answer = ChooseKey(p, "YN\x1b", 1);
    if (answer != "\x1b") break;
    if (may_leave && described) return false;
    described = true;
    NormalColours(p);
    p.screen.Clear();
    const auto& lines = ContinuousDescription();
    for (size_t i = 0; i < lines.size(); ++i) {
      ShowLine(p, lines[i], static_cast<int>(i) + 1, 1, st.HighlightColour);
    }
  }
  if (answer == "Y") st.ContinuousMode = true;
  return true;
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
