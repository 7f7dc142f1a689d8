#pragma once
// Main-menu option F: the help menu of ten topics over the help-text file.

#include "frame/run_loop.h"

namespace korvale {

class Program;

// Finds and opens the help file, shows the help menu and the chosen topic;
// comes back to the help menu after every topic. Escape at the help menu,
// or a help file that cannot be found, returns to the main menu.
Step HelpScreens(Program& p);

inline constexpr Step kHelpScreens{"HelpScreens", HelpScreens};

}  // namespace korvale
