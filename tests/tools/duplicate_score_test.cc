/*
 * Checks three scoring helpers against fixed tables: DuplicateScore for contracts made and
 * defeated, Imps at the edges of the IMP scale, and AwardForLoss, which turns a loss in points
 * into an award from 10 down to 0. Each row holds its input and expected result, and each failure
 * prints the row.
 */
#include "library_builder/duplicate_score.h"

#include <gtest/gtest.h>

namespace korvale::libtool {
namespace {

// In the expected figures strains 0 and 1 earn 30 a trick, 2 and 3 earn 20, and 4 is notrump;
// doubling 1 is doubled and 2 redoubled. For example, {3, 4, 1, false, 6} is three down doubled
// not vulnerable: 100 + 200 + 200 = 500 lost.
TEST(DuplicateScore, MadeAndDefeatedContracts) {
  struct Case {
    int level, strain, doubling;
    bool vulnerable;
    int tricks, score;
  } cases[] = {
      {4, 0, 0, false, 10, 420},   {4, 0, 0, true, 11, 650},
      {3, 4, 0, false, 9, 400},    {3, 4, 0, true, 10, 630},
      {1, 4, 0, false, 9, 150},    {2, 2, 0, false, 8, 90},
      {5, 3, 0, true, 11, 600},    {6, 0, 0, false, 12, 980},
      {7, 4, 0, true, 13, 2220},   {6, 1, 0, true, 13, 1460},
      {1, 4, 1, false, 7, 180},    {2, 1, 1, false, 8, 470},
      {4, 0, 1, true, 11, 990},    {1, 3, 2, false, 7, 230},
      {4, 0, 0, false, 9, -50},    {4, 0, 0, true, 8, -200},
      {3, 4, 1, false, 6, -500},   {3, 4, 1, false, 5, -800},
      {3, 4, 1, true, 6, -800},    {5, 2, 1, false, 6, -1100},
      {2, 0, 2, true, 6, -1000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DuplicateScore(c.level, c.strain, c.doubling, c.vulnerable, c.tricks),
              c.score)
        << c.level << " " << c.strain << " x" << c.doubling << " v" << c.vulnerable
        << " tricks " << c.tricks;
  }
}

TEST(DuplicateScore, ImpScaleBoundaries) {
  const int cases[][2] = {{0, 0},     {10, 0},    {20, 1},    {40, 1},
                          {50, 2},    {420, 9},   {430, 10},  {590, 11},
                          {600, 12},  {-600, 12}, {3990, 23}, {4000, 24},
                          {9000, 24}};
  // The sign is ignored, so -600 gives 12 like 600, and 9000 stays at the cap of 24.
  for (const auto& c : cases) EXPECT_EQ(Imps(c[0]), c[1]) << c[0];
}

TEST(DuplicateScore, AwardFallsToZeroAtTwelveImps) {
  // Loss in points -> IMPs -> award.
  const int cases[][2] = {{-100, 10}, {0, 10},  {10, 10},  {20, 9},  {50, 8},
                          {90, 8},    {130, 7}, {170, 6},  {220, 5}, {270, 4},
                          {320, 3},   {370, 3}, {430, 2},  {500, 1}, {600, 0},
                          {2000, 0}};
  // A gain or a loss of up to 10 points keeps the full 10, and the award reaches 0 once the loss
  // is worth 12 IMPs, at 600.
  for (const auto& c : cases) EXPECT_EQ(AwardForLoss(c[0]), c[1]) << c[0];
}

}  // namespace
}  // namespace korvale::libtool
