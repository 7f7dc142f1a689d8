// Deals a bridge teacher disputed in an earlier build of the library, each
// with the award the teacher expects a sound table to give. The fixture
// teacher_review_solved.txt holds their solved layouts (10 per deal, the
// deal itself first) in the builder's solved-layouts format; it was made
// once by importing the deals with
//   korvale-library import DEALS.pbn --out DIR --layouts 10 --solved FILE
// and keeps each deal's scripted call of that build.

#include <gtest/gtest.h>

#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "library_builder/contract_awards.h"
#include "library_builder/entry_choice.h"
#include "library_builder/library_check.h"
#include "library_builder/solved_store.h"
#include "table/award_lookup.h"
#include "test_deals.h"

namespace korvale::libtool {
namespace {

struct ReviewedDeal {
  FullDeal deal;
  std::string call;
  DealAwards awards;
  AwardTable table;
};

// The fixture deal whose West hand is `west` (PBN hand text).
ReviewedDeal Load(const std::string& west) {
  std::ifstream in(KORVALE_TEACHER_DEALS);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t bar = line.find('|');
    if (bar == std::string::npos || line.compare(bar - west.size(), west.size(), west) != 0) {
      continue;
    }
    ReviewedDeal r;
    r.deal = DealFromPbn(line.substr(0, bar), line[bar + 1], line[bar + 2]);
    r.call = line.substr(bar + 4, 4);
    const SolvedStore store(KORVALE_TEACHER_DEALS);
    const std::span<const DdTable> layouts =
        store.Find(r.deal, r.call, NeededStrains(r.deal, r.call), 10);
    if (layouts.size() < 10) break;
    r.awards = ScoreReachableContracts(r.deal, layouts, r.call);
    r.table = ChooseAwardEntries(r.awards).table;
    return r;
  }
  ADD_FAILURE() << "no solved deal with West " << west;
  return {};
}

// One expectation: the contract's award (by the program's lookup) is at
// least `low` and at most `high`.
struct Expect {
  const char* contract;
  int low, high;
};

TEST(TeacherReview, DisputedDealsAreSettled) {
  const struct {
    const char* west;
    const char* dispute;
    std::vector<Expect> awards;
  } kDeals[] = {
      {"QJT52.J.KJT83.QT", "34 HCP: the slam is the contract to teach",
       {{"6N W", 8, 10}, {"6S W", 8, 10}, {"3N W", 0, 7}}},
      {"AK853.K8.AQT.K82", "4S makes; 2D doubled needs a penalty pass of 654",
       {{"4S W", 8, 10}}},
      {"JT62.J6.AT852.A5", "4H and 4S make: par",
       {{"4H E", 8, 10}, {"4S W", 8, 10}}},
      {"AK42.4.J432.T832", "the Stayman auction to 4S",
       {{"4S W", 7, 10}, {"3S W", 7, 10}}},
      {"A9874.AKQ7.AKQ.K", "4H opposite a 2-count; passing it out",
       {{"4H W", 3, 10}, {"1H W", 0, 2}, {"PASS", 0, 2}}},
      {"AKQ96.AQ.AQ976.Q", "6S makes; 4H on a 5-2 fit",
       {{"6S W", 5, 10}, {"4H E", 0, 3}}},
      {"K954.AKQ2.QJ6.J7", "passing a 16-count", {{"PASS", 0, 2}, {"2H W", 5, 10}}},
      {"A42.A86.KJ96.Q97", "passing a 14-count; 3H on a 3-3 fit",
       {{"PASS", 0, 2}, {"3H W", 0, 1}, {"1N W", 10, 10}}},
      {"J3.AT982.KJ872.8", "4S on a 5-2 fit beside 5D",
       {{"5D W", 10, 10}, {"4S E", 0, 8}}},
      {"A83.AQT5432.QJ.K", "7H makes on a third of the layouts",
       {{"6H E", 9, 10}, {"7H E", 0, 2}, {"7H W", 0, 2}}},
      {"Q53.QJT62.K52.63", "3H by East loses nothing", {{"3H E", 8, 10}}},
      {"QT63.K8.K72.J943", "par 3NT by West", {{"3N W", 8, 10}}},
      {"A84.A8432.Q2.KQ8", "a quantitative auction",
       {{"4N W", 8, 10}, {"5N W", 8, 10}, {"6N W", 5, 10}}},
      {"KJ.JT8.KT74.AK94", "6C on the 4-4 fit", {{"6C W", 8, 10}, {"5C W", 5, 10}}},
      {"A4.AQ.A732.A8632", "3NT and par 6C",
       {{"3N W", 8, 10}, {"6C W", 3, 10}}},
  };
  for (const auto& d : kDeals) {
    const ReviewedDeal r = Load(d.west);
    SCOPED_TRACE(std::string(d.west) + ": " + d.dispute + "; top " + r.awards.best + ", " +
                 FormatAwardRecord(r.table));
    // The top is a contract East-West reach with their own calls.
    EXPECT_TRUE(r.awards.best[3] == 'W' || r.awards.best[3] == 'E');
    EXPECT_EQ(LookupAward(r.awards.best, r.table), 10);
    for (const Expect& e : d.awards) {
      const int award = LookupAward(e.contract, r.table);
      EXPECT_GE(award, e.low) << e.contract;
      EXPECT_LE(award, e.high) << e.contract;
    }
  }
}

TEST(TeacherReview, ANaturalBidOfTheOpenersSuitIsUnsound) {
  // West opens 1S; North's 2S, marked weak, would be a cue-bid.
  const ReviewedDeal r = Load("KJ9875.AKJ.82.J3");
  ASSERT_EQ(r.call, "N2SW");
  EXPECT_FALSE(SoundScriptedCall(r.deal, r.call));
  // Vulnerable, a jack-high suit and a 6-5: no weak two.
  const ReviewedDeal weak = Load("JT62.J6.AT852.A5");
  EXPECT_FALSE(SoundScriptedCall(weak.deal, weak.call));
  // North deals and opens 1D on 14 HCP: nothing wrong with it.
  const ReviewedDeal opening = Load("QT63.K8.K72.J943");
  EXPECT_TRUE(SoundScriptedCall(opening.deal, opening.call));
}

}  // namespace
}  // namespace korvale::libtool
