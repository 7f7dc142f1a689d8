/*
 * Turns PBN text into games, and a game's deal tags into a FullDeal. ReadPbnGames reads line by
 * line and strips comments with StripComments, whose brace state carries over from one line to the
 * next. It collects tags through ParseTags and adds other lines to the latest tag's section. A
 * game closes on a blank line or on a repeated tag, and its "#" copy marks are then filled from
 * the game before. GameDeal reads [Deal] through ParsePbnDeal, then lays [Dealer] and [Vulnerable]
 * over the board-rotation defaults.
 */
#include "library_builder/pbn_reader.h"

#include <cctype>

namespace korvale::libtool {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Removes "{...}" blocks (which may span lines) and ";" comments, outside
// quoted strings.
std::string StripComments(std::string_view line, bool& in_brace) {
  std::string out;
  bool in_quote = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (in_brace) {
      if (c == '}') in_brace = false;
      continue;
    }
    if (in_quote) {
      out += c;
      if (c == '\\' && i + 1 < line.size()) {
        out += line[++i];
      } else if (c == '"') {
        in_quote = false;
      }
      continue;
    }
    if (c == '{') {
      in_brace = true;
    } else if (c == ';') {
      break;
    } else {
      if (c == '"') in_quote = true;
      out += c;
    }
  }
  return out;
}

// Parses the tags of a line that starts with "[". Returns false if malformed.
bool ParseTags(std::string_view s, std::vector<PbnTag>& tags, int line) {
  // Several tags may share a line: [Board "1"][Dealer "N"] gives two tags, both with the same line
  // number. The name is letters, digits and underscores. Backslash escapes are resolved in the
  // value, so \" gives a quote.
  while (!s.empty()) {
    if (s.front() != '[') return false;
    s.remove_prefix(1);
    s = Trim(s);
    std::size_t n = 0;
    while (n < s.size() && (std::isalnum(static_cast<unsigned char>(s[n])) || s[n] == '_')) ++n;
    if (n == 0) return false;
    PbnTag tag;
    tag.name = std::string(s.substr(0, n));
    tag.line = line;
    s = Trim(s.substr(n));
    if (s.empty() || s.front() != '"') return false;
    s.remove_prefix(1);
    bool closed = false;
    while (!s.empty()) {
      char c = s.front();
      s.remove_prefix(1);
      if (c == '\\' && !s.empty()) {
        tag.value += s.front();
        s.remove_prefix(1);
      } else if (c == '"') {
        closed = true;
        break;
      } else {
        tag.value += c;
      }
    }
    if (!closed) return false;
    s = Trim(s);
    if (s.empty() || s.front() != ']') return false;
    s = Trim(s.substr(1));
    tags.push_back(std::move(tag));
  }
  return true;
}

// Ranks run from 2 to 14 with the ace high, so 1 << rank fits the 16-bit suit masks of
// ParsePbnDeal. Any other character gives -1, '0' and '1' included.
int RankOf(char c) {
  switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'A': return 14;
    case 'K': return 13;
    case 'Q': return 12;
    case 'J': return 11;
    case 'T': return 10;
    default: return c >= '2' && c <= '9' ? c - '0' : -1;
  }
}

const char* SeatName(int seat) {
  static const char* const kNames[] = {"North", "East", "South", "West"};
  return kNames[seat];
}

std::string CardName(int suit, int rank) {
  // Indexed by rank 2..14; the two leading placeholders fill indices 0 and 1, which RankOf never
  // gives.
  static const char kRanks[] = "??23456789TJQKA";
  return std::string(1, "SHDC"[suit]) + kRanks[rank];
}

}  // namespace

// Gives the first tag of that name in order of appearance, so for repeated [Note] tags only the
// earliest is found.
const PbnTag* PbnGame::Find(std::string_view name) const {
  for (const PbnTag& tag : tags) {
    if (tag.name == name) return &tag;
  }
  return nullptr;
}

std::optional<PbnFault> ReadPbnGames(std::string_view text,
                                     std::vector<PbnGame>& games) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  PbnGame game;
  auto close = [&] {
    // A pending game with no tags is dropped, so several blank lines in a row make no empty games.
    // A "#" whose tag the previous game lacks stays "#".
    if (game.tags.empty()) return;
    // "#" stands for the previous game's value of the same tag.
    if (!games.empty()) {
      for (PbnTag& tag : game.tags) {
        if (tag.value != "#") continue;
        if (const PbnTag* before = games.back().Find(tag.name)) tag.value = before->value;
      }
    }
    games.push_back(std::move(game));
    // The game was moved from, so it is reset before the next tags are collected.
    game = PbnGame{};
  };
  bool in_brace = false;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    // With no newline left, the rest of the text is the last line.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    // Records whether the line began inside a brace block; such a line is comment text even when
    // blank and must not close the game.
    const bool was_in_brace = in_brace;
    // A '%' line is skipped whole, but only when the '%' starts the line outside a brace block.
    if (!in_brace && !raw.empty() && raw.front() == '%') continue;
    const std::string stripped = StripComments(raw, in_brace);
    const std::string_view line = Trim(stripped);
    if (line.empty()) {
      // A blank line ends a game; a line emptied by a comment does not.
      if (Trim(raw).empty() && !was_in_brace) close();
      continue;
    }
    if (line.front() == '[') {
      std::vector<PbnTag> tags;
      if (!ParseTags(line, tags, number)) {
        return PbnFault{number, "malformed tag line"};
      }
      for (PbnTag& tag : tags) {
        // Notes may repeat within a game; any other tag starts a new one.
        if (tag.name != "Note" && game.Find(tag.name)) close();
        if (game.tags.empty()) game.line = number;
        game.tags.push_back(std::move(tag));
      }
    } else if (!game.tags.empty()) {
      // Text before any tag is dropped; after a tag it joins that tag's section, as auction or
      // table lines do.
      game.tags.back().section.emplace_back(line);
    }
  }
  // The last game needs no blank line after it.
  close();
  return std::nullopt;
}

// Hands are separated by whitespace and listed clockwise from the named seat, so with "E:" they
// are East, South, West and North: seat = (first + i) & 3.
std::optional<std::string> ParsePbnDeal(std::string_view value, FullDeal& deal) {
  value = Trim(value);
  if (value.size() < 2 || value[1] != ':') {
    return "the deal must start with the first hand's seat and \":\"";
  }
  const int first = SeatOf(static_cast<char>(std::toupper(static_cast<unsigned char>(value[0]))));
  if (first < 0) return "the first seat must be N, E, S or W";
  value.remove_prefix(2);

  std::vector<std::string_view> hands;
  while (true) {
    value = Trim(value);
    if (value.empty()) break;
    std::size_t n = 0;
    while (n < value.size() && !std::isspace(static_cast<unsigned char>(value[n]))) ++n;
    hands.push_back(value.substr(0, n));
    value.remove_prefix(n);
  }
  if (hands.size() > 4) return "more than four hands";

  // Cleared before filling, so bits from an earlier use do not survive; a failure partway leaves
  // it partly filled.
  deal = FullDeal{};
  // Suits are taken in the order of the dots, and seen[] spans all four hands, so a card held by
  // two players is refused.
  std::uint16_t seen[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    const int seat = (first + i) & 3;
    if (i >= static_cast<int>(hands.size()) || hands[i] == "-") {
      return std::string("the ") + SeatName(seat) + " hand is missing";
    }
    int suit = 0, cards = 0;
    for (char c : hands[i]) {
      if (c == '.') {
        if (++suit > 3) return std::string(SeatName(seat)) + " has more than four suits";
        continue;
      }
      const int rank = RankOf(c);
      if (rank < 0) {
        return std::string("'") + c + "' in " + SeatName(seat) + "'s hand is not a card";
      }
      const std::uint16_t bit = static_cast<std::uint16_t>(1u << rank);
      if (seen[suit] & bit) return "the card " + CardName(suit, rank) + " appears twice";
      seen[suit] |= bit;
      deal.hands[seat][suit] |= bit;
      ++cards;
    }
    // A hand needs exactly three dots, and a void is an empty run between dots; "AKQ.JT9.876" ends
    // with suit 2 and fails here.
    if (suit != 3) {
      return std::string(SeatName(seat)) + " has " + std::to_string(suit + 1) +
             " suits, 4 needed";
    }
    if (cards != 13) {
      return std::string(SeatName(seat)) + " has " + std::to_string(cards) +
             " cards, 13 needed";
    }
  }
  return std::nullopt;
}

std::optional<FullDeal> GameDeal(const PbnGame& game, int board,
                                 std::optional<PbnFault>& fault) {
  fault.reset();
  const PbnTag* deal_tag = game.Find("Deal");
  if (!deal_tag) return std::nullopt;
  FullDeal deal;
  if (auto reason = ParsePbnDeal(deal_tag->value, deal)) {
    fault = PbnFault{deal_tag->line, *reason};
    return std::nullopt;
  }
  // A positive [Board] of at most five digits replaces board before the rotation defaults are
  // taken; the length limit keeps stoi within int.
  if (const PbnTag* tag = game.Find("Board")) {
    const std::string_view v = Trim(tag->value);
    if (!v.empty() && v.size() < 6 &&
        v.find_first_not_of("0123456789") == std::string_view::npos &&
        std::stoi(std::string(v)) > 0) {
      board = std::stoi(std::string(v));
    }
  }
  deal.dealer = RotationDealer(board);
  deal.vulnerability = RotationVulnerability(board);
  // An explicit [Dealer] or [Vulnerable] then overrides the rotation, and a bad value faults with
  // that tag's line.
  if (const PbnTag* tag = game.Find("Dealer")) {
    const std::string_view v = Trim(tag->value);
    const int seat = v.size() == 1 ? SeatOf(static_cast<char>(std::toupper(static_cast<unsigned char>(v[0])))) : -1;
    if (seat < 0) {
      fault = PbnFault{tag->line, "the dealer must be N, E, S or W"};
      return std::nullopt;
    }
    deal.dealer = SeatLetter(seat);
  }
  if (const PbnTag* tag = game.Find("Vulnerable")) {
    std::string v(Trim(tag->value));
    for (char& c : v) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Vulnerability is kept as one letter: N none, S North-South, E East-West, B both.
    if (v == "NONE" || v == "LOVE" || v == "-") {
      deal.vulnerability = 'N';
    } else if (v == "NS") {
      deal.vulnerability = 'S';
    } else if (v == "EW") {
      deal.vulnerability = 'E';
    } else if (v == "ALL" || v == "BOTH") {
      deal.vulnerability = 'B';
    } else {
      fault = PbnFault{tag->line,
                       "the vulnerability must be None, NS, EW or All"};
      return std::nullopt;
    }
  }
  return deal;
}

}  // namespace korvale::libtool
