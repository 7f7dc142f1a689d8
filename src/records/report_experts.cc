/*
 * Loads MISCDATA's twelve bands as raw text items, then derives numbers only on demand.
 * ExpertMedian pulls each band's set count through ExpertSets and its score range through
 * BandRange. BandRange parses the label with RangeOfLabel and falls back to the band's fixed range
 * when the label fails. The bands are then ordered by their low end before the median is
 * interpolated.
 */
#include "records/report_experts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "frame/file_roles.h"
#include "frame/program.h"
#include "platform/text_items.h"

namespace korvale {

namespace {

constexpr int kExpertFile = kLinkFile;  // MISCDATA's number here

// Besides upper-casing, trims leading and trailing blanks, so an all-blank text gives "" and
// labels padded on either side still parse.
std::string Upper(std::string_view text) {
  std::string upper;
  for (char c : text) {
    upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  size_t begin = upper.find_first_not_of(' ');
  size_t end = upper.find_last_not_of(' ');
  return begin == std::string::npos ? "" : upper.substr(begin, end - begin + 1);
}

// Reads the digits at `pos`; false when there are none.
bool ReadInt(const std::string& text, size_t& pos, int& value) {
  size_t start = pos;
  value = 0;
  // At most six digits are taken, so the value stays below 1,000,000 and cannot overflow; any
  // further digit stays at pos and then fails the end-of-text checks in RangeOfLabel.
  while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) &&
         pos - start < 6) {
    value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  return pos > start;
}

void SkipBlanks(const std::string& text, size_t& pos) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
}

// "ABOVE 90", "40 OR LESS", "56-60" (blanks allowed around the dash).
std::optional<ScoreRange> RangeOfLabel(std::string_view label) {
  const std::string text = Upper(label);
  size_t pos = 0;
  int a = 0, b = 0;
  // "ABOVE 90" becomes 91-100: the bound itself is excluded and the top is fixed at 100; anything
  // after the number rejects the label.
  if (text.rfind("ABOVE ", 0) == 0) {
    pos = 6;
    SkipBlanks(text, pos);
    if (ReadInt(text, pos, a) && pos == text.size()) return ScoreRange{a + 1, 100};
    return std::nullopt;
  }
  if (!ReadInt(text, pos, a)) return std::nullopt;
  SkipBlanks(text, pos);
  if (text.compare(pos, std::string::npos, "OR LESS") == 0) {
    return ScoreRange{0, a};
  }
  if (pos < text.size() && text[pos] == '-') {
    ++pos;
    SkipBlanks(text, pos);
    // A reversed range such as "60-56", or trailing text, is refused and leaves the band's default
    // range.
    if (ReadInt(text, pos, b) && pos == text.size() && b >= a) {
      return ScoreRange{a, b};
    }
  }
  return std::nullopt;
}

}  // namespace

ExpertTable ReadExpertTable(Disk& disk, OpenFiles& files) {
  files.Close(kExpertFile);
  files.Open(kExpertFile, disk.Open("MISCDATA", OpenMode::kRead));
  ExpertTable table;
  {
    // The reader's scope ends before the Close below, so it never outlives the file it reads from.
    TextItemReader reader(files.Get(kExpertFile).file());
    for (int band = 1; band <= 12; ++band) {
      table[band].label = reader.NextItem();
      table[band].sets = reader.NextItem();
      table[band].percentage = reader.NextItem();
    }
  }
  files.Close(kExpertFile);
  return table;
}

int ExpertSets(const ExpertBand& band) {
  return TextItemReader(band.sets).NextNumber();
}

ScoreRange BandRange(int band, std::string_view label) {
  if (std::optional<ScoreRange> range = RangeOfLabel(label)) return *range;
  if (band <= 1) return {91, 100};
  if (band >= 12) return {0, 40};
  // Band 2 gives 86-90 and band 11 gives 45-49... high 45, so 41-45.
  const int high = 90 - 5 * (band - 2);
  return {high - 4, high};
}

std::optional<int> ExpertMedian(const ExpertTable& table) {
  struct Group {
    ScoreRange range;
    int sets;
  };
  std::vector<Group> groups;
  long total = 0;
  for (int band = 1; band <= 12; ++band) {
    const int sets = std::max(0, ExpertSets(table[band]));
    groups.push_back({BandRange(band, table[band].label), sets});
    total += sets;
  }
  if (total == 0) return std::nullopt;
  // Sorting by low end lets the running count climb from the lowest scores even when labels are
  // out of order; equal lows keep band order.
  std::stable_sort(groups.begin(), groups.end(),
                   [](const Group& a, const Group& b) {
                     return a.range.low < b.range.low;
                   });
  const double middle = total / 2.0;
  double below = 0;
  for (const Group& g : groups) {
    // Empty bands are skipped, so the division below never has a zero divisor.
    if (g.sets > 0 && below + g.sets >= middle) {
      const double width = g.range.high - g.range.low + 1;
      // For example, with 20 sets the middle is 10; if 8 lie below a 56-60 band holding 4, the
      // result is 55.5 + 2/4 × 5 = 58.
      const double median =
          g.range.low - 0.5 + (middle - below) / g.sets * width;
      return static_cast<int>(std::lround(median));
    }
    below += g.sets;
  }
  return std::nullopt;
}

}  // namespace korvale
