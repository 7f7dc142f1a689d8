#include "library_builder/entry_choice.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "library_builder/record_faults.h"
#include "library_builder/rng.h"
#include "table/award_lookup.h"
#include "test_deals.h"

namespace korvale::libtool {
namespace {

FullDeal Board(char vulnerability) {
  FullDeal deal;
  deal.vulnerability = vulnerability;
  deal.dealer = 'W';
  return deal;
}

// Counts, with the program's lookup, the contracts within one point.
int CloseCount(const DealAwards& awards, const AwardTable& table) {
  int close = 0;
  for (const ScoredContract& c : awards.contracts) {
    close += std::abs(LookupAward(c.text, table) - c.award) <= 1;
  }
  return close;
}

TEST(EntryChoice, ReproducesEveryAwardOfAPlainGameDeal) {
  const DealAwards awards = ScoreReachableContracts(
      Board('N'), Tricks({10, 8, 7, 6, 9}, {10, 8, 7, 6, 8}), "    ");
  const EntryChoice choice = ChooseAwardEntries(awards);
  for (const ScoredContract& c : awards.contracts) {
    if (!c.east_west) continue;
    EXPECT_LE(std::abs(LookupAward(c.text, choice.table) - c.award), 1)
        << c.text << " rule " << c.award << " in " << FormatAwardRecord(choice.table);
  }
  EXPECT_EQ(LookupAward("4S W", choice.table), 10);
  EXPECT_EQ(AwardPoints(choice.table[0]), 10);  // the top award comes first
  EXPECT_EQ(choice.east_west, 70);
  EXPECT_EQ(choice.east_west_close, 70);
  EXPECT_FALSE(AwardRecordFault(FormatAwardRecord(choice.table)));
}

TEST(EntryChoice, DeclarerEntriesWhereWestAndEastDiffer) {
  // 3NT makes only from West; a table without declarer entries cannot tell.
  const DealAwards awards = ScoreReachableContracts(
      Board('N'), Tricks({7, 6, 6, 6, 9}, {7, 6, 6, 6, 6}), "    ");
  const EntryChoice choice = ChooseAwardEntries(awards);
  EXPECT_EQ(LookupAward("3N W", choice.table), 10);
  EXPECT_LE(LookupAward("3N E", choice.table), 1);
}

TEST(EntryChoice, ReportedFidelityIsTheLookupsOwn) {
  // Random trick tables, with and without scripted calls: whatever the
  // search finds, its figures must be what the lookup gives.
  Rng rng(99);
  const char* calls[] = {"    ", "N1X ", "S2HW", "NUDR"};
  for (int round = 0; round < 12; ++round) {
    std::array<int, 5> west, east;
    for (int s = 0; s < 5; ++s) {
      west[s] = 4 + static_cast<int>(rng.Below(9));
      east[s] = std::max(0, west[s] - static_cast<int>(rng.Below(2)));
    }
    const DealAwards awards = ScoreReachableContracts(
        Board("NSEB"[round % 4]), Tricks(west, east), calls[round % 4]);
    const EntryChoice choice = ChooseAwardEntries(awards);
    EXPECT_EQ(choice.all, static_cast<int>(awards.contracts.size()));
    EXPECT_EQ(choice.all_close, CloseCount(awards, choice.table));
    EXPECT_EQ(LookupAward(awards.best, choice.table), 10) << awards.best;
    EXPECT_FALSE(AwardRecordFault(FormatAwardRecord(choice.table)));
    // Ten entries fit a plain deal closely; a scripted double doubles the
    // contracts to fit, so the bar is lower there.
    const double share = static_cast<double>(choice.east_west_close) / choice.east_west;
    EXPECT_GE(share, round % 4 == 1 ? 0.75 : 0.9) << FormatAwardRecord(choice.table);
  }
}

}  // namespace
}  // namespace korvale::libtool
