// The award rule on textbook deals whose answers any panel would give,
// with the double-dummy solver and the library's own number of layouts.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "library_builder/analysis.h"
#include "library_builder/dd_solver.h"
#include "library_builder/pbn_reader.h"
#include "table/award_lookup.h"

namespace korvale::libtool {
namespace {

std::vector<LibraryDeal> TextbookLibrary() {
  std::ifstream in(KORVALE_TEXTBOOK_DEALS, std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(in), {});
  std::vector<PbnGame> games;
  EXPECT_FALSE(ReadPbnGames(text, games));
  std::vector<FullDeal> deals;
  for (const PbnGame& game : games) {
    std::optional<PbnFault> fault;
    if (auto deal = GameDeal(game, static_cast<int>(deals.size()) + 1, fault)) {
      deals.push_back(*deal);
    }
  }
  EXPECT_EQ(deals.size(), 5u);
  InitSolver();
  AnalyseOptions options;
  options.layouts = 20;
  return AnalyseDeals(deals, options);
}

int Award(const LibraryDeal& d, const std::string& contract) {
  return LookupAward(contract, d.entries.table);
}

TEST(TextbookDeals, KnownAnswers) {
  const std::vector<LibraryDeal> library = TextbookLibrary();
  ASSERT_EQ(library.size(), 5u);

  const LibraryDeal& game = library[0];
  EXPECT_EQ(game.scripted_call, "    ");
  EXPECT_EQ(game.awards.result_class, ResultClass::kGame);
  EXPECT_GE(Award(game, "4S W"), 7);
  EXPECT_GE(Award(game, "4S E"), 7);
  EXPECT_EQ(Award(game, "6S W"), 0);

  const LibraryDeal& slam = library[1];
  EXPECT_EQ(slam.awards.result_class, ResultClass::kSlam);
  EXPECT_EQ(slam.awards.best[0], '6');
  for (const char* underbid : {"4S W", "4S E"}) {
    EXPECT_GE(Award(slam, underbid), 2) << underbid;
    EXPECT_LE(Award(slam, underbid), 6) << underbid;
  }

  const LibraryDeal& part = library[2];
  EXPECT_EQ(part.awards.result_class, ResultClass::kPartScore);
  for (const ScoredContract& c : part.awards.contracts) {
    if (c.text[0] == '6' || c.text[0] == '7') EXPECT_EQ(Award(part, c.text), 0) << c.text;
  }

  const LibraryDeal& notrump = library[3];
  EXPECT_EQ(notrump.awards.best.substr(0, 2), "3N");
  EXPECT_EQ(Award(notrump, "3N W"), 10);

  const LibraryDeal& preempt = library[4];
  EXPECT_EQ(preempt.scripted_call, "N3HW");
  for (const ScoredContract& c : preempt.awards.contracts) {
    if (!c.east_west) continue;
    EXPECT_TRUE(c.text[0] > '3' || (c.text[0] == '3' && (c.text[1] == 'S' || c.text[1] == 'N')))
        << c.text << " is below North's 3H";
  }

  for (const LibraryDeal& d : library) {
    // Entry 1 names the best contract, worth 10.
    EXPECT_EQ(EntryPass(d.awards.best, d.entries.table[0]), AwardPass::kExact)
        << d.awards.best << " " << d.entries.table[0];
    EXPECT_EQ(AwardPoints(d.entries.table[0]), 10);
  }
}

}  // namespace
}  // namespace korvale::libtool
