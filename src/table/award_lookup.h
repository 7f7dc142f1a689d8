#pragma once
// The award lookup: finds the points an AWARDS record gives to a final
// contract, and builds the labels of the CONTRACT AWARDS panel.
//
// Pure functions with no state; the program's scoring and the deal-library
// builder both use them, so the builder's award fidelity is measured against
// exactly the lookup the program runs.
//
// A contract is the 4-character final-contract text: level digit, strain
// letter ("C", "D", "H", "S", "N"), " " or "X", declarer letter ("4S W",
// "3NXE"); or "PASS" for a passed-out deal.
// An award entry is 6 characters: "4S  10", "3NTW08", "4SX 05", "GAME03",
// "PASS00"; six blanks are an empty entry.
//
// Damaged input never crashes: a contract or entry shorter than expected is
// read as if padded with blanks, and award points that are not digits count 0.

#include <array>
#include <string>
#include <string_view>

#include "frame/file_roles.h"

namespace korvale {

inline constexpr int kAwardEntryCount = 10;
inline constexpr int kAwardEntrySize = 6;
static_assert(kAwardRecordSize == kAwardEntryCount * kAwardEntrySize);

// The ten entries of one AWARDS record, in record order.
using AwardTable = std::array<std::string, kAwardEntryCount>;

// Splits a 60-byte AWARDS record into its ten entries. A short record is
// padded with NUL bytes, as a record read beyond the end of a file is.
AwardTable ParseAwardRecord(std::string_view record);

// Joins ten entries into a 60-byte record; each entry is cut or padded with
// blanks to 6 characters.
std::string FormatAwardRecord(const AwardTable& table);

// True for an entry of six blanks: it ends the exact and category passes.
bool IsEmptyAwardEntry(std::string_view entry);

// The award points of an entry: the number in its characters 5-6, blanks
// skipped (" 7", "07", "10"); anything else gives the digits before it, or 0.
int AwardPoints(std::string_view entry);

// The doubling and declarer test of one entry against a contract.
bool MatchEntry(std::string_view contract, std::string_view entry);

// The points of a contract: exact entries first, then the category entries
// (slams, games, part-scores, doubled contracts above a listed doubled one),
// then the nearest higher contract in the same strain; 0 when nothing matches.
int LookupAward(std::string_view contract, const AwardTable& table);

// The pass of the lookup in which one entry awards a contract: the exact pass,
// the category pass, the nearest-contract pass, or none. The lookup of a whole
// table gives the contract to the first entry hitting in the earliest pass
// (exact and category entries only up to the first empty entry), which lets
// the library builder evaluate many tables quickly by the same rules.
enum class AwardPass { kNone, kExact, kCategory, kNearest };
AwardPass EntryPass(std::string_view contract, std::string_view entry);

// The 9-character panel label of an entry ("4S ------", "3NT(W)---",
// "Games----", "Pass out-"); "" for an empty entry (six blanks or six NULs).
std::string AwardLabel(std::string_view entry);

// The mark of the top award on the first panel row: when the contract's
// points equal entry 1's points and the label is not "Slams----", the
// character after the label's first "-" becomes the face glyph (code 1).
// A label without a character after its first "-" is returned unchanged.
std::string MarkTopAward(std::string label, int points, int entry1_points);

}  // namespace korvale
