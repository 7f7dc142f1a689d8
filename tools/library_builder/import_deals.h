#pragma once
// The deals of PBN files for `import`, as the source gives them: every
// game with a [Deal] tag, its [Event] and [Board] kept for LIBRARY.PBN.
//
//  - A board whose four hands repeat an earlier board's is dropped, with a
//    note on standard error.
//  - East-West seats: `keep` takes the deals as they are; `rotate` turns a
//    deal whose North-South hold more high-card points than East-West by a
//    quarter (North's hand to East, East's to South ..., the dealer and the
//    vulnerability with them) so that East-West hold the values; `skip`
//    drops such a deal, with a note.
//  - A faulty board refuses the whole import, with its file, line and
//    reason; with `skip_bad` it is dropped with that note and the import
//    goes on.

#include <string>
#include <vector>

#include "library_builder/full_deal.h"

namespace korvale::libtool {

enum class EastWestSeats { kKeep, kRotate, kSkip };

struct ImportOptions {
  EastWestSeats seats = EastWestSeats::kKeep;
  bool skip_bad = false;
  bool quiet = false;  // no notes
};

struct ImportedDeal {
  FullDeal deal;
  std::string event;  // empty when the source has none
  std::string board;
};

// Reads the files ("-" is standard input). Returns false after printing the
// reason of a refusal on standard error; `origin` lists the files read.
bool ReadImportDeals(const std::vector<std::string>& inputs, const ImportOptions& options,
                     std::vector<ImportedDeal>& deals, std::string& origin);

// The deal turned a quarter: North's hand to East, East's to South, South's
// to West, West's to North; the dealer turns with it and the vulnerability
// follows the hands.
FullDeal TurnedDeal(const FullDeal& deal);

}  // namespace korvale::libtool
