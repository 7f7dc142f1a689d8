#include "library_builder/entry_choice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "library_builder/record_faults.h"
#include "library_builder/rng.h"
#include "library_builder/solved_store.h"
#include "table/award_lookup.h"
#include "test_deals.h"

namespace korvale::libtool {
namespace {

FullDeal Board(char vulnerability) { return DealFromPbn(kSpadeFit, 'W', vulnerability); }

DealAwards Score(const FullDeal& deal, const DdTable& dd, const char* call) {
  return ScoreReachableContracts(deal, std::span<const DdTable>(&dd, 1), call);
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
  const DealAwards awards = Score(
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
  EXPECT_EQ(choice.plausible_close, choice.plausible);
  EXPECT_EQ(choice.table[0], "4S  10");  // entry 1 names the best
  EXPECT_FALSE(AwardRecordFault(FormatAwardRecord(choice.table)));
}

TEST(EntryChoice, DeclarerEntriesWhereWestAndEastDiffer) {
  // 3NT makes only from West; a table without declarer entries cannot tell.
  const DealAwards awards = Score(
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
    const DealAwards awards = Score(
        Board("NSEB"[round % 4]), Tricks(west, east), calls[round % 4]);
    const EntryChoice choice = ChooseAwardEntries(awards);
    EXPECT_EQ(choice.all, static_cast<int>(awards.contracts.size()));
    EXPECT_EQ(choice.all_close, CloseCount(awards, choice.table));
    EXPECT_EQ(LookupAward(awards.best, choice.table), 10) << awards.best;
    EXPECT_EQ(EntryPass(awards.best, choice.table[0]), AwardPass::kExact);
    EXPECT_EQ(AwardPoints(choice.table[0]), 10);
    EXPECT_FALSE(AwardRecordFault(FormatAwardRecord(choice.table)));
    // Every entry names a reachable contract or a category.
    for (const std::string& entry : choice.table) {
      if (IsEmptyAwardEntry(entry) || entry.substr(0, 4) == "GAME" ||
          entry.substr(0, 4) == "PART" || entry.substr(0, 3) == "SLA") {
        continue;
      }
      bool reached = false;
      for (const ScoredContract& c : awards.contracts) {
        reached |= EntryPass(c.text, entry) == AwardPass::kExact;
      }
      EXPECT_TRUE(reached) << entry << " in " << FormatAwardRecord(choice.table);
    }
    // Ten entries fit the plausible contracts closely; a scripted double
    // doubles the contracts to fit, so the bar is lower there.
    const double share = static_cast<double>(choice.plausible_close) / choice.plausible;
    EXPECT_GE(share, round % 4 == 1 ? 0.75 : 0.9) << FormatAwardRecord(choice.table);
  }
}

// The awards of one deal from a line of a solved-layouts file (20 layouts),
// as the build scores it; empty `best` when the line does not load.
DealAwards AwardsFromSolvedLine(const std::string& line, const char* file) {
  const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / file;
  std::ofstream(path) << line << "\n";
  const std::size_t bar = line.find('|');
  const FullDeal deal = DealFromPbn(line.substr(0, bar), line[bar + 1], line[bar + 2]);
  const std::string call = line.substr(bar + 4, 4);
  const SolvedStore store(path);
  const auto layouts = store.Find(deal, call, NeededStrains(deal, call), 20);
  if (layouts.size() != 20) return {};
  return ScoreReachableContracts(deal, layouts, call);
}

TEST(EntryChoice, TheSlamsGameKeepsItsFloorOfTwo) {
  // Board 94 of the shipped build: 6NT is best over 20 layouts and the rule
  // gives 3NT its floor of 2; entries fitted only "within one point" let
  // the lookup give it 1.
  const std::string line =
    "N:9.Q86.7652.JT974 JT53.AT52.JT.KQ2 Q876.KJ974.8.853 AK42.3.AKQ9"
    "43.A6|EN|    |51|1C1C48480D0D39390D0D1C1C00000D0D00000D0D0D0C000"
    "00D0D00000D0D2A2A00000C0D00000D0D0D0D00000D0D00000D0D1C1C00001C1"
    "C00001C1C1C1C00000D0D00000D0D1C1C00001C1C00001C1C0D0D00000D0D000"
    "00D0D0D0D00000D0D00000D0D1C1C00001C1C00001C1C1C1C00001C1C00001C1"
    "C0D0D00000D0D00000D0D0D0C00000D0D00000D0D0D0C00000D0D00000D0D0D0"
    "D00000D0D00000D0D0D0D00000D0D00000D0D1C1C00001C1C00001C1C0D0D000"
    "00D0D00000D0D0D0C00000D0D00000D0D";
  const DealAwards awards = AwardsFromSolvedLine(line, "slam_game_solved.txt");
  ASSERT_FALSE(awards.best.empty());
  ASSERT_EQ(awards.best.substr(0, 2), "6N");
  const EntryChoice choice = ChooseAwardEntries(awards);
  for (const char* game : {"3N W", "3N E"}) {
    EXPECT_GE(LookupAward(game, choice.table), 2) << game << " in " << FormatAwardRecord(choice.table);
  }
}

TEST(EntryChoice, BelowGameEverySlamScoresNothingDoubledOrNot) {
  // A take-out double deal of the takeout theme, best 1NT by East: its
  // doubled part-score entries lent 6C doubled up to 6 points through the
  // lookup's category pass.
  const std::string line =
    "N:97542.J75.T6.A94 8.AQT96.AJ53.K76 AKQJ3.42.K74.QT8 T6.K83.Q982"
    ".J532|NS|S1X |E1|94944949393958586666000058584848676765650000484"
    "8494857577575000057575656857485750000494939395858666600004949494"
    "9585776760000585848476666767600004949494958577676000049493939575"
    "7666600004848494857577575000058575757767674740000494949495857767"
    "6000058585858666676760000494949495857767600005858494967576565000"
    "0585848486767656500005858484867676565000049492929585846460000585"
    "858585757767600005858585857577676";
  const DealAwards awards = AwardsFromSolvedLine(line, "doubled_slam_solved.txt");
  ASSERT_FALSE(awards.best.empty());
  ASSERT_EQ(ClassOfBest(awards.best), ResultClass::kPartScore) << awards.best;
  const EntryChoice choice = ChooseAwardEntries(awards);
  int slams = 0;
  for (const ScoredContract& c : awards.contracts) {
    if (!c.east_west || c.text[0] < '6') continue;
    ++slams;
    EXPECT_EQ(LookupAward(c.text, choice.table), 0)
        << c.text << " in " << FormatAwardRecord(choice.table);
  }
  EXPECT_GT(slams, 0);
}

}  // namespace
}  // namespace korvale::libtool
