#pragma once
// The walk of the results reports through one game file: which deals count,
// and which of them complete a ten-deal set. Pure logic over the records.
//
// A played deal counts; a ten-deal set counts when deals 10k + 1 to 10k + 10
// were all counted in the same file. Tests at every deal numbered a
// multiple of 10 drop sets that are incomplete, cut by the starting deal, or
// interrupted by an unplayed deal at the end of the ten; a set never spans
// two files.

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace korvale {

// The walk stops after this many unplayed deals in a row.
inline constexpr int kBlankRunLimit = 200;

// What the walk has counted so far, over all files of a report.
struct ReportTally {
  int deals_counted = 0;
  int total_points = 0;
  float average = 0;      // total_points / deals_counted
  int set_count = 0;      // counted deals of the set in progress, 0-10
  int set_points = 0;
  std::array<int, 13> set_counts{};       // complete sets per score band 1-12
  std::array<int, 13> points_histogram{};  // counted deals per award 0-12

  int SetsTotal() const;
};

// One counted deal, as the listings show it.
struct CountedDeal {
  int deal = 0;
  std::string contract;   // the 4 bytes as stored
  int points = 0;
  bool completes_set = false;  // the tenth deal of a complete set
  int set_points = 0;          // points of the set so far (all ten when
                               // completes_set)
  float average = 0;           // over every deal counted so far
};

// The 6-byte record of a deal: contract text and points.
struct WalkRecord {
  std::string_view contract;
  int points = 0;
};

// Walks one game file from `start` (a value below 1 counts as 1) to
// `deal_count`, stopping after kBlankRunLimit unplayed deals in a row.
// `read` gives the record of a deal; a deal is played when its contract text,
// trailing blanks and NULs removed, is not empty. Updates `tally` and calls
// `listed` for each counted deal after the tally includes it.
void WalkGameFile(ReportTally& tally, int start, int deal_count,
                  const std::function<WalkRecord(int)>& read,
                  const std::function<void(const CountedDeal&)>& listed);

}  // namespace korvale
