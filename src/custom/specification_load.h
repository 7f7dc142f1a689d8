#pragma once
// The Specification in force: applied at start-up from SPECS, chosen from a
// list when the file holds more than one.

#include "custom/specs_record.h"

namespace korvale {

class Program;
struct GameSettings;
struct Palette;

// Default colours, for a record without a name: text 7 on blue 1, border 1,
// highlight 14.
void SetDefaultColours(Palette& palette);

// Makes the record's colours and directory the current ones. A record
// without a name gets the default colours (its second highlight colour is
// kept); a colour outside its range (a damaged record) gets its default; a
// monochrome display always gets the monochrome colours.
void ApplySpecification(Palette& palette, GameSettings& game,
                        const SpecsRecord& record);

// Start-up: decides whether the display is monochrome, opens SPECS
// (creating it empty), lets the user choose when it holds more than one
// record, and applies the record. A fault is shown by the error trap (with
// ErrorLocation "SPECS"); the defaults are then applied and start-up goes
// on, whatever step the trap would have continued with.
void LoadSpecification(Program& p);

}  // namespace korvale
