#include "library_builder/contract_awards.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "test_deals.h"

namespace korvale::libtool {
namespace {

std::map<std::string, int> AwardsOf(const DealAwards& awards) {
  std::map<std::string, int> by_text;
  for (const ScoredContract& c : awards.contracts) by_text[c.text] = c.award;
  return by_text;
}

DealAwards Score(const FullDeal& deal, std::vector<DdTable> layouts,
                 const char* call = "    ") {
  return ScoreReachableContracts(deal, layouts, call);
}

TEST(AwardRule, OneLayoutGivesTheImpScale) {
  // 10 tricks in spades, 9 in no trump for West only.
  const DealAwards a = Score(DealFromPbn(kSpadeFit, 'W', 'N'),
                             {Tricks({10, 8, 7, 6, 9}, {10, 8, 7, 6, 8})});
  EXPECT_EQ(a.best, "4S W");
  EXPECT_EQ(a.best_score, 420);
  EXPECT_EQ(a.result_class, ResultClass::kGame);
  auto award = AwardsOf(a);
  EXPECT_EQ(award["4S W"], 10);
  EXPECT_EQ(award["4S E"], 10);
  EXPECT_EQ(award["3S W"], 5);   // 170: 250 short, 6 IMPs
  EXPECT_EQ(award["3N W"], 9);   // 400: 1 IMP
  EXPECT_EQ(award["3N E"], 2);   // one down: 10 IMPs
  EXPECT_EQ(award["5S W"], 2);   // one level up, one down: 10 IMPs
  EXPECT_EQ(award["PASS"], 3);   // 9 IMPs
  EXPECT_EQ(a.contracts.size(), 71u);  // 70 East-West contracts and the pass-out
}

TEST(AwardRule, WildOverbidsScoreNothing) {
  // Hearts make 12 tricks double-dummy on a six-card fit; the best is 4S.
  const DealAwards a = Score(DealFromPbn(kSpadeFit, 'W', 'N'),
                             {Tricks({10, 12, 7, 6, 9}, {10, 12, 7, 6, 9})});
  auto award = AwardsOf(a);
  EXPECT_EQ(award["4H W"], 0);  // fewer than seven trumps
  EXPECT_EQ(award["2H E"], 0);
  EXPECT_EQ(award["6S W"], 0);  // two levels above the best
  EXPECT_EQ(award["6N E"], 0);
  EXPECT_EQ(award["5S W"], 2);  // one level above: priced (one down)
  for (const ScoredContract& c : a.contracts) {
    EXPECT_EQ(c.plausible, !WildOverbid(DealFromPbn(kSpadeFit, 'W', 'N'), a.best, c.text))
        << c.text;
  }
  // A part-score deal: no slam scores, however many tricks the cards give.
  const DealAwards part = Score(DealFromPbn(kSpadeFit, 'W', 'N'),
                                {Tricks({9, 5, 5, 5, 7}, {9, 5, 5, 5, 7})});
  EXPECT_EQ(part.result_class, ResultClass::kPartScore);
  for (const ScoredContract& c : part.contracts) {
    if (c.text[0] == '6' || c.text[0] == '7') {
      EXPECT_EQ(c.award, 0) << c.text;
    }
  }
}

TEST(AwardRule, SlamDealsKeepCreditForTheGame) {
  const FullDeal deal = DealFromPbn(kSpadeFit, 'W', 'B');
  // Thirteen tricks: the grand slam has no trick to spare and goes one down
  // once in three: against 6S+1 it gains 13 IMPs twice and loses 17 once.
  const DealAwards grand = Score(deal, {Tricks({13, 8, 8, 7, 11}, {13, 8, 8, 7, 11})});
  EXPECT_EQ(grand.best, "7S W");
  auto award = AwardsOf(grand);
  EXPECT_EQ(award["6S W"], 8);  // 3 IMPs lost
  EXPECT_EQ(award["4S E"], 4);  // 7 IMPs lost
  // Exactly twelve: a real declarer misguesses once in three, so the small
  // slam gains only about 4 IMPs over the game, which keeps at most 6.
  const DealAwards thin = Score(deal, {Tricks({12, 8, 8, 7, 11}, {12, 8, 8, 7, 11})});
  EXPECT_EQ(thin.best, "6S W");
  EXPECT_EQ(thin.result_class, ResultClass::kSlam);
  auto t = AwardsOf(thin);
  EXPECT_EQ(t["4S W"], 6);  // 4.33 IMPs lost: 6.4
  EXPECT_EQ(t["3N W"], 6);  // 3NT+2 likewise
  EXPECT_EQ(t["5S W"], 6);  // nothing short of the slam keeps more
  // The sound underbid keeps 2 to 6 whatever it loses; other contracts
  // follow the scale.
  EXPECT_EQ(RuleAward(deal, "6S W", "4S E", 1300), 2);
  EXPECT_EQ(RuleAward(deal, "6S W", "4S W", 0), 6);
  EXPECT_EQ(RuleAward(deal, "6S W", "3N W", 1300), 0);
  EXPECT_EQ(RuleAward(deal, "6S W", "3N W", 100), 6);
  EXPECT_EQ(RuleAward(deal, "6N E", "3N W", 1300), 2);
  EXPECT_EQ(RuleAward(deal, "4S W", "3S W", 300), 8);   // 7.5 rounds up
  EXPECT_EQ(RuleAward(deal, "4S W", "4SXW", -250), 10);
  EXPECT_EQ(RuleAward(deal, "4S W", "3S W", std::nullopt), 0);
}

TEST(AwardRule, ExpectationOverLayouts) {
  // Game makes on one layout in two: at these odds the vulnerable game is
  // still the better bet in IMPs, and the part-score loses under a point.
  const FullDeal deal = DealFromPbn(kSpadeFit, 'W', 'B');
  const DealAwards a = Score(deal, {Tricks({10, 7, 7, 6, 8}, {10, 7, 7, 6, 8}),
                                    Tricks({9, 7, 7, 6, 8}, {9, 7, 7, 6, 8})});
  EXPECT_EQ(a.best, "4S W");
  EXPECT_EQ(a.layouts, 2);
  auto award = AwardsOf(a);
  // 3S against 4S: -10 IMPs (170 v 620), +6 (140 v -100): 2 lost.
  EXPECT_EQ(award["3S W"], 8);
  for (const ScoredContract& c : a.contracts) {
    if (c.text == "3S W") {
      EXPECT_EQ(c.loss, 200);
    }
    if (c.text == "4S W") {
      EXPECT_EQ(c.loss, 0);
    }
  }
}

TEST(AwardRule, NorthSouthBidFloorsTheAuction) {
  // North deals and opens a weak 2H: East-West end above 2H, and can
  // defend 2H or double it.
  DdTable dd = Tricks({8, 5, 6, 6, 6}, {8, 5, 6, 6, 6});
  dd.tricks[1][kNorth] = 8;
  const DealAwards a = Score(DealFromPbn(kSpadeFit, 'N', 'N'), {dd}, "N2HW");
  auto award = AwardsOf(a);
  for (const char* gone : {"1S W", "2C E", "2H W", "PASS", "3H N"}) {
    EXPECT_EQ(award.count(gone), 0u) << gone;
  }
  for (const char* there : {"2S W", "2N E", "2H N", "2HXN"}) {
    EXPECT_EQ(award.count(there), 1u) << there;
  }
  EXPECT_EQ(a.best, "2S W");  // +110 against -110 and -470
  EXPECT_EQ(a.result_class, ResultClass::kPartScore);
  EXPECT_EQ(award["2H N"], 5);   // 6 IMPs
  EXPECT_EQ(award["2HXN"], 1);   // 11 IMPs

  // A cheapest-level bid by a player who does not deal can come at level 1
  // or 2; the partner's raise one higher.
  const DealAwards raised = Score(DealFromPbn(kSpadeFit, 'W', 'N'), {dd}, "NUHR");
  auto r = AwardsOf(raised);
  for (const char* text : {"1H N", "1HXN", "2H N", "2HXN", "3H N", "3HXN", "1S W"}) {
    EXPECT_EQ(r.count(text), 1u) << text;
  }
  EXPECT_EQ(r.count("1D W"), 0u);
  // The dealer's cheapest level is 1.
  const DealAwards dealer = Score(DealFromPbn(kSpadeFit, 'N', 'N'), {dd}, "NUHN");
  auto d = AwardsOf(dealer);
  EXPECT_EQ(d.count("1H N"), 1u);
  EXPECT_EQ(d.count("2H N"), 0u);
}

TEST(AwardRule, ScriptedDoubleMakesDoubledContractsReachable) {
  const DealAwards a = Score(DealFromPbn(kSpadeFit, 'N', 'N'),
                             {Tricks({10, 8, 7, 6, 9}, {10, 8, 7, 6, 9})}, "S1X ");
  EXPECT_EQ(a.contracts.size(), 140u);  // no pass-out: South always acts
  auto award = AwardsOf(a);
  EXPECT_EQ(award["4SXW"], 10);  // 590 beats the best undoubled 420
  EXPECT_EQ(a.best, "4S W");     // East-West cannot choose to be doubled
}

TEST(AwardRule, NeededStrains) {
  const FullDeal deal = DealFromPbn(kSpadeFit, 'W', 'N');
  EXPECT_EQ(NeededStrains(deal, "    "), (1u << 0) | (1u << kNoTrump));
  EXPECT_EQ(NeededStrains(deal, "N2HW"), (1u << 0) | (1u << 1) | (1u << kNoTrump));
  EXPECT_EQ(NeededStrains(deal, "S1X "), (1u << 0) | (1u << kNoTrump));
}

}  // namespace
}  // namespace korvale::libtool
