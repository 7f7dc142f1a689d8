/*
 * Tests CloseDecision, which marks a deal as close when a rival contract scores within a point of
 * the best one. It also checks that AnalyseDeals spends close_layouts instead of layouts only on
 * such deals. The helpers build DealAwards and ScoredContract values by hand for these cases.
 */
#include "library_builder/layout_budget.h"

#include <gtest/gtest.h>

#include "library_builder/analysis.h"
#include "library_builder/dd_solver.h"
#include "library_builder/deal_generator.h"

namespace korvale::libtool {
namespace {

DealAwards Awards(const char* best, std::initializer_list<ScoredContract> contracts) {
  DealAwards awards;
  awards.best = best;
  awards.contracts = contracts;
  return awards;
}

ScoredContract Scored(const char* text, int award, bool plausible = true) {
  ScoredContract c;
  c.text = text;
  c.award = award;
  c.plausible = plausible;
  return c;
}

// For example, 10 against 9 is close and 10 against 8 is not; a lone contract has no rival.
TEST(CloseDecision, TheTwoLeadingContractsWithinAPoint) {
  const struct {
    DealAwards awards;
    bool close;
  } cases[] = {
      {Awards("3N W", {Scored("3N W", 10), Scored("4H W", 9), Scored("2N W", 6)}), true},
      {Awards("PASS", {Scored("PASS", 10), Scored("2S E", 9)}), true},
      {Awards("4S W", {Scored("4S W", 10), Scored("3N E", 8)}), false},
      // The other declarer of the best contract is no rival.
      {Awards("4S W", {Scored("4S W", 10), Scored("4S E", 10), Scored("3N W", 7)}), false},
      // Nor is a contract no sound pair reaches.
      {Awards("3N W", {Scored("3N W", 10), Scored("6N W", 9, false)}), false},
      {Awards("3N W", {Scored("3N W", 10)}), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CloseDecision(c.awards), c.close)
        << c.awards.best << " among " << c.awards.contracts.size() << " contracts";
  }
}

TEST(CloseDecision, OnlyCloseDealsGetTheExtraLayouts) {
  // The solver is initialised before either analysis runs.
  InitSolver();
  const std::vector<FullDeal> deals = GenerateDeals(6, 5);
  AnalyseOptions base;
  base.layouts = 3;
  AnalyseOptions extra = base;
  // Both runs analyse the same deals; only close_layouts differs, at 5 against the base 3.
  extra.close_layouts = 5;
  const std::vector<LibraryDeal> plain = AnalyseDeals(deals, base);
  const std::vector<LibraryDeal> spent = AnalyseDeals(deals, extra);
  int close = 0;
  for (std::size_t i = 0; i < deals.size(); ++i) {
    const bool is_close = CloseDecision(plain[i].awards);
    close += is_close;
    // Closeness is judged on the plain run. A close deal must report 5 layouts and any other deal
    // 3, and a deal that is not close must keep the same best contract as the plain run.
    EXPECT_EQ(spent[i].awards.layouts, is_close ? 5 : 3) << i;
    if (!is_close) EXPECT_EQ(spent[i].awards.best, plain[i].awards.best) << i;
  }
  // The deals hold both kinds, so that both paths are taken.
  EXPECT_GT(close, 0);
  EXPECT_LT(close, static_cast<int>(deals.size()));
}

}  // namespace
}  // namespace korvale::libtool
