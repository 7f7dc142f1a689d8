#pragma once
// Named games: GAME1, GAME2 and auxiliary games, opened from the menu; the
// set-up of a new game; the resume of a saved one; the continuous refill of
// finished slots.

#include "frame/run_loop.h"
#include "frame/console.h"
#include "frame/program_state.h"

namespace korvale {

class Program;

// Opens the game file of GameName/GameFileName: an existing game resumes,
// a new one is set up.
Step OpenNamedGame(Program& p);
// Menu option D: the list of saved games and the name of the game to play.
Step AuxiliaryGameScreen(Program& p);
// Restores the saved position and continues or renews the cycle.
Step ResumeGame(Program& p);

// The continuous-mode question, with its description behind Escape. With
// `may_leave` (the set-up of a new game), Escape while the description is
// shown leaves the question and the result is false.
bool ContinuousQuestion(Console& p, GameSettings& game, bool may_leave = false);

// Continuous mode, after a locally bid deal is scored: writes its result and
// puts the next deal of the sequence into the slot (asking first whether to
// go on past the last deal). FinishedDeal receives the deal just played.
void RefillSlot(Program& p);

inline constexpr Step kOpenNamedGame{"OpenNamedGame", OpenNamedGame};
inline constexpr Step kAuxiliaryGameScreen{"AuxiliaryGameScreen",
                                           AuxiliaryGameScreen};

}  // namespace korvale
