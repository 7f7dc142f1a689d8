/*
 * Checks raw library records and reports the first problem found as a readable reason, or nullopt
 * when the record passes. DealRecordFault checks a deal record field by field: vulnerability,
 * dealer, the scripted call through ScriptedCallFault, then the card field. AwardRecordFault
 * parses an award record and checks each non-empty entry. Shown quotes text and writes any
 * unprintable byte as \xHH, so the reasons can be printed. SplitTextItems splits a comma-separated
 * line whose items may be quoted.
 */
#include "library_builder/record_faults.h"

#include <algorithm>
#include <cstdio>

#include "library/deal_record.h"
#include "library_builder/full_deal.h"
#include "library_builder/scripted_call.h"
#include "table/award_lookup.h"

namespace korvale::libtool {
namespace {

bool Printable(char c) { return c >= 32 && c < 127; }

std::string Shown(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (Printable(c)) {
      out += c;
    } else {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned char>(c));
      out += code;
    }
  }
  return "\"" + out + "\"";
}

// Holdings come in card-field order, West's four suits then East's, so h % 4 is the suit and
// substr(7) drops the "West's " or "East's " prefix.
const char* const kHoldingNames[] = {
    "West's spades", "West's hearts", "West's diamonds", "West's clubs",
    "East's spades", "East's hearts", "East's diamonds", "East's clubs"};

// Index 0 is the ace, so a holding written from the ace down has strictly rising indices.
int RankIndex(char c) {
  static const std::string_view kRanks = "AKQJT98765432";
  const std::size_t at = kRanks.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::optional<std::string> ScriptedCallFault(std::string_view call, char dealer) {
  // Four spaces mean no scripted call and are not checked further.
  if (call == "    ") return std::nullopt;
  if (call.size() != 4) return "scripted call " + Shown(call) + " is not 4 characters";
  if (call[0] != 'N' && call[0] != 'S') {
    return "scripted call " + Shown(call) + ": the caller must be N or S";
  }
  const char level = call[1];
  if (!((level >= '1' && level <= '7') || level == 'O' || level == '0' || level == 'U')) {
    return "scripted call " + Shown(call) + ": level must be 1-7, O, 0 or U";
  }
  if (std::string_view("CDHSNX").find(call[2]) == std::string_view::npos) {
    return "scripted call " + Shown(call) + ": strain must be C, D, H, S, N or X";
  }
  if (!Printable(call[3])) return "scripted call " + Shown(call) + ": kind is not printable";
  const bool noted = call[3] == 'W' || call[3] == 'N' || call[3] == 'I';
  if (call[2] == 'X' && (noted || call[3] == 'R')) {
    return "scripted call " + Shown(call) + ": a double takes no note and no raise";
  }
  // With a note the partner never passes before the call is made, so the
  // call must come before the partner's first turn.
  if (noted && SeatOf(call[0]) != ScriptedBidSeat(dealer)) {
    return "scripted call " + Shown(call) + ": with dealer " + std::string(1, dealer) +
           " a call with a note by " + std::string(1, call[0]) + " stalls the auction";
  }
  return std::nullopt;
}

std::optional<std::string> DealRecordFault(std::string_view record) {
  if (record.size() != kDealRecordSize) {
    return "record of " + std::to_string(record.size()) + " bytes, 39 needed";
  }
  if (!std::all_of(record.begin(), record.end(), Printable)) {
    return "record " + Shown(record) + " holds unprintable bytes";
  }
  if (std::string_view("SEBN").find(record[0]) == std::string_view::npos) {
    return "vulnerability code '" + std::string(1, record[0]) + "' is not S, E, B or N";
  }
  if (std::string_view("NSWE").find(record[1]) == std::string_view::npos) {
    return "dealer code '" + std::string(1, record[1]) + "' is not N, S, W or E";
  }
  if (auto fault = ScriptedCallFault(record.substr(2, 4), record[1])) return fault;

  const std::string_view field = record.substr(kCardFieldOffset, kCardFieldSize);
  // Seven separators split the field into eight holdings.
  const auto separators = std::count(field.begin(), field.end(), 'X');
  if (separators != 7) {
    return "card field " + Shown(field) + " has " + std::to_string(separators) +
           " separators, 7 needed";
  }
  const auto holdings = SplitCardField(field, false);
  // Seen is kept per suit across both hands, so a card held by West and East is caught too, as in
  // "the K of spades is held twice".
  bool seen[4][13] = {};
  for (int h = 0; h < kHoldingCount; ++h) {
    int previous = -1;
    for (char c : holdings[h]) {
      const int rank = RankIndex(c);
      if (rank < 0) {
        return std::string(kHoldingNames[h]) + ": '" + std::string(1, c) + "' is not a rank";
      }
      if (rank <= previous) {
        return std::string(kHoldingNames[h]) + " \"" + holdings[h] +
               "\" are not in order from the ace down";
      }
      previous = rank;
      if (seen[h % 4][rank]) {
        return std::string("the ") + std::string(1, c) + " of " +
               std::string(kHoldingNames[h]).substr(7) + " is held twice";
      }
      seen[h % 4][rank] = true;
    }
  }
  // Only the two hands in the card field are counted, and each must hold 13 cards.
  for (int hand = 0; hand < 2; ++hand) {
    std::size_t cards = 0;
    for (int s = 0; s < 4; ++s) cards += holdings[hand * 4 + s].size();
    if (cards != 13) {
      return std::string(hand == 0 ? "West" : "East") + " holds " +
             std::to_string(cards) + " cards, 13 needed";
    }
  }
  return std::nullopt;
}

std::optional<std::string> AwardRecordFault(std::string_view record) {
  if (record.size() != kAwardRecordSize) {
    return "record of " + std::to_string(record.size()) + " bytes, 60 needed";
  }
  const AwardTable table = ParseAwardRecord(record);
  for (int k = 0; k < kAwardEntryCount; ++k) {
    const std::string& e = table[k];
    const std::string where = "entry " + std::to_string(k + 1) + " " + Shown(e);
    if (IsEmptyAwardEntry(e)) continue;
    if (!std::all_of(e.begin(), e.end(), Printable)) return where + " holds unprintable bytes";
    // An entry is a category when its first four characters are one of six words. It is a contract
    // when it has a level 1-7, a strain, then ' ', 'T' or 'X', then ' ' or a seat letter.
    const std::string head = e.substr(0, 4);
    const bool category = head == "SLAM" || head == "SLAE" || head == "SLAW" ||
                          head == "GAME" || head == "PART" || head == "PASS";
    const bool contract =
        e[0] >= '1' && e[0] <= '7' &&
        std::string_view("CDHSN").find(e[1]) != std::string_view::npos &&
        std::string_view(" TX").find(e[2]) != std::string_view::npos &&
        std::string_view(" WENS").find(e[3]) != std::string_view::npos;
    if (!category && !contract) return where + " is neither a contract nor a category";
    // The points are the last two characters, a space or digit then a digit, such as " 7" or "12";
    // anything above 12 fails.
    const bool digits = (e[4] == ' ' || (e[4] >= '0' && e[4] <= '9')) &&
                        e[5] >= '0' && e[5] <= '9';
    if (!digits) return where + ": the points are not a number";
    if (AwardPoints(e) > 12) return where + ": more than 12 points";
  }
  return std::nullopt;
}

// Leading spaces are skipped, and an unquoted item keeps its trailing spaces. A quoted item runs
// to its closing quote, and anything after that up to the comma is dropped. So a, "b,c" x ,d gives
// a, b,c and d. A trailing comma adds a final empty item, and an empty line gives one empty item.
std::vector<std::string> SplitTextItems(std::string_view line) {
  std::vector<std::string> items;
  std::size_t i = 0;
  while (i <= line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    std::string item;
    if (i < line.size() && line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      const std::size_t end = close == std::string_view::npos ? line.size() : close;
      item = std::string(line.substr(i + 1, end - i - 1));
      // With no closing quote the item runs to the end of the line.
      i = end + 1;
      while (i < line.size() && line[i] != ',') ++i;
    } else {
      const std::size_t comma = std::min(line.find(',', i), line.size());
      item = std::string(line.substr(i, comma - i));
      i = comma;
    }
    items.push_back(item);
    if (i >= line.size()) break;
    ++i;  // past the comma
  }
  return items;
}

}  // namespace korvale::libtool
