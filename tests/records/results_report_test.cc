#include "records/results_report.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include <gtest/gtest.h>

#include "frame/main_menu.h"
#include "frame/startup.h"
#include "library/saved_position.h"
#include "platform/fakes/faulty_disk.h"
#include "records/report_performance.h"
#include "support/harness.h"

namespace korvale {
namespace {

using testing::Harness;
using testing::Trimmed;

// A screen row or printed line as the layout places its pieces: blanks up
// to each piece's column.
std::string Cols(std::initializer_list<std::pair<int, std::string>> pieces) {
  std::string row;
  for (const auto& [column, text] : pieces) {
    row.resize(static_cast<size_t>(column - 1), ' ');
    row += text;
  }
  return row;
}

std::string Int16(int value) {
  const auto bits = static_cast<uint16_t>(static_cast<int16_t>(value));
  return {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
}

// Option I run on a library of `deals` deals whose disk holds game files
// written here record by record.
class ResultsReportTest : public ::testing::Test {
 protected:
  explicit ResultsReportTest(int deals = 60)
      : deals_(deals), disk(testing::LibraryDisk(deals)) {}

  // A game file with `points` for every deal of the ranges ("4S W"), blank
  // elsewhere, registered with its starting deal.
  void Game(const std::string& name, int start,
            std::vector<std::pair<int, int>> played, int points = 6) {
    std::string bytes;
    for (int d = 1; d <= deals_; ++d) {
      bool on = false;
      for (auto [first, last] : played) on = on || (d >= first && d <= last);
      bytes += on ? "4S W" + Int16(points) : std::string(6, ' ');
    }
    disk->SetFile(name + ".FIL", bytes + " END  ");
    std::string name_field = name + ".FIL";
    name_field.resize(20, ' ');
    register_ += name_field + Int16(start) + "  ";
    disk->SetFile("STARTDL", register_);
  }

  std::unique_ptr<Harness> Session(const std::string& keys) {
    auto h = std::make_unique<Harness>(std::make_unique<FaultyDisk>(*disk));
    h->keyboard.TypeText(keys);
    h->Run(kStartProgram);
    return h;
  }

  int deals_;
  std::unique_ptr<MemoryDisk> disk;
  std::string register_;
};

TEST_F(ResultsReportTest, FileSelectionPrintQuestionAndReportMenu) {
  Game("GAME1", 1, {{1, 20}});
  Game("GAME2", 1, {{1, 20}});
  // A name without a game file is refused and creates nothing.
  auto h = Session("iNOPE\r");
  EXPECT_EQ(h->Text(1, 28, 28), " SUMMARY OF BIDDING RESULTS ");
  EXPECT_EQ(h->Bg(1, 30), 7);
  EXPECT_EQ(Trimmed(h->Row(3)), "GAMES CURRENTLY ON FILE ARE:");
  EXPECT_EQ(Trimmed(h->Row(14)), "FILE NOPE.FIL DOES NOT CONTAIN ANY RECORDS");
  EXPECT_EQ(Trimmed(h->Row(9)),
            "TYPE NAME OF FILE(s) TO BE SUMMARIZED:  ________.FIL");
  EXPECT_EQ(h->Fg(9, 1), 14);
  EXPECT_FALSE(disk->HasFile("NOPE.FIL"));

  h = Session("iGAME1\r\rn");
  EXPECT_EQ(Trimmed(h->Row(12)), "ANALYSIS WILL BE FOR FILE(s): GAME1");
  EXPECT_EQ(Trimmed(h->Row(14)), "DO YOU WANT TO PRINT THE SUMMARY? (Y/N)");
  EXPECT_EQ(Trimmed(h->Row(19)), "SELECT ONE OF THE FOLLOWING:");
  EXPECT_EQ(Trimmed(h->Row(21)), Cols({{15, "1.  A COMPLETE SUMMARY"}}));
  EXPECT_EQ(Trimmed(h->Row(22)), Cols({{15, "2.  TEN (10) DEAL SUMMARY"}}));
  EXPECT_EQ(Trimmed(h->Row(23)), Cols({{15, "3.  PERFORMANCE VS EXPERTS"}}));
  EXPECT_EQ(h->Fg(21, 15), 7);
  EXPECT_EQ(h->Fg(21, 19), 14);
  EXPECT_EQ(Trimmed(h->Row(25)), "STRIKE ESC TO EXIT");

  // Two files and printing: the menu still ends on row 24.
  h = Session("iGAME1\rGAME2\r\ry");
  EXPECT_EQ(Trimmed(h->Row(12)), "ANALYSIS WILL BE FOR FILE(s): GAME1 + GAME2");
  EXPECT_EQ(h->Text(15, 1, 74),
            "DO YOU WANT TO PRINT THE SUMMARY? (Y/N)          IS THE PRINTER "
            "TURNED ON?");
  EXPECT_EQ(Trimmed(h->Row(20)), "SELECT ONE OF THE FOLLOWING:");
  EXPECT_EQ(Trimmed(h->Row(24)), Cols({{15, "3.  PERFORMANCE VS EXPERTS"}}));
  EXPECT_TRUE(h->st().report.PrintingOn);

  // Escape at the report menu, or an empty first name, is the menu again.
  for (const char* keys : {"iGAME1\r\rn\x1b", "i\r"}) {
    h = Session(keys);
    EXPECT_EQ(h->Text(3, 22, 16), " GAME SELECTION:") << keys;
  }
}

TEST_F(ResultsReportTest, CompleteSummaryScrollsFromTheNineteenthLine) {
  Game("GAME1", 1, {{1, 30}}, 7);
  auto h = Session("iGAME1\r\rn1");
  EXPECT_EQ(h->Text(1, 37, 9), " KORVALE ");
  EXPECT_EQ(Trimmed(h->Row(2)), "SUMMARY OF RESULTS FOR FILE GAME1.FIL:");
  EXPECT_EQ(h->Text(3, 1, 70),
            Cols({{36, " CONTRACT"}, {48, "10 DEAL"}, {60, "CUMULATIVE "}}));
  EXPECT_EQ(h->Text(4, 1, 70),
            Cols({{9, " DEAL #"}, {19, "FINAL CONTRACT"}, {38, "AWARD"},
                  {49, "TOTAL"}, {60, " AVERAGE   "}}));
  EXPECT_EQ(h->Bg(4, 9), 7);
  EXPECT_EQ(h->Bg(4, 17), 1);  // between the inverse pieces
  // Lines 13 to 30 on rows 5 to 22 after the scroll; row 23 blank.
  auto line = [](const std::string& deal, const std::string& set) {
    return Cols({{10, deal}, {24, "4S W"}, {39, " 7"}, {50, set},
                 {63, " 70.00"}});
  };
  EXPECT_EQ(Trimmed(h->Row(5)), line("  13", "  "));
  EXPECT_EQ(Trimmed(h->Row(12)), line("  20", "70"));
  EXPECT_EQ(Trimmed(h->Row(22)), line("  30", "70"));
  EXPECT_EQ(Trimmed(h->Row(23)), "");
  EXPECT_EQ(h->Fg(22, 12), 14);
  EXPECT_EQ(Trimmed(h->Row(25)), "STRIKE ANY KEY TO CONTINUE");

  // Report 2 lists one line per complete set.
  h = Session("iGAME1\r\rn2");
  EXPECT_EQ(h->Text(3, 1, 61),
            Cols({{17, " SET OF 10 DEALS"}, {40, "10 DEAL"}, {51, "CUMULATIVE "}}));
  EXPECT_EQ(h->Text(4, 1, 61),
            Cols({{17, " ENDING AT DEAL #"}, {41, "TOTAL"}, {51, " AVERAGE   "}}));
  EXPECT_EQ(Trimmed(h->Row(5)), Cols({{21, "  10"}, {41, " 70.0"}, {53, " 70.00"}}));
  EXPECT_EQ(Trimmed(h->Row(7)), Cols({{21, "  30"}, {41, " 70.0"}, {53, " 70.00"}}));
  EXPECT_EQ(Trimmed(h->Row(8)), "");
}

TEST_F(ResultsReportTest, PerformanceScreenOfOneFileWithItsSavedPosition) {
  Game("GAME1", 5, {{5, 30}}, 6);
  ProgramState saved;
  saved.cycle.ResizeSlots(1);
  saved.cycle.Slots[1].SlotDealNumber = 30;
  saved.cycle.NextDeal = 31;
  saved.game.RecordMistakes = true;
  saved.stats.MistakeCount = 13;
  saved.stats.BidCount = 80.5f;
  saved.stats.PointsHistogram[6] = 20;
  saved.stats.PointsHistogram[12] = 5;
  disk->SetFile("GAME1", EncodePosition(saved.game, saved.cycle, saved.stats, false));

  auto h = Session("iGAME1\r\rn3");
  EXPECT_EQ(h->Text(2, 1, 27), "ANALYSIS FOR FILE(s): GAME1");
  EXPECT_EQ(h->Fg(2, 1), 14);
  EXPECT_EQ(h->Fg(2, 23), 7);
  EXPECT_EQ(h->Text(2, 49, 19), " SALVORA MAGAZINE  ");
  EXPECT_EQ(Trimmed(h->Row(3)), Cols({{1, "POINTS"}, {49, " `PANELQUEST'"}}));
  EXPECT_EQ(h->Fg(3, 50), 14);
  EXPECT_EQ(Trimmed(h->Row(4)), Cols({{1, "SCORED     # OF"}, {34, "10-DEAL"},
                                      {48, "YOUR SCORES"}, {64, "EXPERT SCORES"}}));
  EXPECT_EQ(Trimmed(h->Row(5)),
            Cols({{1, "/DEAL     DEALS    (%)"}, {35, "RANGE"}, {46, "# OF SETS"},
                  {58, "(%)"}, {63, "# OF SETS"}, {74, "(%)"}}));
  // The position's histogram: 25 deals. Sets 11-20 and 21-30 score 60
  // (band 8); deals 5-10 form none. The fixture's experts: band i holds i
  // sets.
  EXPECT_EQ(Trimmed(h->Row(6)), Cols({{1, "  0"}, {10, "   0"}, {18, "  0.0"}}));
  EXPECT_EQ(Trimmed(h->Row(12)),
            Cols({{1, "  6"}, {10, "  20"}, {18, " 80.0"}, {34, "66 - 70"},
                  {48, "  0"}, {55, "  0.0"}, {65, "6"}, {72, "5.5"}}));
  EXPECT_EQ(Trimmed(h->Row(14)),
            Cols({{1, "  8"}, {10, "   0"}, {18, "  0.0"}, {34, "56 - 60"},
                  {48, "  2"}, {55, "100.0"}, {65, "8"}, {72, "7.5"}}));
  EXPECT_EQ(Trimmed(h->Row(19)),
            Cols({{10, "  25 Deals"}, {47, "   2 Sets"}, {63, "  78 Sets"}}));
  EXPECT_EQ(Trimmed(h->Row(20)),
            "You have recorded 13 bidding errors on 26 deals on which you made 80 Bids.");
  EXPECT_EQ(Trimmed(h->Row(21)),
            "This is equivalent to13.0 mistakes per session of bridge.");
  EXPECT_EQ(Trimmed(h->Row(22)),
            "The expert median score for a 10-Deal set after 20 years is 54.");
  EXPECT_EQ(h->Fg(22, 62), 7);
  EXPECT_EQ(Trimmed(h->Row(23)),
            "Your average score for 26 deals is 60.00 per 10 deal set.");
  EXPECT_EQ(Trimmed(h->Row(25)),
            "Strike the Space Bar to Continue - `PrtSc' for a Hardcopy.");
  EXPECT_EQ(h->Fg(25, 12), 14);
  // Only the space bar leaves.
  h->keyboard.TypeText("x\r\x1b");
  EXPECT_FALSE(h->Call([](Program& p) { ClosingPrompt(p); }));
  h->keyboard.TypeText(" ");
  EXPECT_TRUE(h->Call([](Program& p) { ClosingPrompt(p); }));
}

TEST_F(ResultsReportTest, SeveralFilesOrNoPositionUseTheDealsWalked) {
  Game("GAMEONE", 1, {{1, 10}}, 6);
  Game("LONGNAME", 1, {{1, 10}}, 8);
  Game("LONGNAM2", 1, {{1, 10}}, 8);
  ProgramState saved;
  saved.cycle.ResizeSlots(1);
  saved.cycle.Slots[1].SlotDealNumber = 30;
  saved.cycle.NextDeal = 31;
  saved.game.RecordMistakes = true;
  saved.stats.PointsHistogram[0] = 99;
  disk->SetFile("GAMEONE", EncodePosition(saved.game, saved.cycle, saved.stats, false));

  // A list longer than 27 characters pushes everything down one row; no
  // mistakes lines for several files.
  auto h = Session("iGAMEONE\rLONGNAME\rLONGNAM2\r\rn3");
  EXPECT_EQ(Trimmed(h->Row(2)),
            "ANALYSIS FOR FILE(s): GAMEONE + LONGNAME + LONGNAM2");
  EXPECT_EQ(h->Text(3, 49, 19), " SALVORA MAGAZINE  ");
  EXPECT_EQ(h->Text(13, 1, 22), Cols({{1, "  6"}, {10, "  10"}, {18, " 33.3"}}));
  EXPECT_EQ(h->Text(15, 1, 22), Cols({{1, "  8"}, {10, "  20"}, {18, " 66.7"}}));
  EXPECT_EQ(Trimmed(h->Row(20)),
            Cols({{10, "  30 Deals"}, {47, "   3 Sets"}, {63, "  78 Sets"}}));
  EXPECT_EQ(Trimmed(h->Row(21)), "");
  EXPECT_EQ(h->Text(22, 1, 22), "The expert median scor");

  // One file without a readable position: the deals walked, no mistakes
  // lines, and nothing written or moved on the disk.
  disk->SetFile("LONGNAME", "damaged");
  const size_t created = disk->created().size();
  h = Session("iLONGNAME\r\rn3");
  EXPECT_EQ(h->Text(14, 1, 22), Cols({{1, "  8"}, {10, "  10"}, {18, "100.0"}}));
  EXPECT_EQ(Trimmed(h->Row(20)), "");
  EXPECT_EQ(Trimmed(h->Row(22)),
            "Your average score for 10 deals is 80.00 per 10 deal set.");
  EXPECT_EQ(disk->created().size(), created);
  EXPECT_EQ(disk->Contents("LONGNAME"), "damaged");
  EXPECT_FALSE(disk->HasFile("LONGNAME.BAD"));
}

TEST_F(ResultsReportTest, NoRecordsAndFilesWithoutAStartingDeal) {
  Game("GAME1", 1, {{1, 5}}, 0);  // five deals of 0 points, no set
  auto h = Session("iGAME1\r\rn3");
  EXPECT_EQ(Trimmed(h->Row(10)), "FILE GAME1.FIL DOES NOT CONTAIN ANY RECORDS.");
  EXPECT_EQ(Trimmed(h->Row(25)),
            "Strike the Space Bar to Continue - `PrtSc' for a Hardcopy.");

  // GAME3 is not in the register: the walk ends there and the GAME2 after
  // it is not walked.
  Game("GAME2", 1, {{1, 10}}, 6);
  disk->SetFile("GAME3.FIL", disk->Contents("GAME2.FIL"));
  h = Session("iGAME2\rGAME3\rGAME2\r\rn3");
  EXPECT_EQ(Trimmed(h->Row(19)),
            Cols({{10, "  10 Deals"}, {47, "   1 Sets"}, {63, "  78 Sets"}}));
}

// The printer runs with 600 deals: report 2 of 56 sets crosses a page.
class ResultsReportPrinterTest : public ResultsReportTest {
 protected:
  ResultsReportPrinterTest() : ResultsReportTest(600) {}
};

TEST_F(ResultsReportPrinterTest, TenDealReportBytesAcrossAPageBreak) {
  Game("GAME1", 1, {{1, 560}}, 5);
  auto h = Session("iGAME1\r\ry2x");
  const std::string heading =
      Cols({{10, "KORVALE by VORNEX SOFTWARE"}}) + "\r\n" +
      Cols({{10, "SUMMARY OF BIDDING RESULTS FOR FILE GAME1.FIL:"}}) + "\r\n" +
      "\r\n" +
      Cols({{18, "SET OF 10 DEALS"}, {40, "10 DEAL"}, {51, "CUMULATIVE"}}) + "\r\n" +
      Cols({{18, "ENDING AT DEAL #"}, {41, "TOTAL"}, {51, " AVERAGE  "}}) + "\r\n" +
      Cols({{18, std::string(43, '=')}}) + "\r\n";
  std::string expected = "\r\n" + heading;
  for (int set = 1; set <= 56; ++set) {
    char deal[8];
    std::snprintf(deal, sizeof deal, "%4d", set * 10);
    // The page breaks before the 56th line, at the next deal counted.
    if (set == 56) expected += "\f\r\n" + heading;
    expected += Cols({{21, deal}, {41, " 50.0"}, {53, " 50.00"}}) + "\r\n";
  }
  expected += "\f";
  EXPECT_EQ(h->printer.bytes(), expected);
  EXPECT_EQ(h->printer.jobs_ended(), 1);
  EXPECT_TRUE(h->printer.fallback_path().ends_with("PRINTER.TXT"));
}

TEST_F(ResultsReportPrinterTest, APrinterFailureAsksAndYPrintsTheFileAgain) {
  Game("GAME1", 1, {{1, 100}}, 5);
  Game("GAME2", 1, {{1, 60}}, 5);
  // What GAME2 alone prints: what "Y" must print again whole.
  const std::string game2 = Session("iGAME2\r\ry1x")->printer.bytes();

  // The question comes with the game file already closed.
  auto h = Session("");
  h->keyboard.TypeText("iGAME2\r\ry1");
  h->printer.FailAtWrite(1, fault::kDeviceFault);
  h->Run(kMainMenuFull);
  EXPECT_EQ(Trimmed(h->Row(25)), "PRINTER NOT ON - DO YOU WANT TO CONTINUE? (Y/N)");
  EXPECT_EQ(disk->OpenCount("GAME2.FIL"), 0);

  // Printing goes a page at a time: GAME1 takes 3 writes (page 1, page 2,
  // the form feed); GAME2 fails at its first page; "Y" prints GAME2 from its
  // heading.
  h = Session("");
  h->keyboard.TypeText("iGAME1\rGAME2\r\ry1xyx");
  h->printer.FailAtWrite(4, fault::kDeviceFault);
  h->Run(kMainMenuFull);
  EXPECT_TRUE(h->printer.bytes().ends_with(game2));
  EXPECT_EQ(h->printer.jobs_ended(), 2);
  // Nothing counted twice: GAME1's 100 deals and GAME2's 60.
  EXPECT_EQ(Trimmed(h->Row(22)),
            "Your average score for 160 deals is 50.00 per 10 deal set.");

  // "N" switches printing off and keeps the menu.
  h = Session("");
  h->keyboard.TypeText("iGAME1\r\ry1n");
  h->printer.FailAtWrite(1, fault::kOutOfPaper);
  h->Run(kMainMenuFull);
  EXPECT_FALSE(h->st().report.PrintingOn);
  EXPECT_EQ(h->Text(3, 22, 16), " GAME SELECTION:");
  EXPECT_EQ(disk->OpenCount("GAME1.FIL"), 0);
}

}  // namespace
}  // namespace korvale
