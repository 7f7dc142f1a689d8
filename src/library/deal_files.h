#pragma once
// The deal library on disk: finding DEALREC and AWARDS at start-up, loading
// one deal into the program state, and finding the help-text file.

#include <string>
#include <string_view>

#include "frame/program_state.h"

namespace korvale {

class OpenFiles;
class Program;

// Opens DEALREC as file 1 and AWARDS as file 2: in the current directory,
// or, started from A:, on the first of A:, B:, C: whose DEALREC is not empty
// (PersonalDirectory then becomes that drive). DealCount becomes the number
// of AWARDS records (0 without AWARDS). When they cannot be found the user
// chooses Abort (the program ends) or Retry.
void FindDealFiles(Program& p);

// Loads deal `number` from DEALREC into CurrentDeal: holdings, vulnerability,
// dealer and the decoded scripted call. Unknown dealer or vulnerability codes
// leave the previous texts; a damaged record loads as far as it allows.
void LoadDeal(OpenFiles& files, Cycle& cycle, int number);

// Decodes the 4-character scripted opponent call of a deal record. A field
// that is not four blanks but does not name a seat, level and strain of the
// table is no scripted call: the opponents then pass throughout. A double
// carries neither a note nor a raise.
void DecodeScriptedCall(std::string_view field, Deal& deal);

// Opens VOVOZOZI.LST as file 5 (in the current directory, or on A: then B:
// when started from A:) and returns true; otherwise shows that it cannot be
// found, waits for a key and returns false (the caller goes back to the
// menu).
bool FindHelpFile(Program& p);

}  // namespace korvale
