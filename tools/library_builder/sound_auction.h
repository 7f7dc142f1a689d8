#pragma once
// The reference bidder's auctions as the analysis takes them, and the system
// file the builder's commands bid by.

#include <optional>
#include <string>

#include "library_builder/analysis.h"
#include "library_builder/ew_bidder.h"

namespace korvale::libtool {

// The system file the commands use when none is named, from the repository
// root where the library is built.
inline constexpr const char* kDefaultSystemFile = "data/system.txt";

// The system of `named`, or of the default file when `named` is empty and
// that file is there (otherwise none, with a note on stderr unless quiet).
// A file that does not load is reported on stderr and gives false.
bool LoadReferenceSystem(const std::string& named, bool quiet,
                         std::optional<BiddingSystem>& system);

// The deal's sound auction: the reference auction, its contract first, then
// the alternatives its close decisions reach.
SoundAuction ReferenceSoundAuction(const FullDeal& deal, const std::string& scripted_call,
                                   const BiddingSystem& system);

}  // namespace korvale::libtool
