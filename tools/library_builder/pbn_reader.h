#pragma once
// Reading PBN files: games of tag pairs ([Name "value"]) with their section
// lines, and the [Deal], [Dealer] and [Vulnerable] tags of a game as a full
// deal. Comments ("%" lines, "{...}" blocks, ";" to the end of a line) are
// skipped; lines outside any game (such as a generator's closing summary)
// are ignored. A game ends at an empty line, or where a tag it already holds
// (other than [Note]) appears again. A tag value "#" is the previous game's
// value of that tag (PBN's copy mark).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library_builder/full_deal.h"

namespace korvale::libtool {

struct PbnTag {
  std::string name;
  std::string value;
  int line = 0;
  std::vector<std::string> section;  // the non-tag lines that follow it
};

struct PbnGame {
  int line = 0;  // line of its first tag
  std::vector<PbnTag> tags;
  const PbnTag* Find(std::string_view name) const;
};

// A refusal: the line (from 1) and the reason.
struct PbnFault {
  int line = 0;
  std::string reason;
};

// Splits PBN text into games. Returns a fault for a malformed tag line.
std::optional<PbnFault> ReadPbnGames(std::string_view text,
                                     std::vector<PbnGame>& games);

// Parses a [Deal] value ("N:AKQ.JT9.876.5432 ..."): four hands of 13
// distinct cards. On failure returns the reason and leaves `deal` undefined.
std::optional<std::string> ParsePbnDeal(std::string_view value, FullDeal& deal);

// The deal of a game with its dealer and vulnerability; `board` (from 1)
// gives them by the sixteen-board rotation when the game has no [Dealer] or
// [Vulnerable] tag. A game without a [Deal] tag gives nullopt and no fault.
std::optional<FullDeal> GameDeal(const PbnGame& game, int board,
                                 std::optional<PbnFault>& fault);

}  // namespace korvale::libtool
