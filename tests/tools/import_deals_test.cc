/*
 * Tests the PBN import: each test writes its text to a temporary file, reads it back through
 * ReadImportDeals and checks which boards survive and in what form. Boards keep their Event and
 * Board tags, a "#" tag value copies the previous board's, and a board with the same hands as an
 * earlier one is dropped. East-West seat handling can keep, rotate or skip boards, and a faulty
 * board fails the read unless skipping is allowed. A last test checks that LibraryPbn writes the
 * event and board back out.
 */
#include "library_builder/import_deals.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "library_builder/analysis.h"
#include "library_builder/pbn_writer.h"
#include "test_deals.h"

namespace korvale::libtool {
namespace {

namespace fs = std::filesystem;

class ImportDeals : public ::testing::Test {
 protected:
  // The file name carries the test's name, so each test has its own file.
  void SetUp() override {
    pbn_ = fs::temp_directory_path() /
           ("korvale-import-test-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
            ".pbn");
  }
  void TearDown() override { fs::remove(pbn_); }
  bool Read(const std::string& text, const ImportOptions& options,
            std::vector<ImportedDeal>& deals) {
    // Binary mode writes the text to the file byte for byte.
    std::ofstream(pbn_, std::ios::binary) << text;
    std::string origin;
    ImportOptions quiet = options;
    // Quiet is forced on whatever the caller passed, and the origin string filled by the read is
    // not checked.
    quiet.quiet = true;
    return ReadImportDeals({pbn_.string()}, quiet, deals, origin);
  }
  fs::path pbn_;
};

// East-West hold 27 HCP on board 7, North-South 32 on board 8; board 9
// repeats board 7.
const std::string kBoard7 =
    "[Event \"Club pairs\"]\n[Board \"7\"]\n[Dealer \"N\"]\n[Vulnerable \"NS\"]\n"
    "[Deal \"N:T3.J964.J75.AT84 K965.AQ2.Q843.J6 82.T75.AT62.K973 AQJ74.K83.K9.Q52\"]\n\n";
const std::string kThreeBoards =
    kBoard7 +
    "[Event \"#\"]\n[Board \"8\"]\n[Dealer \"W\"]\n[Vulnerable \"None\"]\n"
    "[Deal \"W:T2.T85.J863.QT84 Q9864.A72.KQ4.63 3.J963.T75.KJ972 AKJ75.KQ4.A92.A5\"]\n\n"
    "[Event \"#\"]\n[Board \"9\"]\n[Dealer \"N\"]\n[Vulnerable \"#\"]\n"
    "[Deal \"N:T3.J964.J75.AT84 K965.AQ2.Q843.J6 82.T75.AT62.K973 AQJ74.K83.K9.Q52\"]\n";

TEST_F(ImportDeals, KeepsEventAndBoardCopiesMarksAndDropsRepeats) {
  std::vector<ImportedDeal> deals;
  ASSERT_TRUE(Read(kThreeBoards, {}, deals));
  // Board 9 repeats board 7's hands and is dropped.
  ASSERT_EQ(deals.size(), 2u);
  EXPECT_EQ(deals[0].event, "Club pairs");
  EXPECT_EQ(deals[0].board, "7");
  EXPECT_EQ(deals[1].event, "Club pairs");  // "#": the previous board's
  EXPECT_EQ(deals[1].board, "8");
  // The source's "NS" vulnerability is held as 'S'.
  EXPECT_EQ(deals[0].deal.vulnerability, 'S');
}

TEST_F(ImportDeals, EastWestSeatsKeepRotateOrSkip) {
  std::vector<ImportedDeal> kept, turned, skipped;
  ImportOptions options;
  ASSERT_TRUE(Read(kThreeBoards, options, kept));
  options.seats = EastWestSeats::kRotate;
  ASSERT_TRUE(Read(kThreeBoards, options, turned));
  options.seats = EastWestSeats::kSkip;
  ASSERT_TRUE(Read(kThreeBoards, options, skipped));
  ASSERT_EQ(turned.size(), 2u);
  // Skipping drops board 8, where North-South hold the values, and keeps board 7.
  ASSERT_EQ(skipped.size(), 1u);
  EXPECT_EQ(skipped[0].board, "7");
  // Board 8 gave North-South the values: turned, its West hand is the
  // source's South, the dealer West becomes North.
  const FullDeal& t = turned[1].deal;
  EXPECT_EQ(t.hands[kWest], kept[1].deal.hands[kSouth]);
  EXPECT_EQ(t.hands[kNorth], kept[1].deal.hands[kWest]);
  EXPECT_EQ(t.dealer, 'N');
  EXPECT_GE(Hcp(t, kEast) + Hcp(t, kWest), 20);
  // Vulnerability follows the hands.
  FullDeal vulnerable = kept[0].deal;
  // Board 7 was vulnerable 'S'; turned, the vulnerable side becomes 'E', while 'B' stays 'B'.
  EXPECT_EQ(TurnedDeal(vulnerable).vulnerability, 'E');
  vulnerable.vulnerability = 'B';
  EXPECT_EQ(TurnedDeal(vulnerable).vulnerability, 'B');
}

TEST_F(ImportDeals, FaultyBoardRefusesOrIsSkipped) {
  const std::string text = kBoard7 + "[Board \"10\"]\n[Deal \"N:AKQ.JT9.876.5432 - - -\"]\n";
  std::vector<ImportedDeal> deals;
  // Board 10 deals only North's hand, so by default the whole read fails; with skip_bad set, only
  // board 7 is kept.
  EXPECT_FALSE(Read(text, {}, deals));
  ImportOptions options;
  options.skip_bad = true;
  deals.clear();
  ASSERT_TRUE(Read(text, options, deals));
  EXPECT_EQ(deals.size(), 1u);
}

TEST(LibraryPbn, KeepsTheSourcesEventAndBoard) {
  LibraryDeal d;
  d.deal = DealFromPbn(kSpadeFit, 'W', 'N');
  d.dd = Tricks({10, 8, 7, 6, 9}, {10, 8, 7, 6, 8});
  CompleteDeal(d);
  d.event = "Club pairs";
  d.board = "7";
  const std::string pbn = LibraryPbn({d}, "test");
  EXPECT_NE(pbn.find("[Event \"Club pairs\"]"), std::string::npos);
  EXPECT_NE(pbn.find("[Board \"7\"]"), std::string::npos);
}

}  // namespace
}  // namespace korvale::libtool
