/*
 * Scores a final contract against a ten-entry award table and builds the panel text of those
 * entries. LookupAward runs three passes in order (exact, category, then nearest higher contract),
 * each with its own predicate. ExactHit and NearestHit both end in MatchEntry for the doubling and
 * declarer test, and EntryPass applies the same predicates, in the same order, to one entry. Every
 * read goes through At, so short text is never read out of bounds.
 */
#include "table/award_lookup.h"

#include <algorithm>

namespace korvale {
namespace {

// Character i (from 0) of a text, a blank past its end: damaged records are
// read as if padded, never out of bounds.
char At(std::string_view text, std::size_t i) {
  return i < text.size() ? text[i] : ' ';
}

bool StartsWith(std::string_view text, std::string_view head) {
  for (std::size_t i = 0; i < head.size(); ++i) {
    if (At(text, i) != head[i]) return false;
  }
  return true;
}

// The level of a contract or entry: its first character as a digit, 0 for
// anything else (the "P" of "PASS", the letters of a category word).
int LevelOf(std::string_view text) {
  char c = At(text, 0);
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

// Level and strain must agree before MatchEntry decides; "4S W" hits "4S  10", whose blank
// declarer fits any declarer.
bool ExactHit(std::string_view contract, std::string_view entry) {
  return At(entry, 0) == At(contract, 0) && At(entry, 1) == At(contract, 1) &&
         MatchEntry(contract, entry);
}

bool CategoryHit(std::string_view contract, std::string_view entry) {
  const int level = LevelOf(contract);
  const char strain = At(contract, 1);
  const bool minor = strain == 'C' || strain == 'D';
  // "PASS" reads as level 0 with strain 'A', so it takes none of the slam, game or part-score
  // branches.
  if (level > 5 && StartsWith(entry, "SLA")) return true;
  if (level < 6 && StartsWith(entry, "GAM") &&
      (level > 3 || (strain == 'N' && level > 2))) {
    return true;
  }
  if (level < 5 && minor && StartsWith(entry, "PAR")) return true;
  if (StartsWith(entry, "PAR") &&
      ((At(contract, 0) != 'P' && strain != 'N' && level < 4) ||
       (strain == 'N' && level < 3))) {
    return true;
  }
  // Doubled contracts above a listed doubled one: "5SXW" against "4SX 05" agrees in strain and
  // doubling, and 5 > 4, so it earns 5.
  return At(entry, 2) == 'X' && At(entry, 1) == strain &&
         At(entry, 2) == At(contract, 2) && level > LevelOf(entry);
}

bool NearestHit(std::string_view contract, std::string_view entry) {
  const char strain = At(contract, 1);
  if (At(entry, 1) != strain) return false;
  const int level = LevelOf(contract);
  const int e = LevelOf(entry);
  bool higher = false;
  // No trump at 3 or 4 looks to 4 or 5, and below 3 to a higher level below 3; majors at 4 look to
  // 5; minors stay below 5. For example, "2H S" finds "3H  07".
  if (strain == 'N') {
    higher = ((level == 3 || level == 4) && (e == 4 || e == 5)) ||
             (level < 3 && e < 3 && e > level);
  } else if (strain == 'S' || strain == 'H') {
    higher = (level == 4 && e == 5) || (level < 4 && e < 4 && e > level);
  } else if (strain == 'C' || strain == 'D') {
    higher = level < 5 && e < 5 && e > level;
  }
  return higher && MatchEntry(contract, entry);
}

}  // namespace

AwardTable ParseAwardRecord(std::string_view record) {
  AwardTable table;
  for (int k = 0; k < kAwardEntryCount; ++k) {
    // An entry lying wholly past a short record stays all NUL, which IsEmptyAwardEntry does not
    // count as blank, so the exact and category passes read on through it.
    std::string entry(kAwardEntrySize, '\0');
    for (int i = 0; i < kAwardEntrySize; ++i) {
      std::size_t at = static_cast<std::size_t>(k * kAwardEntrySize + i);
      if (at < record.size()) entry[i] = record[at];
    }
    table[k] = entry;
  }
  return table;
}

std::string FormatAwardRecord(const AwardTable& table) {
  std::string record;
  record.reserve(kAwardRecordSize);
  for (const std::string& entry : table) {
    std::string field = entry.substr(0, kAwardEntrySize);
    field.resize(kAwardEntrySize, ' ');
    record += field;
  }
  return record;
}

bool IsEmptyAwardEntry(std::string_view entry) {
  for (int i = 0; i < kAwardEntrySize; ++i) {
    if (At(entry, i) != ' ') return false;
  }
  return true;
}

// Reads characters 4 and 5, counting from 0: "4S  10" gives 10, " 7" gives 7, and "1X" stops at
// the X with 1.
int AwardPoints(std::string_view entry) {
  int value = 0;
  for (std::size_t i = 4; i < 6; ++i) {
    char c = At(entry, i);
    if (c == ' ') continue;
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool MatchEntry(std::string_view contract, std::string_view entry) {
  const char d = At(contract, 2);
  const char s = contract.size() >= 4 ? contract[3] : ' ';
  const char doubling = At(entry, 2);
  // An entry's third character may be the T of "NT", which counts as undoubled. "3N S" agrees with
  // "3NTW08" on doubling but fails on declarer W.
  const bool doubling_agrees =
      ((d == ' ' || d == 'X' || d == 'S') && doubling == d) ||
      (d == ' ' && doubling == 'T');
  if (!doubling_agrees) return false;
  const char declarer = At(entry, 3);
  return declarer == ' ' || declarer == s;
}

int LookupAward(std::string_view contract, const AwardTable& table) {
  for (const std::string& entry : table) {
    // A blank entry ends this pass and the category pass; the nearest pass below scans all ten
    // entries.
    if (IsEmptyAwardEntry(entry)) break;
    if (ExactHit(contract, entry)) return AwardPoints(entry);
  }
  for (const std::string& entry : table) {
    if (IsEmptyAwardEntry(entry)) break;
    if (CategoryHit(contract, entry)) return AwardPoints(entry);
  }
  for (const std::string& entry : table) {
    if (NearestHit(contract, entry)) return AwardPoints(entry);
  }
  return 0;
}

AwardPass EntryPass(std::string_view contract, std::string_view entry) {
  if (ExactHit(contract, entry)) return AwardPass::kExact;
  if (CategoryHit(contract, entry)) return AwardPass::kCategory;
  if (NearestHit(contract, entry)) return AwardPass::kNearest;
  return AwardPass::kNone;
}

std::string AwardLabel(std::string_view entry) {
  const bool all_nul =
      entry.size() >= 6 &&
      std::all_of(entry.begin(), entry.begin() + 6,
                  [](char c) { return c == '\0'; });
  if (IsEmptyAwardEntry(entry) || all_nul) return "";
  if (StartsWith(entry, "SLAM")) return "Slams----";
  if (StartsWith(entry, "SLAE")) return "Slams(E)-";
  if (StartsWith(entry, "SLAW")) return "Slams(W)-";
  if (StartsWith(entry, "GAME")) return "Games----";
  if (StartsWith(entry, "PART")) return "Partials-";
  if (StartsWith(entry, "PASS")) return "Pass out-";
  // A contract entry keeps its first three characters: "3NTW08" gives "3NT(W)---", and "4S  10",
  // with no seat, gives "4S ------".
  std::string head{At(entry, 0), At(entry, 1), At(entry, 2)};
  const char seat = At(entry, 3);
  if (seat == 'E' || seat == 'W' || seat == 'N' || seat == 'S') {
    return head + "(" + seat + ")---";
  }
  // An entry that fits no row (damaged) still shows its contract part.
  return head + "------";
}

std::string MarkTopAward(std::string label, int points, int entry1_points) {
  if (points != entry1_points || label == "Slams----") return label;
  // In "Games----" the first dash is at index 5, so index 6 takes the glyph.
  std::size_t dash = label.find('-');
  if (dash != std::string::npos && dash + 1 < label.size()) {
    label[dash + 1] = '\x01';
  }
  return label;
}

}  // namespace korvale
