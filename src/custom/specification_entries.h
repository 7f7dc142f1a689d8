#pragma once
// The entries of the customisation: the colour options, the three colours,
// the specification's name and the personal directory. Each writes what is
// entered into the program's colours and PersonalDirectory at once.

#include <string>

#include "custom/specs_record.h"
#include "frame/console.h"
#include "frame/program_state.h"

namespace korvale {

class Disk;
class Program;

// The specification being changed or written.
struct SpecsEdit {
  int number = 0;       // record number 1-9
  bool new_record = false;
  SpecsRecord stored;   // as read; zeros for a new record
  std::string new_name;
};

// Colour options, name, the three colours, then "any changes?" until N.
void EnterColours(Console& p, SpecsEdit& edit);
// The name; an empty entry keeps the stored name, an empty name is DEFAULT.
void EnterName(Console& p, SpecsEdit& edit);
// The personal directory, until N. A directory that cannot be reached is
// refused and asked again.
void EnterDirectory(Console& p, Disk& disk, GameSettings& game);

}  // namespace korvale
