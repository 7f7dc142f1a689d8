#pragma once
// The whole program wired together: the modes of every layer entered from
// the frame's menu and start-up.

#include "frame/program.h"

namespace korvale {

// Fills the mode table with every mode that is built; throws UnsetRoute
// naming any required route left unset.
void InstallModes(Program& p);

// Runs the program from start-up to exit on the given devices.
void RunKorvale(Program& p);

}  // namespace korvale
