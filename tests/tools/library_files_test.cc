/*
 * Checks the library files built from deals, first as rendered text and then as files in a
 * directory. RenderLibrary turns deals into fixed-width DEALREC and AWARDS records, COMMENT text
 * and a PBN file. WriteLibrary puts them on disk, and CheckLibrary or RunCheck reads them back
 * into counts and fault messages. The LibraryDir fixture gives each test an empty directory of its
 * own. The damage test overwrites a few bytes of one file and restores both files before the next
 * case, so each case reports only the fault it planted.
 */
#include "library_builder/library_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "library_builder/commands.h"
#include "library_builder/expert_files.h"
#include "library_builder/library_check.h"
#include "library_builder/pbn_writer.h"
#include "table/award_lookup.h"
#include "test_deals.h"

namespace korvale::libtool {
namespace {

namespace fs = std::filesystem;

// Builds the deal from kSampleDeal with West dealing and East-West vulnerable, as the DEALREC test
// below reads it. Both trick arrays are equal, so the lie is the same whichever side the arrays
// stand for. CompleteDeal runs only after the scripted call and tricks are set.
LibraryDeal SampleLibraryDeal(const char* scripted = "N1SW") {
  LibraryDeal d;
  d.deal = DealFromPbn(kSampleDeal, 'W', 'E');
  d.scripted_call = scripted;
  d.dd = Tricks({9, 10, 9, 9, 9}, {9, 10, 9, 9, 9});
  CompleteDeal(d);
  return d;
}

// Binary mode keeps CR LF and every byte as stored, so the offsets in the damage table count the
// rendered records exactly.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class LibraryDir : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random seed and the test name keep directories apart between tests and repeated runs.
    // remove_all first clears anything a crashed run left behind.
    dir_ = fs::temp_directory_path() /
           ("korvale-tools-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST(LibraryFiles, DealAndAwardRecordsByteForByte) {
  const LibraryDeal d = SampleLibraryDeal();
  const LibraryFiles files = RenderLibrary({d}, "test");
  // East-West vulnerable, West deals, North's scripted weak 1S; West's
  // spades 873, hearts Q7 ... then East's.
  EXPECT_EQ(files.dealrec, "EWN1SW873XQ7XAQ32XAKJ8XAK6XAK94XK76XQ65");
  // Sixty bytes is ten 6-byte entries in one deal's award record.
  ASSERT_EQ(files.awards.size(), 60u);
  // Three no trump (9 tricks, 600) is the top and comes first: four hearts
  // would make 10 tricks on a six-card fit, which no sound pair plays.
  EXPECT_EQ(files.awards.substr(0, 6), "3NT 10");
  EXPECT_EQ(LookupAward("3N E", ParseAwardRecord(files.awards)), 10);
  EXPECT_EQ(LookupAward("4H E", ParseAwardRecord(files.awards)), 0);
  // Each entry is blank, has a one-digit point field ("3NTW 9" has a space at index 4), or gives
  // exactly "10" ("3NT 10"), so no entry carries more than ten points.
  for (int k = 0; k < 10; ++k) {
    const std::string entry = files.awards.substr(k * 6, 6);
    EXPECT_TRUE(entry == "      " || entry[4] == ' ' || entry.substr(4) == "10") << entry;
  }
  // Twelve comment records of 165 bytes, one per band of the misc data.
  EXPECT_EQ(files.comment.size(), 12u * 165u);
}

TEST(LibraryFiles, MiscDataLinesAndBands) {
  // Eight scores fall into twelve bands, and each percent is the count over 8. 95 and 91 go ABOVE
  // 90 (2, 25.0), and 90 itself goes to 86-90 with 86. 85 gives 81-85 (1, 12.5), 41 gives 41-45,
  // and 40 and 12 give 40 OR LESS.
  const std::string text = MiscDataText({95, 91, 90, 86, 85, 41, 40, 12});
  EXPECT_EQ(text,
            "\"ABOVE 90\",2,\"25.0\"\r\n"
            "\"86-90\",2,\"25.0\"\r\n"
            "\"81-85\",1,\"12.5\"\r\n"
            "\"76-80\",0,\"0.0\"\r\n"
            "\"71-75\",0,\"0.0\"\r\n"
            "\"66-70\",0,\"0.0\"\r\n"
            "\"61-65\",0,\"0.0\"\r\n"
            "\"56-60\",0,\"0.0\"\r\n"
            "\"51-55\",0,\"0.0\"\r\n"
            "\"46-50\",0,\"0.0\"\r\n"
            "\"41-45\",1,\"12.5\"\r\n"
            "\"40 OR LESS\",2,\"25.0\"\r\n");
}

TEST(LibraryFiles, CommentsBreakBetweenWordsAtScreenRows) {
  const std::string records = CommentRecords();
  ASSERT_EQ(records.size(), 12u * 165u);
  for (int band = 1; band <= 12; ++band) {
    // Record n starts at (n - 1) * 165; bands are numbered from 1.
    const std::string record = records.substr((band - 1) * 165, 165);
    // The rows of 80, 80 and 5 columns, each trimmed, give the words back.
    std::string joined;
    for (auto [from, size] : {std::pair{0, 80}, std::pair{80, 80}, std::pair{160, 5}}) {
      std::string row = record.substr(from, size);
      // On an all-blank row find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole
      // row is erased and skipped below.
      row.erase(row.find_last_not_of(' ') + 1);
      if (row.empty()) continue;
      if (!joined.empty()) joined += ' ';
      joined += row;
    }
    // Joining the trimmed rows with single spaces gives back the comment only if every break falls
    // on a space that the wrap consumed.
    EXPECT_EQ(joined, BandComment(band)) << band;
  }
  // A 200-character word fits no 80-column row, so wrapping yields nothing.
  EXPECT_EQ(WrapComment(std::string(200, 'x')), "");
}

TEST(LibraryFiles, AwardsTagRoundTrip) {
  AwardTable table;
  table.fill("      ");
  table[0] = "4S  10";
  table[1] = "3NTW 9";
  AwardTable back;
  ASSERT_TRUE(ParseAwardsTagValue(AwardsTagValue(table), back));
  EXPECT_EQ(back, table);
  // A bare entry is not a valid tag value, and parsing reports false.
  EXPECT_FALSE(ParseAwardsTagValue("4S  10", back));
}

TEST_F(LibraryDir, WrittenLibraryPassesCheck) {
  std::vector<LibraryDeal> deals;
  // Odd deals have no scripted call, so five of the ten are scripted.
  for (int i = 0; i < 10; ++i) deals.push_back(SampleLibraryDeal(i % 2 ? "    " : "N1SW"));
  WriteLibrary(dir_, RenderLibrary(deals, "test"));
  const CheckReport report = CheckLibrary(dir_);
  // gtest evaluates the streamed message only on failure, so front() is reached only when faults
  // is non-empty.
  EXPECT_TRUE(report.faults.empty()) << report.faults.front();
  EXPECT_EQ(report.deals, 10);
  EXPECT_EQ(report.scripted, 5);
  EXPECT_EQ(report.reference_sets, 1);
  // East-West end above North's 1S on five deals: 62 contracts there, 70
  // on the others, with the pass-out or North's 1S undoubled and doubled.
  EXPECT_EQ(report.all, 5 * (62 + 2) + 5 * (70 + 1));
  EXPECT_GT(report.plausible, 0);
  // Integer cross-multiplication asks for at least 95% close without dividing by a possible zero.
  EXPECT_GE(report.plausible_close * 100, report.plausible * 95);
  EXPECT_EQ(report.unreachable_entries, 0);
  EXPECT_EQ(report.unsound_calls.deals, 5);
  EXPECT_EQ(report.plain_zero.deals, 10);
  // No file of the library is left behind with a .new suffix once writing is done.
  for (const char* name : kLibraryFileNames) {
    EXPECT_FALSE(fs::exists(dir_ / (std::string(name) + ".new"))) << name;
  }
}

TEST_F(LibraryDir, ReferenceAuctionShipsAndCheckScoresIt) {
  LibraryDeal d;
  d.deal = DealFromPbn(kSampleDeal, 'W', 'E');
  d.dd = Tricks({9, 10, 9, 9, 9}, {9, 10, 9, 9, 9});
  d.reference.calls = {{'W', "1D", "12-14 HCP, four diamonds"}, {'N', "Pass", ""},
                       {'E', "2NT", "game forcing, balanced"}, {'S', "Pass", ""},
                       {'W', "3N", "minimum, no major"}, {'N', "Pass", ""},
                       {'E', "Pass", ""}, {'S', "Pass", ""}};
  d.reference.contracts = {"3N W", "5D W"};
  CompleteDeal(d);
  const LibraryFiles files = RenderLibrary({d}, "test");
  // Reference calls with an explanation are numbered =1=, =2=, =3= in the auction text. The Note
  // tags carry the same numbers.
  for (const char* text : {"[Declarer \"W\"]\r\n[Contract \"3NT\"]\r\n",
                           "[Auction \"W\"]\r\n1D =1= Pass 2NT =2= Pass\r\n"
                           "3NT =3= Pass Pass Pass\r\n[Note \"1:12-14 HCP, four diamonds\"]",
                           "[Note \"3:minimum, no major\"]\r\n",
                           "[KorvaleEntryResults \"1\"]\r\n3NT 10 3N W 0.00 100 600\r\n"}) {
    EXPECT_NE(files.pbn.find(text), std::string::npos) << text << "\n" << files.pbn;
  }
  WriteLibrary(dir_, files);
  CheckReport report = CheckLibrary(dir_);
  EXPECT_TRUE(report.faults.empty()) << report.faults.front();
  EXPECT_EQ(report.reference_high.deals, 1);
  EXPECT_EQ(report.reference_high.hits, 1);
  // A system file named but missing stops check before it reads anything.
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunCheck(dir_.string(), (dir_ / "no-system.txt").string()), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("no-system.txt"), std::string::npos);
  // An award that the rule does not give is a fault.
  std::string pbn = files.pbn;
  // From the match, 2 bytes of CR LF, "3N W", a space, "0.00" and a space put the points "10" at
  // offset 12. They are replaced by " 9".
  const std::size_t line = pbn.find("\r\n3N W 0.00 10 ");
  ASSERT_NE(line, std::string::npos);
  pbn.replace(line + 12, 2, " 9");
  // Only LIBRARY.PBN is rewritten; the other files still hold the rendered library.
  std::ofstream(dir_ / "LIBRARY.PBN", std::ios::binary) << pbn;
  report = CheckLibrary(dir_);
  ASSERT_FALSE(report.faults.empty());
  EXPECT_EQ(report.faults.front(), "LIBRARY.PBN board 1: 3N W is awarded 9, the rule gives 10");
}

TEST_F(LibraryDir, TeachersFiguresComeFromTheLieAndTheLookup) {
  // 27 HCP and nine spades; on the lie 3NT and 4S make ten tricks, the
  // grand slam fails. The award table is made by hand, as a faulty build
  // might make it: whatever rule set the awards, the figures read the lookup.
  LibraryDeal d;
  d.deal = DealFromPbn(kSpadeFit, 'W', 'N');
  d.dd = Tricks({10, 8, 7, 6, 10}, {10, 8, 7, 6, 10});
  CompleteDeal(d);
  const struct {
    std::array<const char*, 4> entries;
    long games_low, pass_high, grand_high, plain_zero;
  } kTables[] = {
      {{"4S  10", "PASS08", "7S  09", "      "}, 1, 1, 1, 0},
      {{"3NT 10", "4S  09", "PASS02", "SLAM00"}, 0, 0, 0, 0},
      {{"3NT 10", "      ", "      ", "      "}, 0, 0, 0, 1},
  };
  // Each row sets the first four award entries by hand, leaves the other six blank, and gives the
  // counts the check must report. The deal and its lie stay the same throughout.
  for (const auto& t : kTables) {
    d.entries.table.fill("      ");
    std::copy(t.entries.begin(), t.entries.end(), d.entries.table.begin());
    WriteLibrary(dir_, RenderLibrary({d}, "test"));
    const CheckReport r = CheckLibrary(dir_);
    // Failures are labelled with the row's first two entries.
    SCOPED_TRACE(t.entries[0] + std::string(",") + t.entries[1]);
    EXPECT_EQ(r.games_low.deals, 1);
    EXPECT_EQ(r.games_low.hits, t.games_low);
    EXPECT_EQ(r.pass_out_high.deals, 1);
    EXPECT_EQ(r.pass_out_high.hits, t.pass_high);
    EXPECT_EQ(r.grand_failing.hits, t.grand_high);
    EXPECT_EQ(r.plain_zero.hits, t.plain_zero);
    EXPECT_EQ(r.slams_low.deals, 0);  // 27 HCP: no slam values
    EXPECT_EQ(r.doubled_ns_top.hits, 0);
  }
}

TEST_F(LibraryDir, CheckNamesTheDamagedRecord) {
  // Three copies of the same deal, so record n of DEALREC starts at (n - 1) * 39 and record n of
  // AWARDS at (n - 1) * 60.
  std::vector<LibraryDeal> deals(3, SampleLibraryDeal());
  WriteLibrary(dir_, RenderLibrary(deals, "test"));
  const std::string dealrec = Slurp(dir_ / "DEALREC");
  const std::string awards = Slurp(dir_ / "AWARDS");
  const std::string entry = awards.substr(0, 6);
  struct Damage {
    const char* file;
    std::size_t offset;
    std::string bytes;
    std::string fault;
  } damages[] = {
      {"DEALREC", 39 + 1, "Q", "DEALREC record 2: dealer code 'Q' is not N, S, W or E"},
      {"DEALREC", 78 + 7, "8",
       "DEALREC record 3: West's spades \"883\" are not in order from the ace down"},
      {"DEALREC", 6, "X",
       "DEALREC record 1: card field \"X73XQ7XAQ32XAKJ8XAK6XAK94XK76XQ65\" has 8 "
       "separators, 7 needed"},
      {"DEALREC", 6, "A",
       "DEALREC record 1: the A of spades is held twice"},
      {"AWARDS", 60 + 4, "1x",
       "AWARDS record 2: entry 1 \"" + entry.substr(0, 4) + "1x\": the points are not a number"},
      {"AWARDS", 0, "ZZ",
       "AWARDS record 1: entry 1 \"ZZ" + entry.substr(2) + "\" is neither a contract nor a category"},
  };
  for (const Damage& d : damages) {
    std::string damaged = std::string(d.file) == "DEALREC" ? dealrec : awards;
    damaged.replace(d.offset, d.bytes.size(), d.bytes);
    std::ofstream(dir_ / d.file, std::ios::binary) << damaged;
    const CheckReport report = CheckLibrary(dir_);
    ASSERT_FALSE(report.faults.empty()) << d.fault;
    EXPECT_EQ(report.faults.front(), d.fault);
    // Both files are restored after each case, so the next case starts from an intact library.
    std::ofstream(dir_ / "DEALREC", std::ios::binary) << dealrec;
    std::ofstream(dir_ / "AWARDS", std::ios::binary) << awards;
  }
  testing::internal::CaptureStdout();
  EXPECT_EQ(RunCheck(dir_.string()), 0);
  // Forty bytes is one 39-byte record and one byte over.
  std::ofstream(dir_ / "DEALREC", std::ios::binary) << dealrec.substr(0, 40);
  EXPECT_EQ(RunCheck(dir_.string()), 1);
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_NE(printed.find("DEALREC: length 40 is not a whole number of 39-byte records"),
            std::string::npos)
      << printed;
  std::ofstream(dir_ / "DEALREC", std::ios::binary) << dealrec;
  // A cut file and a missing one.
  std::ofstream(dir_ / "AWARDS", std::ios::binary) << awards.substr(0, 150);
  EXPECT_EQ(CheckLibrary(dir_).faults.front(),
            "AWARDS: length 150 is not a whole number of 60-byte records");
  fs::remove(dir_ / "COMMENT");
  EXPECT_EQ(CheckLibrary(dir_).faults.front(), "COMMENT: missing or unreadable");
}

}  // namespace
}  // namespace korvale::libtool
