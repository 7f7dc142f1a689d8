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

TEST(AwardRule, GradesExpectedLossAsAPanelDoes) {
  // Loss in hundredths of an IMP -> points: 8-9 within one IMP, 5-7 within
  // three, 2-4 within six, 0-1 beyond.
  const struct {
    int loss, award;
  } kCases[] = {{-300, 10}, {0, 10}, {25, 10}, {26, 9}, {60, 9}, {61, 8},
                {100, 8}, {101, 7}, {200, 6}, {300, 5}, {301, 4}, {450, 3},
                {600, 2}, {601, 1}, {900, 1}, {901, 0}, {2400, 0}};
  for (const auto& c : kCases) EXPECT_EQ(GradeLoss(c.loss), c.award) << c.loss;
}

TEST(AwardRule, SounderContractsScoreMoreOnEqualTerms) {
  const FullDeal spades = DealFromPbn(kSpadeFit, 'W', 'N');  // nine spades
  const FullDeal minors = DealFromPbn(kSampleDeal, 'W', 'N');  // 7-card minors
  const AwardContext game{"4S W", true}, slam{"6S W", true}, part{"2S W", true};
  const struct {
    const FullDeal* deal;
    const AwardContext* context;
    const char* contract;
    std::optional<int> loss;
    int makes, award;
  } kCases[] = {
      {&spades, &game, "4S E", 0, 100, 10},
      {&spades, &game, "6S W", 50, 60, 9},     // no rule zeroes a level
      {&spades, &game, "7N W", 700, 100, 1},   // ... it costs what it costs
      {&spades, &game, "3N W", 100, 100, 8},
      {&spades, &game, "3S W", 0, 100, 9},     // a part-score below an equal game
      {&spades, &game, "PASS", 0, 0, 2},       // an opening hand passed out
      {&spades, &game, "4S W", std::nullopt, 0, 0},
      {&minors, &game, "5D W", 0, 100, 8},     // seven trumps
      {&minors, &game, "3N W", 0, 100, 10},
      {&spades, &slam, "7S W", 0, 70, 8},      // a grand that needs a finesse
      {&spades, &slam, "7S E", 0, 100, 10},
      {&spades, &slam, "4S E", 1300, 100, 2},  // the slam's game keeps 2
      {&spades, &slam, "4SXE", 1300, 100, 0},
      {&spades, &slam, "3N W", 1300, 100, 0},
      {&spades, &part, "6S W", 350, 0, 1},     // a slam on part-score values
      {&spades, &part, "4S W", 350, 0, 4},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(RuleAward(*c.deal, *c.context, c.contract, c.loss, c.makes), c.award)
        << c.contract << " against " << c.context->top;
  }
  // Nothing to gain by playing: passing out keeps its graded award.
  EXPECT_EQ(RuleAward(spades, AwardContext{"1N W", false}, "PASS", 0, 0), 10);
  // A plus score is there when a sound contract expects one, whichever the
  // top: 2S on nine trumps, not 2H on six or 2S doubled.
  const std::pair<std::string, int> sound[] = {{"1N W", -50}, {"2S E", 40}};
  const std::pair<std::string, int> unsound[] = {{"1N W", -50}, {"2H E", 40}, {"2SXE", 90}};
  EXPECT_TRUE(PlusScoreAvailable(spades, sound));
  EXPECT_FALSE(PlusScoreAvailable(spades, unsound));
}

TEST(AwardRule, OneLayoutGivesTheGradedScale) {
  // 10 tricks in spades, 9 in no trump for West only.
  const DealAwards a = Score(DealFromPbn(kSpadeFit, 'W', 'N'),
                             {Tricks({10, 8, 7, 6, 9}, {10, 8, 7, 6, 8})});
  EXPECT_EQ(a.best, "4S W");
  EXPECT_EQ(a.best_score, 420);
  EXPECT_EQ(a.result_class, ResultClass::kGame);
  auto award = AwardsOf(a);
  EXPECT_EQ(award["4S W"], 10);
  EXPECT_EQ(award["4S E"], 10);
  EXPECT_EQ(award["3N W"], 8);   // 400: 1 IMP
  EXPECT_EQ(award["3S W"], 1);   // 170: 250 short, 6 IMPs, and a part-score
  EXPECT_EQ(award["3N E"], 0);   // one down: 10 IMPs
  EXPECT_EQ(award["5S W"], 0);
  EXPECT_EQ(award["PASS"], 1);   // 9 IMPs
  EXPECT_EQ(a.contracts.size(), 71u);  // 70 East-West contracts and the pass-out
  for (const ScoredContract& c : a.contracts) {
    if (c.text == "4S W") {
      EXPECT_EQ(c.makes, 100);
      EXPECT_EQ(c.expected_score, 420);
    }
    if (c.text == "5S W") {
      EXPECT_EQ(c.makes, 0);
    }
    // Hearts, diamonds and clubs: six cards or fewer, never solved.
    EXPECT_EQ(c.plausible, c.text[1] == 'S' || c.text[1] == 'N' || c.text == "PASS")
        << c.text;
  }
}

TEST(AwardRule, TheTopComesFromTheCandidates) {
  const FullDeal deal = DealFromPbn(kSpadeFit, 'W', 'N');
  const std::vector<DdTable> lie = {Tricks({10, 8, 7, 6, 9}, {10, 8, 7, 6, 8})};
  // A bidder that reaches only 3NT: that is the top, and the better 4S
  // loses nothing against it.
  const std::vector<std::string> notrump = {"3N W"};
  DealAwards a = ScoreReachableContracts(deal, lie, "    ", notrump);
  EXPECT_EQ(a.best, "3N W");
  EXPECT_EQ(AwardsOf(a)["4S W"], 10);
  // Unreachable or unknown candidates are passed over; none left means
  // East-West's own sound choices.
  const std::vector<std::string> unknown = {"1H W", "9Z Q"};
  EXPECT_EQ(ScoreReachableContracts(deal, lie, "    ", unknown).best, "4S W");
  // A grand slam that fails on one layout of two never becomes the top,
  // even where it gains on average.
  const std::vector<DdTable> two = {Tricks({13, 8, 7, 6, 12}, {13, 8, 7, 6, 12}),
                                    Tricks({12, 8, 7, 6, 12}, {12, 8, 7, 6, 12})};
  const std::vector<std::string> grand = {"7S W", "6S W"};
  a = ScoreReachableContracts(deal, two, "    ", grand);
  EXPECT_EQ(a.best, "6S W");
  EXPECT_TRUE(NeedsPerfectKnowledge(deal, "7S W", 50));
  EXPECT_FALSE(NeedsPerfectKnowledge(deal, "7S W", 100));
}

TEST(AwardRule, ExpectationOverLayouts) {
  // Game makes on one layout in two: at these odds the vulnerable game is
  // still the better bet in IMPs.
  const FullDeal deal = DealFromPbn(kSpadeFit, 'W', 'B');
  const DealAwards a = Score(deal, {Tricks({10, 7, 7, 6, 8}, {10, 7, 7, 6, 8}),
                                    Tricks({9, 7, 7, 6, 8}, {9, 7, 7, 6, 8})});
  EXPECT_EQ(a.best, "4S W");
  EXPECT_EQ(a.layouts, 2);
  auto award = AwardsOf(a);
  // 3S against 4S: -10 IMPs (170 v 620), +6 (140 v -100): 2 lost, and the
  // part-score handicap.
  EXPECT_EQ(award["3S W"], 5);
  for (const ScoredContract& c : a.contracts) {
    if (c.text == "3S W") {
      EXPECT_EQ(c.loss, 200);
      EXPECT_EQ(c.makes, 100);
      EXPECT_EQ(c.expected_score, 155);
    }
    if (c.text == "4S W") {
      EXPECT_EQ(c.loss, 0);
      EXPECT_EQ(c.makes, 50);
      EXPECT_EQ(c.expected_score, 260);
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
  EXPECT_EQ(award["2H N"], 2);   // 6 IMPs
  EXPECT_EQ(award["2HXN"], 0);   // 11 IMPs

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
