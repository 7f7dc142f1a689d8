#pragma once
// LIBRARY.PBN: every deal of a library for review in any PBN viewer: the four
// hands, dealer and vulnerability, the double-dummy table
// ([OptimumResultTable]), the par ([OptimumScore], [ParContract]), the
// scripted North-South call ([KorvaleScripted]), the award entries
// ([KorvaleAwards], the ten 6-character entries joined by commas), with a
// readable [Note], the best contract ([KorvaleBest]) and the value of every
// reachable contract
// ([KorvaleExpectation "layouts"], then one line per contract: its
// 4-character text, the expected IMPs it loses against the best, "-" where
// its strain was not solved, and its award by the rule). Lines end with
// CR LF.

#include <optional>
#include <string>
#include <vector>

#include "library_builder/analysis.h"

namespace korvale::libtool {

// One [KorvaleExpectation] line, and back: contract, loss, award and, from
// builds that store them, makes and mean score (nullopt for a malformed
// line).
struct ExpectationValues {
  std::string contract;
  std::optional<int> loss;
  int award = 0;
  std::optional<int> makes;
  int expected_score = 0;
};
std::string ExpectationLine(const ScoredContract& c);
std::optional<ExpectationValues> ParseExpectationLine(const std::string& line);

std::string LibraryPbn(const std::vector<LibraryDeal>& deals,
                       const std::string& origin);

// The [KorvaleAwards] value of an award table, and back (nullopt-free: a
// value that is not ten entries of six characters gives false).
std::string AwardsTagValue(const AwardTable& table);

// Hundredths of an IMP as "1.25" ("-" for none), and back; a malformed text
// throws std::invalid_argument.
std::string LossText(std::optional<int> loss);
std::optional<int> ParseLossText(const std::string& text);
bool ParseAwardsTagValue(const std::string& value, AwardTable& table);

}  // namespace korvale::libtool
