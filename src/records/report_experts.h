#pragma once
// The experts' distribution of ten-deal scores as the reports use it:
// MISCDATA's twelve lines, one per score band, and the median set score
// computed from them.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace korvale {

class Disk;
class OpenFiles;
class Program;

// One line of MISCDATA: the band's label, the number of the experts' sets
// in it and their percentage, as written.
struct ExpertBand {
  std::string label;
  std::string sets;
  std::string percentage;
};
using ExpertTable = std::array<ExpertBand, 13>;  // bands 1-12; 0 unused

// Reads MISCDATA from the current directory as file 3 and closes it. A
// missing file raises 53; missing lines read as empty items.
ExpertTable ReadExpertTable(Disk& disk, OpenFiles& files);

// The number of sets of a band: the digits of its item (leading blanks and
// a sign allowed, anything after the digits ignored; none read as 0).
int ExpertSets(const ExpertBand& band);

// The range of ten-deal totals a band covers, read from its label: "56-60",
// "ABOVE 90" (91-100), "40 OR LESS" (0-40). A label of another form gives
// the band's own range (band 1 91-100, band 2 86-90, ... band 12 0-40).
struct ScoreRange {
  int low = 0;
  int high = 0;
};
ScoreRange BandRange(int band, std::string_view label);

// The median ten-deal total of the experts' sets, rounded to a whole number:
// linear interpolation inside the band that holds the middle set, each band
// spanning its range widened by half a point at each end. None when the
// table holds no sets.
std::optional<int> ExpertMedian(const ExpertTable& table);

}  // namespace korvale
