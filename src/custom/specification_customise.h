#pragma once
// Main-menu option J: the stored specifications, and the change of one of
// them or the writing of a new one.

#include "frame/run_loop.h"

namespace korvale {

class Program;

// Lists SPECS and asks for a record number (the next free one writes a new
// specification). A stored record becomes the one in force at once; its
// colours (C), its directory (D) or nothing (M) is then changed. The record
// is written in place and synced; every way out ends in MainMenuFull.
Step CustomiseSpecifications(Program& p);

inline constexpr Step kCustomiseSpecifications{"CustomiseSpecifications",
                                               CustomiseSpecifications};

}  // namespace korvale
