#include "library_builder/contract_awards.h"

#include <gtest/gtest.h>

#include <map>

#include "test_deals.h"

namespace korvale::libtool {
namespace {

std::map<std::string, int> AwardsOf(const DealAwards& awards) {
  std::map<std::string, int> by_text;
  for (const ScoredContract& c : awards.contracts) by_text[c.text] = c.award;
  return by_text;
}

FullDeal Board(char vulnerability, char dealer = 'W') {
  FullDeal deal;
  deal.vulnerability = vulnerability;
  deal.dealer = dealer;
  return deal;
}

TEST(AwardRule, GameMissed) {
  // 10 tricks in spades; 9 in no trump for West only.
  const DealAwards a = ScoreReachableContracts(
      Board('N'), Tricks({10, 8, 7, 6, 9}, {10, 8, 7, 6, 8}), "    ");
  EXPECT_EQ(a.best, "4S W");
  EXPECT_EQ(a.best_score, 420);
  EXPECT_EQ(a.result_class, ResultClass::kGame);
  auto award = AwardsOf(a);
  EXPECT_EQ(award["4S W"], 10);
  EXPECT_EQ(award["4S E"], 10);
  EXPECT_EQ(award["3S W"], 5);   // 170: 250 short, 6 IMPs
  EXPECT_EQ(award["2S E"], 5);
  EXPECT_EQ(award["3N W"], 9);   // 400: 1 IMP
  EXPECT_EQ(award["3N E"], 2);   // one down: 10 IMPs
  EXPECT_EQ(award["4H W"], 1);   // two down: 11 IMPs
  EXPECT_EQ(award["6S W"], 1);
  EXPECT_EQ(award["PASS"], 3);   // 9 IMPs
  // No scripted call: 70 East-West contracts and the pass-out, nothing doubled.
  EXPECT_EQ(a.contracts.size(), 71u);
  EXPECT_EQ(award.count("4SXW"), 0u);
}

TEST(AwardRule, SlamBid) {
  const DealAwards a = ScoreReachableContracts(
      Board('B'), Tricks({12, 9, 8, 7, 11}, {12, 9, 8, 7, 11}), "    ");
  EXPECT_EQ(a.best_score, 1430);
  EXPECT_EQ(a.result_class, ResultClass::kSlam);
  auto award = AwardsOf(a);
  EXPECT_EQ(award["6S E"], 10);
  EXPECT_EQ(award["4S E"], 0);   // 680: 750 short, 13 IMPs
  EXPECT_EQ(award["7S E"], 0);
  EXPECT_EQ(award["6N W"], 0);
}

TEST(AwardRule, ScriptedDoubleMakesDoubledContractsReachable) {
  const DealAwards a = ScoreReachableContracts(
      Board('N'), Tricks({10, 8, 7, 6, 9}, {10, 8, 7, 6, 9}), "N1X ");
  EXPECT_EQ(a.contracts.size(), 140u);  // no pass-out: North always acts
  auto award = AwardsOf(a);
  EXPECT_EQ(award["4SXW"], 10);  // 590 beats the best undoubled 420
  EXPECT_EQ(award["2HXE"], 10);  // 470: doubled into game
  EXPECT_EQ(award["5SXW"], 1);   // -100: 520 short
  EXPECT_EQ(award["3HXW"], 1);
  EXPECT_EQ(a.best, "4S W");     // East-West cannot choose to be doubled
}

TEST(AwardRule, PassOut) {
  const DealAwards a = ScoreReachableContracts(
      Board('N'), Tricks({6, 5, 5, 4, 5}, {6, 5, 5, 4, 5}), "    ");
  EXPECT_EQ(a.best, "PASS");
  EXPECT_EQ(a.result_class, ResultClass::kPassOrLow);
  auto award = AwardsOf(a);
  EXPECT_EQ(award["PASS"], 10);
  EXPECT_EQ(award["1S W"], 8);   // -50: 2 IMPs
  EXPECT_EQ(award["2S W"], 8);   // -100: 3 IMPs, 7.5 rounds up
  EXPECT_EQ(award["3N E"], 6);   // four down, -200: 5 IMPs
}

TEST(AwardRule, ScriptedNorthSouthContractLeftIn) {
  // North bids 2H (weak); North makes 8 tricks in hearts; East-West make
  // 2S (8 tricks).
  DdTable dd = Tricks({8, 5, 6, 6, 6}, {8, 5, 6, 6, 6});
  dd.tricks[1][kNorth] = 8;
  const DealAwards a = ScoreReachableContracts(Board('N', 'W'), dd, "N2HW");
  auto award = AwardsOf(a);
  EXPECT_EQ(a.best_score, 110);
  EXPECT_EQ(award["2H N"], 5);  // -110 against +110: 6 IMPs
  EXPECT_EQ(award["2HXN"], 1);  // -470: 11 IMPs
  EXPECT_EQ(award.count("PASS"), 0u);
  EXPECT_EQ(award.count("3H N"), 0u);  // no raise in this call

  // The same bid at the cheapest level with a raise: levels 1, 2 and 3.
  const DealAwards raised = ScoreReachableContracts(Board('N', 'W'), dd, "NUHR");
  auto r = AwardsOf(raised);
  for (const char* text : {"1H N", "1HXN", "2H N", "2HXN", "3H N", "3HXN"}) {
    EXPECT_EQ(r.count(text), 1u) << text;
  }
  EXPECT_EQ(r["3HXN"], 10);  // one down doubled, +100: within 10 of +110
  EXPECT_EQ(r["1HXN"], 3);   // made with an overtrick, -260: 9 IMPs
}

}  // namespace
}  // namespace korvale::libtool
