#include "records/report_walk.h"

#include <map>
#include <vector>

#include <gtest/gtest.h>

namespace korvale {
namespace {

// A game file as the walk sees it: the deals played (with `points` each),
// every other deal six blanks.
struct FileSpec {
  int start;
  std::vector<std::pair<int, int>> played;  // inclusive ranges of deals
  int points = 5;
};

struct WalkResult {
  std::vector<int> set_ends;  // deals that completed a set
  int deals_read_last = 0;
  ReportTally tally;
};

WalkResult Walk(const std::vector<FileSpec>& files, int deal_count = 2400) {
  WalkResult result;
  for (const FileSpec& file : files) {
    std::map<int, bool> played;
    for (auto [first, last] : file.played) {
      for (int d = first; d <= last; ++d) played[d] = true;
    }
    WalkGameFile(
        result.tally, file.start, deal_count,
        [&](int deal) {
          result.deals_read_last = deal;
          return played.count(deal) ? WalkRecord{"4S W", file.points}
                                    : WalkRecord{"    ", 8224};
        },
        [&](const CountedDeal& d) {
          if (d.completes_set) result.set_ends.push_back(d.deal);
        });
  }
  return result;
}

TEST(ReportWalkTest, SetsCountOnlyWhenTheirTenDealsWereAllCountedInOneFile) {
  struct Case {
    const char* what;
    std::vector<FileSpec> files;
    std::vector<int> set_ends;
    int counted;
    int deal_count = 2400;
  };
  const Case cases[] = {
      {"starting deal 5: deals 5-10 form no set",
       {{5, {{5, 30}}}}, {20, 30}, 26},
      {"a gap drops the set it falls in",
       {{1, {{1, 4}, {6, 30}}}}, {20, 30}, 29},
      {"nine plus one: an unplayed tenth deal ends the set",
       {{1, {{1, 9}, {11, 20}}}}, {20}, 19},
      {"an unplayed first deal of a ten",
       {{1, {{2, 20}}}}, {20}, 19},
      {"two files: a set never spans them (a library of 25 deals)",
       {{21, {{21, 25}}}, {1, {{1, 20}}}}, {10, 20}, 25, 25},
      {"two files, the second cut by its starting deal",
       {{1, {{1, 10}}}, {16, {{16, 30}}}}, {10, 30}, 25},
  };
  for (const Case& c : cases) {
    WalkResult result = Walk(c.files, c.deal_count);
    EXPECT_EQ(result.set_ends, c.set_ends) << c.what;
    EXPECT_EQ(result.tally.deals_counted, c.counted) << c.what;
    EXPECT_EQ(result.tally.SetsTotal(),
              static_cast<int>(c.set_ends.size())) << c.what;
  }
}

TEST(ReportWalkTest, StopsAfterTwoHundredUnplayedDealsOrAtTheLastDeal) {
  EXPECT_EQ(Walk({{1, {{1, 50}}}}).deals_read_last, 250);
  // A run of 199 blanks does not stop it.
  EXPECT_EQ(Walk({{1, {{1, 50}, {250, 250}}}}).deals_read_last, 450);
  EXPECT_EQ(Walk({{1, {{1, 30}}}}, 40).deals_read_last, 40);
  // A damaged register's starting deal beyond the library reads nothing
  // (not the end marker); one below 1 starts at deal 1.
  EXPECT_EQ(Walk({{41, {{1, 40}}}}, 40).tally.deals_counted, 0);
  EXPECT_EQ(Walk({{-3, {{1, 40}}}}, 40).tally.deals_counted, 40);
}

TEST(ReportWalkTest, TalliesPointsBandsAndTheHistogram) {
  ReportTally tally;
  std::map<int, WalkRecord> records = {
      {1, {"Pass", 0}}, {2, {"3NTE", 12}}, {3, {"2H W", 7}},
      {4, {"\0\0\0\0", 9}}, {5, {"4S  ", 40}}};  // 40: a damaged award
  std::vector<float> averages;
  WalkGameFile(
      tally, 1, 5,
      [&](int d) {
        auto it = records.find(d);
        return it == records.end() ? WalkRecord{"    ", 0} : it->second;
      },
      [&](const CountedDeal& d) { averages.push_back(d.average); });
  EXPECT_EQ(tally.deals_counted, 4);  // NULs are not a contract
  EXPECT_EQ(tally.total_points, 59);
  EXPECT_EQ(averages, (std::vector<float>{0.0f, 6.0f, 19.0f / 3, 59.0f / 4}));
  EXPECT_EQ(tally.points_histogram[0], 1);
  EXPECT_EQ(tally.points_histogram[12], 1);
  EXPECT_EQ(tally.points_histogram[7], 1);

  // Ten deals of 9 points: 90 falls in band 2 (86-90); of 10: band 1.
  WalkResult nines = Walk({{1, {{1, 10}}, 9}});
  EXPECT_EQ(nines.tally.set_counts[2], 1);
  WalkResult tens = Walk({{1, {{1, 10}}, 10}});
  EXPECT_EQ(tens.tally.set_counts[1], 1);
}

}  // namespace
}  // namespace korvale
