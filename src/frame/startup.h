#pragma once
// Start-up and exit of the program.

#include <string>

#include "frame/run_loop.h"

namespace korvale {

class Disk;
class Program;

// Brings the program into the state every mode relies on, then enters the
// main menu.
Step StartProgram(Program& p);
// Clears the screen, closes the files, turns every lock off, gives the
// display back and ends the program.
Step ExitProgram(Program& p);

inline constexpr Step kStartProgram{"StartProgram", StartProgram};
inline constexpr Step kExitProgram{"ExitProgram", ExitProgram};

// The current drive and directory: "C:\" or "C:\BRIDGE\"; no drive prefix on
// drives other than A, B and C (or where the host has no drive letters).
std::string CurrentPathOf(Disk& disk);

}  // namespace korvale
