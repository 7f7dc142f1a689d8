#pragma once
// Themed libraries: deals drawn until they meet a theme's constraints, read
// from a plain-text file in the spirit of dealer scripts. One condition per
// line, all of which must hold; "#" starts a comment:
//
//   WHO MEASURE RANGE   WHO: north, south, east, west, opener (the first
//                       East-West player to call), responder (his partner),
//                       eastwest, northsouth (the two hands together);
//                       MEASURE: hcp, spades, hearts, diamonds, clubs,
//                       major (the longer major), minor, longest, theirs
//                       (cards in the suit of North-South's call; 0 when it
//                       names none), others (the fewest cards in any other
//                       suit), balanced (no singleton or void, at most one
//                       doubleton; RANGE yes or no); RANGE: 15-17, 5+, 0-7
//                       or 4.
//   dealer SEATS        the dealers allowed (north, east, south, west, comma
//                       separated); boards take them in turn.
//   call KINDS          the North-South scripted calls allowed: none, weak,
//                       intermediate, natural, raise, double, 1nt, minor
//                       (the dealer's minor opening), any.
//
// The North-South hands always tell a sound story (NorthSouthAgree): a deal
// whose call is not allowed, or whose partner would not stay silent, is
// drawn again.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "library_builder/full_deal.h"

namespace korvale::libtool {

struct ThemeCondition {
  int who = 0;       // ThemeSeat
  int measure = 0;   // ThemeMeasure
  int low = 0, high = 13;
};

struct Theme {
  std::vector<ThemeCondition> conditions;
  std::string dealers = "NESW";
  std::vector<std::string> calls = {"none"};
};

// Parses a theme file's text. On a fault returns nullopt and sets `error`
// to "line N: reason".
std::optional<Theme> ParseTheme(const std::string& text, std::string& error);

// Whether a deal (its dealer set) meets the theme, scripted call included.
bool MeetsTheme(const Theme& theme, const FullDeal& deal);

// Boards 1 to `count` of a theme for a seed. Throws std::runtime_error when
// a board finds no deal in a great many shuffles (a theme too tight).
std::vector<FullDeal> ThemeDeals(const Theme& theme, int count, std::uint64_t seed);

// The default library's mix: boards go in rounds of one deal of each theme
// in turn, then `general_per_round` deals of GenerateDeals. A theme's deals
// are those of its own library for the same seed (ThemeDeals), so a mix
// and the theme libraries built with its seed share their solved layouts;
// only a deal whose hands are already in the mix is passed over for the
// next of its source, so no deal comes twice. Throws like ThemeDeals.
std::vector<FullDeal> MixedDeals(const std::vector<Theme>& themes, int general_per_round,
                                 int count, std::uint64_t seed, int scripted_percent);

}  // namespace korvale::libtool
