#pragma once
// LIBRARY.PBN: every deal of a library for review in any PBN viewer: the four
// hands, dealer and vulnerability, the double-dummy table
// ([OptimumResultTable]), the par ([OptimumScore], [ParContract]), the
// scripted North-South call ([KorvaleScripted]) and the award entries
// ([KorvaleAwards], the ten 6-character entries joined by commas), with a
// readable [Note]. Lines end with CR LF.

#include <string>
#include <vector>

#include "library_builder/analysis.h"

namespace korvale::libtool {

std::string LibraryPbn(const std::vector<LibraryDeal>& deals,
                       const std::string& origin);

// The [KorvaleAwards] value of an award table, and back (nullopt-free: a
// value that is not ten entries of six characters gives false).
std::string AwardsTagValue(const AwardTable& table);
bool ParseAwardsTagValue(const std::string& value, AwardTable& table);

}  // namespace korvale::libtool
