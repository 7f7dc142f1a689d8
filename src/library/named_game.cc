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
void ClearStatistics(Statistics& stats) {
  stats.PointsHistogram.fill(0);
  stats.SetBandCounts.fill(0);
  stats.MistakeCount = 0;
  stats.BidCount = 0;
  stats.GameCalls = 0;
}

// Named games need deals to record: a library that did not open, or holds
// no deals, is refused before anything is written.
bool LibraryReady(Console& p, OpenFiles& files, const GameSettings& game) {
  if (files.IsOpen(kDealFile) && files.IsOpen(kAwardsFile) &&
      game.DealCount >= 1) {
    return true;
  }
  ShowLine(p, "NO DEALS TO PLAY - A NAMED GAME NEEDS DEALREC AND AWARDS WITH DEALS",
           24, 1, p.palette.TextColour);
  WaitAnyKey(p);
  return false;
}

// The set-up questions; Escape at any of them leaves with nothing written.
// The game file is created only once every answer is in.
Step NewGameSetup(Program& p) {
  ProgramState& st = p.st;
  if (st.link.LinkMode) {
    st.cycle.ResizeSlots(1);
  } else {
    if (!DealsPerCycleDialogue(p, p.st.game, p.st.cycle, true, /*ask_mistakes=*/true)) {
      return kMainMenuFull;
    }
  }
  if (!StartingDealDialogue(p, p.st.game, p.st.cycle, true)) return kMainMenuFull;
  // A remote game bids one deal per cycle and never refills it: continuous
  // mode is not offered there.
  if (!st.link.LinkMode && !ContinuousQuestion(p, p.st.game, true)) return kMainMenuFull;
  ClearToLineEnd(p, 25, 1);
  InColour(p, p.palette.TextColour).PrintAt(25, 1,
          "INITIALIZING FILE " + st.game.GameFileName + "....PLEASE WAIT...");
  ClearStatistics(st.stats);
  InitialiseGameFile(p.disk, p.files, p.st.game);
  RegisterStartingDeal(p.files, p.disk, p.st.game, p.st.cycle);
  st.cycle.CurrentSlot = 1;  // a cycle built from the menu starts at its first slot
  BuildCycle(p.st.cycle, p.st.game);
  return kNextSlot;
}

// A game file without its end marker is kept aside, never written over; the
// user may leave, or set up the game anew.
Step DamagedGameFile(Program& p) {
  ProgramState& st = p.st;
  const std::string kept = KeepDamagedFile(p.disk, st.game.PersonalDirectory,
                                           st.game.GameFileName, st.game.GameName);
  ShowLine(p, "THE GAME FILE " + st.game.GameFileName + " IS DAMAGED; IT IS KEPT AS " +
                  kept + ".",
           23, 1, p.palette.TextColour);
  ShowLine(p, "STRIKE ESC TO LEAVE, ANY OTHER KEY TO SET UP " + st.game.GameName +
                  " AS A NEW GAME",
           24, 1, p.palette.TextColour);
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
int FirstUnplayedDeal(OpenFiles& files, Disk& disk, const GameSettings& game) {
  int start = LookupStartingDeal(files, disk, game.PersonalDirectory,
                                 game.GameFileName)
                  .value_or(1);
  if (start < 1 || start > game.DealCount) start = 1;
  for (int k = 0; k < game.DealCount; ++k) {
    int deal = (start - 1 + k) % game.DealCount + 1;
    if (!HasResult(ReadResult(files, deal))) return deal;
  }
  return start;
}

// Whether any slot holds a contract or a call: a cycle that has not been
// touched since it was built (or refilled) has neither.
bool CycleTouched(const Cycle& cycle) {
  for (int s = 1; s <= cycle.SlotCount; ++s) {
    const Slot& slot = cycle.Slots[static_cast<size_t>(s)];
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
int EarliestDealOfCycle(const Cycle& cycle, int deal_count) {
  const int next = cycle.NextDeal >= 1 && cycle.NextDeal <= deal_count ? cycle.NextDeal : 1;
  int earliest = cycle.Slots[1].SlotDealNumber;
  int best = deal_count;
  for (int s = 1; s <= cycle.SlotCount; ++s) {
    const int deal = cycle.Slots[static_cast<size_t>(s)].SlotDealNumber;
    const int distance = ((deal - next) % deal_count + deal_count) % deal_count;
    if (distance < best) {
      best = distance;
      earliest = deal;
    }
  }
  return earliest;
}

}  // namespace

Step OpenNamedGame(Program& p) {
  if (!LibraryReady(p, p.files, p.st.game)) return kMainMenuFull;
  switch (OpenGameFile(p)) {
    case GameFileState::kExisting: return ResumeGame(p);
    case GameFileState::kDamaged: return DamagedGameFile(p);
    case GameFileState::kNew: break;
  }
  return NewGameSetup(p);
}

Step AuxiliaryGameScreen(Program& p) {
  ProgramState& st = p.st;
  if (!LibraryReady(p, p.files, p.st.game)) return kMainMenuFull;
  NormalColours(p);
  p.screen.Clear();
  ShowLine(p, "INITIALIZE/PLAY AUXILIARY GAMES:", 1, 1, p.palette.BackColour);
  HighlightColours(p);
  p.screen.Locate(3, 1);
  const int row = SavedGameList(p, p.disk, p.st.game) + 1;
  for (;;) {
    InColour(p, p.palette.HighlightColour).PrintAt(row, 1,
            "ENTER THE NAME OF THE DESIRED FILE:    ________.FIL");
    p.screen.Locate(row, 40);
    p.screen.SetCursorVisible(true);
    std::string name = EditField(p, FieldSpec{kModeText, row, 40, 8});
    if (name.empty()) return kMainMenuFull;
    // The name becomes a file name, and the bare name the position's file:
    // only a valid DOS name that is none of the program's own is taken.
    const std::string problem = GameNameProblem(name);
    if (problem.empty()) {
      st.game.GameName = name;
      st.game.GameFileName = name + ".FIL";
      st.game.GameTitle = name;
      return OpenNamedGame(p);
    }
    p.screen.Beep();
    ShowLine(p, problem, 24, 1, p.palette.TextColour);
    InColour(p, p.palette.TextColour).PrintAt(row, 40, "________");
  }
}

Step ResumeGame(Program& p) {
  ProgramState& st = p.st;
  RestoreResult result;
  std::string kept_as;
  result = RestorePosition(p, &kept_as);
  if (result != RestoreResult::kRestored) {
    if (result == RestoreResult::kDamaged) {
      ShowLine(p, "POSITION OF " + st.game.GameName + " IS DAMAGED - KEPT AS " +
                      kept_as + "; A NEW CYCLE STARTS",
               24, 1, p.palette.TextColour);
      WaitAnyKey(p);
      ClearToLineEnd(p, 24, 1);
    }
    // A lost position and a damaged one start again at the same deal; the
    // statistics went with the position.
    ClearStatistics(st.stats);
    st.cycle.NextDeal = FirstUnplayedDeal(p.files, p.disk, p.st.game);
    st.cycle.CurrentSlot = 1;
    st.cycle.ResizeSlots(st.game.FileSlots > 0 ? st.game.FileSlots : st.cycle.SlotCount);
    BuildCycle(p.st.cycle, p.st.game);
    return kNextSlot;
  }
  if (!NextOpenSlot(st.cycle)) {
    // A cycle left complete at its end was summed up and counted already:
    // the next cycle starts, with the deals per cycle chosen since.
    if (st.game.FileSlots > 0) st.cycle.ResizeSlots(st.game.FileSlots);
    st.cycle.CurrentSlot = 1;
    BuildCycle(p.st.cycle, p.st.game);
  } else if (st.game.FileSlots > 0 && !CycleTouched(st.cycle)) {
    // Nothing bid since the cycle was built: the new deals per cycle apply
    // from the cycle's first deal, so that none is skipped.
    st.cycle.NextDeal = EarliestDealOfCycle(st.cycle, st.game.DealCount);
    st.cycle.ResizeSlots(st.game.FileSlots);
    st.cycle.CurrentSlot = 1;
    BuildCycle(p.st.cycle, p.st.game);
  }
  return kNextSlot;
}

bool ContinuousQuestion(Console& p, GameSettings& game, bool may_leave) {
  std::string answer;
  bool described = false;
  for (;;) {
    SetPrompt(p, Prompt::kContinuous);
    ShowPrompt(p, 24, 1, p.palette.HighlightColour, p.palette.TextColour);
    ShowPrompt(p, 25, 1, p.palette.TextColour, p.palette.HighlightColour);
    answer = ChooseKey(p, "YN\x1b", 1);
    if (answer != "\x1b") break;
    if (may_leave && described) return false;
    described = true;
    NormalColours(p);
    p.screen.Clear();
    const auto& lines = ContinuousDescription();
    for (size_t i = 0; i < lines.size(); ++i) {
      ShowLine(p, lines[i], static_cast<int>(i) + 1, 1, p.palette.HighlightColour);
    }
  }
  if (answer == "Y") game.ContinuousMode = true;
  return true;
}

void RefillSlot(Program& p) {
  ProgramState& st = p.st;
  if (st.cycle.NextDeal == st.game.DealCount) {
    ClearToLineEnd(p, 24, 1);
    InColour(p, p.palette.TextColour).PrintAt(24, 1,
            "DEALS THROUGH 2400 ARE IN PLAY. WOULD YOU LIKE TO CONTINUE WITH "
            "DEAL #1");
    InColour(p, p.palette.HighlightColour).PrintAt(24, 0, " (C) ");
    ClearToLineEnd(p, 25, 1);
    InColour(p, p.palette.TextColour).PrintAt(25, 1, "OR WOULD YOU LIKE TO END THE SERIES");
    InColour(p, p.palette.HighlightColour).PrintAt(25, 0, " (E)");
    if (ChooseKey(p, "CE", 1) == "E") {
      st.game.ContinuousMode = false;
      ClearToLineEnd(p, 24, 1);
    }
  }
  WriteResult(p.files, st.cycle, st.game.DealCount, st.cycle.CurrentSlot);
  Slot& slot = st.cycle.CurrentSlotRef();
  st.cycle.FinishedDeal = slot.SlotDealNumber;
  slot = Slot{};
  st.game.FileSlots = 0;
  if (st.cycle.NextDeal == st.game.DealCount + 1 || st.cycle.NextDeal < 1) st.cycle.NextDeal = 1;
  slot.SlotDealNumber = st.cycle.NextDeal;
  ++st.cycle.NextDeal;
  if (st.cycle.NextDeal == st.game.DealCount + 1) st.cycle.NextDeal = 1;
}

}  // namespace korvale
