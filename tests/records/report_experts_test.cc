/*
 * Checks two helpers for the expert score table: BandRange, which reads a score band's range from
 * its label, and ExpertMedian, which gives the median set score over a whole table. The Table
 * helper builds each table the two helpers read, so each test states only labels and counts. The
 * tests trace the median through the band that holds the middle set.
 */
#include "records/report_experts.h"

#include <gtest/gtest.h>

namespace korvale {
namespace {

// Numbers bands from 1 in the order given, so the first pair is band 1.
ExpertTable Table(const std::vector<std::pair<std::string, int>>& bands) {
  ExpertTable table;
  for (size_t i = 0; i < bands.size(); ++i) {
    // The count is stored as text, as the table holds it, and the third field is always "0.0".
    table[i + 1] = {bands[i].first, std::to_string(bands[i].second), "0.0"};
  }
  return table;
}

// Labels may carry blanks around the dash, be lower case, or use "OR LESS" or "& BELOW", which run
// down to 0. An empty label falls back to the band's own range, so band 5 gives 71-75.
TEST(ReportExpertsTest, BandRangesComeFromTheLabels) {
  struct Case {
    int band;
    const char* label;
    int low, high;
  };
  const Case cases[] = {
      {1, "ABOVE 90", 91, 100}, {2, "86-90", 86, 90},  {3, " 81 - 85 ", 81, 85},
      {12, "40 OR LESS", 0, 40}, {12, "40 & BELOW", 0, 40},  // band's own
      {5, "", 71, 75},          {1, "above 95", 96, 100},
  };
  for (const Case& c : cases) {
    ScoreRange range = BandRange(c.band, c.label);
    EXPECT_EQ(range.low, c.low) << c.label;
    EXPECT_EQ(range.high, c.high) << c.label;
  }
}

TEST(ReportExpertsTest, TheMedianIsInterpolatedInTheBandOfTheMiddleSet) {
  // The distribution shipped in data/MISCDATA: 240 sets, the 120th in
  // 56-60 after 102 below it: 55.5 + 18 / 36 x 5 = 58.
  ExpertTable shipped = Table({{"ABOVE 90", 0}, {"86-90", 3}, {"81-85", 5},
                               {"76-80", 18}, {"71-75", 22}, {"66-70", 28},
                               {"61-65", 26}, {"56-60", 36}, {"51-55", 42},
                               {"46-50", 22}, {"41-45", 15}, {"40 OR LESS", 23}});
  EXPECT_EQ(ExpertMedian(shipped), 58);

  // 78 sets; 33 below 51-55, which holds 9: 50.5 + 6 / 9 x 5 = 53.83.
  std::vector<std::pair<std::string, int>> rising;
  const char* labels[] = {"ABOVE 90", "86-90", "81-85", "76-80",
                          "71-75",    "66-70", "61-65", "56-60",
                          "51-55",    "46-50", "41-45", "40 OR LESS"};
  // Counts rise from 1 in band 1 to 12 in band 12, 78 sets in all.
  for (int i = 0; i < 12; ++i) rising.push_back({labels[i], i + 1});
  EXPECT_EQ(ExpertMedian(Table(rising)), 54);

  // Every set in one band: the middle of that band.
  std::vector<std::pair<std::string, int>> one(12, {"", 0});
  // Only band 1 has a label and sets, and the median of 96 lies in its range of 91-100.
  one[0] = {"ABOVE 90", 10};
  EXPECT_EQ(ExpertMedian(Table(one)), 96);

  // With no sets in any band there is no median.
  EXPECT_EQ(ExpertMedian(Table(std::vector<std::pair<std::string, int>>(
                12, {"x", 0}))),
            std::nullopt);
}

}  // namespace
}  // namespace korvale
