#pragma once
// The DEALREC record: 39 bytes per deal, record n = deal n.
//
//   offset 0   vulnerability code "S" (N-S), "E" (E-W), "B" (both), "N" (none)
//   offset 1   dealer code "N", "S", "W", "E"
//   offset 2   the 4-character scripted opponent call, four blanks for none
//   offset 6   the East-West cards: West's spades, hearts, diamonds, clubs,
//              then East's, as rank characters highest first ("AKT2"), the
//              eight holdings separated by seven "X"; 26 cards + 7 = 33 bytes.
//
// Pure encode and decode, no file access. Decoding never fails: it follows
// the program's split rule on whatever bytes it is given.

#include <array>
#include <string>
#include <string_view>

#include "frame/file_roles.h"

namespace korvale {

inline constexpr int kCardFieldOffset = 6;
inline constexpr int kCardFieldSize = 33;
inline constexpr int kHoldingCount = 8;

// A deal as stored: holdings in record order (West S, H, D, C, East S, H, D,
// C), each a string of rank characters "AKQJT98765432" with the ten as "T".
struct DealRecord {
  char vulnerability = 'N';
  char dealer = 'N';
  std::string scripted_call = "    ";
  std::array<std::string, kHoldingCount> holdings;

  bool operator==(const DealRecord&) const = default;
};

// The 39-byte record. The scripted call is cut or padded with blanks to four
// characters; the card field is cut or padded with blanks to 33 (a valid
// deal fills it exactly).
std::string EncodeDealRecord(const DealRecord& deal);

// A record as the program loads it.
struct DecodedDeal {
  char vulnerability_code = '\0';
  char dealer_code = '\0';
  std::string scripted_call;  // the 4 bytes at offset 2 (NULs past the end)
  // Display holdings: the ten shown as "10" ("AK102").
  std::array<std::string, kHoldingCount> holdings;
  std::string vulnerability_text;  // "N-S", "E-W", "Both", "None"; "" if unknown
  std::string dealer_name;         // "North", "South", "West", "East"; "" if unknown
};

// Decodes a record. A short record reads as if padded with NUL bytes (as a
// record read beyond the end of the file does); bytes past 39 are ignored.
// Unknown vulnerability or dealer codes leave the texts empty, so that the
// caller can keep what it showed before.
DecodedDeal DecodeDealRecord(std::string_view record);

// The split rule of the card field: holding 1 first; "X" moves to the next
// holding and the split ends when there is no next one; every other byte is
// appended to the current holding. With `ten_as_10` a "T" appends "10".
std::array<std::string, kHoldingCount> SplitCardField(std::string_view field,
                                                      bool ten_as_10);

}  // namespace korvale
