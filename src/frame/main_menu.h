#pragma once
// The main menu, from which every mode is entered and to which every mode
// returns.

#include "frame/run_loop.h"

namespace korvale {

class Program;

// Clears the game identity, draws the menu and runs the menu loop.
Step MainMenuFull(Program& p);
// Draws the menu keeping the game identity, and runs the menu loop.
Step MainMenuKeep(Program& p);

inline constexpr Step kMainMenuFull{"MainMenuFull", MainMenuFull};
inline constexpr Step kMainMenuKeep{"MainMenuKeep", MainMenuKeep};

}  // namespace korvale
