/*
 * The main menu draws the option list and the active deals-per-cycle count, then reads one of A-J
 * or Escape. It returns the Step the run loop takes next. Options G and H run their hooks in place
 * and wait for another key without redrawing; every other choice leaves the menu. MainMenuFull
 * clears the game identity, link mode and deal position before drawing. MainMenuKeep keeps them,
 * but each time it clears the continuous-mode and auction flags.
 */
#include "frame/main_menu.h"

#include "frame/keys.h"
#include "frame/program.h"
#include "frame/prompts.h"
#include "frame/screen_services.h"
#include "frame/startup.h"

namespace korvale {

namespace {

void DrawMenu(Console& p, const Cycle& cycle) {
  Screen& s = p.screen;
  // Each helper leaves its colours in force after printing, so NormalColours is set again wherever
  // plain text follows.
  auto inverse_at = [&](int row, int column, std::string_view text) {
    InverseColours(p);
    s.PrintAt(row, column, text);
  };
  auto item_at = [&](int row, std::string_view text) {
    HighlightColours(p);
    s.PrintAt(row, 26, text);
  };
  inverse_at(1, 10, " KORVALE by VORNEX SOFTWARE ");
  inverse_at(3, 22, " GAME SELECTION:");
  item_at(5, "A. PRACTICE AT RANDOM");
  item_at(6, "B. INITIALIZE/PLAY GAME #1");
  item_at(7, "C. INITIALIZE/PLAY GAME #2");
  item_at(8, "D. INITIALIZE/PLAY AUXILIARY GAMES");
  item_at(9, "E. INITIALIZE/PLAY REMOTE TERMINAL");
  // Option F's line is split so that "HELP" shows in normal colours between the highlighted parts.
  item_at(10, "F. ");
  NormalColours(p);
  s.Print("HELP ");
  HighlightColours(p);
  s.Print("FOR PROGRAM FUNCTIONS");
  inverse_at(12, 22, " DEFAULT PARAMETER MODIFICATION:");
  item_at(14, "G. CHANGE THE NUMBER OF DEALS/CYCLE");
  item_at(15, "H. SELECT STARTING DEAL (default=1)");
  inverse_at(17, 22, " FILE ANALYSIS/DISPLAY:");
  item_at(19, "I. DISPLAY/PRINT A SUMMARY OF RESULTS");
  item_at(20, "J. CUSTOMIZATION OF COLOR/SUBDIRECTORY");
  HighlightColours(p);
  s.Locate(22, 1);
  s.Print("ACTIVE NUMBER OF DEALS/CYCLE (default=10) =");
  NormalColours(p);
  s.PrintNumber(cycle.SlotCount);
}

// Options A, B and C: the game each plays and the file that keeps it.
struct GameOption {
  const char* game_name;
  const char* file_name;  // "": random practice keeps no file
  Route route;
};
// Indexed by key - 'A', so the entries must stay in the order A, B, C.
constexpr GameOption kGameOptions[] = {
    {"RANGAM", "", Route::kRandomPractice},
    {"GAME1", "GAME1.FIL", Route::kGame1},
    {"GAME2", "GAME2.FIL", Route::kGame2},
};

// An optional route left unbound returns straight to the menu.
Step Enter(const Step& mode) {
  // An unbound route falls back to kMainMenuFull, which also clears the game identity.
  return mode.IsSet() ? mode : kMainMenuFull;
}

Step MenuLoop(Program& p) {
  for (;;) {
    SetPrompt(p, Prompt::kEscExit);
    ShowPrompt(p, 25, 1, p.palette.TextColour, p.palette.HighlightColour);
    // ChooseKey returns only keys from this set, so the default case is reached only by Escape.
    const std::string key = ChooseKey(p, "ABCDEFGHIJ\x1b", 1);
    ProgramState& st = p.st;
    switch (key[0]) {
      case 'A':
      case 'B':
      case 'C': {
        const GameOption& option = kGameOptions[key[0] - 'A'];
        st.game.GameName = option.game_name;
        st.game.GameFileName = option.file_name;
        p.screen.SetCursorVisible(false);
        // Options A-D use their routes without Enter's fallback, so those routes must be bound.
        return p.routes[option.route];
      }
      case 'D':
        return p.routes[Route::kAuxiliaryGames];
      case 'E':
        return Enter(p.routes[Route::kRemoteTerminal]);
      case 'F':
        return Enter(p.routes[Route::kHelp]);
      case 'G':
        // Option G turns off RecordMistakes before its dialogue runs.
        st.game.RecordMistakes = false;
        p.hooks.DealsPerCycle(p);
        continue;
      case 'H':
        p.hooks.StartingDeal(p);
        continue;
      case 'I':
        return Enter(p.routes[Route::kResultsSummary]);
      case 'J':
        return Enter(p.routes[Route::kCustomisation]);
      default:
        return kExitProgram;
    }
  }
}

}  // namespace

Step MainMenuKeep(Program& p) {
  NormalColours(p);
  p.screen.Clear();
  p.st.game.ContinuousMode = false;
  p.st.auction.InAuction = false;
  DrawMenu(p, p.st.cycle);
  return MenuLoop(p);
}

Step MainMenuFull(Program& p) {
  ProgramState& st = p.st;
  st.link.LinkMode = false;
  st.game.PartnerSeat = "";
  st.game.GameName = "";
  st.game.GameFileName = "";
  st.game.GameTitle = "";
  st.cycle.NextDeal = 0;
  st.game.FileSlots = 0;
  return MainMenuKeep(p);
}

}  // namespace korvale
