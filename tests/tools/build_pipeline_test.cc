// The whole pipeline with the double-dummy solver, on very few deals.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "library_builder/analysis.h"
#include "library_builder/commands.h"
#include "library_builder/dd_solver.h"
#include "library_builder/deal_generator.h"
#include "library_builder/library_check.h"
#include "library_builder/library_files.h"
#include "library_builder/solved_store.h"
#include "test_deals.h"

namespace korvale::libtool {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode, so bytes and line ends come back unchanged for exact
// comparison.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every scratch file sits in the system temp directory under a shared prefix; each test removes
// its own before and after use.
fs::path TempPath(const std::string& name) {
  return fs::temp_directory_path() / ("korvale-pipeline-test-" + name);
}

TEST(LibraryGenerate, SameSeedSameDealsOnEveryMachine) {
  // The shuffle is the builder's own: these deals are pinned.
  const std::vector<FullDeal> deals = GenerateDeals(2, 1);
  EXPECT_EQ(PbnDealText(deals[0]), kSeed1Deal1);
  EXPECT_EQ(deals[0].dealer, 'N');
  EXPECT_EQ(deals[1].dealer, 'E');
  EXPECT_EQ(deals[1].vulnerability, 'S');
  // Generation is deterministic for a seed: the same call gives equal deals, and seed 2 gives
  // different ones.
  EXPECT_EQ(GenerateDeals(2, 1), deals);
  EXPECT_NE(GenerateDeals(2, 2), deals);
}

TEST(LibraryGenerate, SmallLibraryIsReproducibleByteForByte) {
  // Analysis solves deals, so the solver is set up before the first build.
  InitSolver();
  auto build = [] {
    AnalyseOptions options;
    options.layouts = 3;  // the build's layouts are many; three show the pipeline
    const std::vector<LibraryDeal> library = AnalyseDeals(GenerateDeals(3, 5), options);
    return RenderLibrary(library, "test");
  };
  const LibraryFiles first = build();
  const LibraryFiles second = build();
  EXPECT_EQ(first.dealrec, second.dealrec);
  EXPECT_EQ(first.awards, second.awards);
  EXPECT_EQ(first.pbn, second.pbn);
  // Each deal takes 39 bytes in DEALREC and 60 in the awards file, so three deals give 117 and
  // 180.
  EXPECT_EQ(first.dealrec.size(), 3u * 39u);
  EXPECT_EQ(first.awards.size(), 3u * 60u);
}

// Splits a file into lines without their newlines; a last line with no newline is still kept.
std::vector<std::string> Lines(const fs::path& path) {
  std::istringstream in(Slurp(path));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The tables are whatever follows the last '|'; a line with none yields the whole line, since npos
// + 1 wraps to 0.
std::string TablesOf(const std::string& line) { return line.substr(line.rfind('|') + 1); }

TEST(SolvedStore, ServesFewerLayoutsAndSolvesOnlyTheLayoutsItLacks) {
  InitSolver();
  const std::vector<FullDeal> deals = GenerateDeals(2, 5);
  const fs::path path = TempPath("solved.txt");
  // The store starts absent, so the first build must solve every layout and write one line per
  // deal, two in all.
  fs::remove(path);
  auto build = [&](int layouts, const fs::path& store) {
    AnalyseOptions options;
    options.layouts = layouts;
    options.solved_path = store.string();
    return RenderLibrary(AnalyseDeals(deals, options), "test");
  };
  const LibraryFiles four = build(4, path);
  ASSERT_EQ(Lines(path).size(), 2u);

  // Six layouts from a store of four: the same library as solving all six.
  const LibraryFiles six = build(6, path);
  const LibraryFiles fresh = build(6, "");
  EXPECT_EQ(six.awards, fresh.awards);
  EXPECT_EQ(six.pbn, fresh.pbn);
  // Four from a store of six: the first four, nothing solved or added.
  EXPECT_EQ(build(4, path).awards, four.awards);
  const std::vector<std::string> lines = Lines(path);
  // Four lines: the two four-layout lines of the first build, then two six-layout lines added when
  // six were asked for; the second four-layout build added none.
  ASSERT_EQ(lines.size(), 4u);
  for (int d = 0; d < 2; ++d) {
    // Each stored table is 20 characters, so four layouts take 80 and six 120.
    EXPECT_EQ(TablesOf(lines[d]).size(), 4u * 20u);
    EXPECT_EQ(TablesOf(lines[d + 2]).size(), 6u * 20u);
  }

  // The stored layouts are taken as they are, not solved again: a store
  // whose second layout was altered passes the alteration on.
  std::string altered = lines[0];
  // Twenty characters past the '|' is the first character of the second table.
  const std::size_t digit = altered.rfind('|') + 1 + 20;
  altered[digit] = altered[digit] == '0' ? '1' : '0';
  // The store is rewritten as that one altered line, so the other deal has no stored layouts left.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << altered << "\n";
  build(6, path);
  const std::vector<std::string> grown = Lines(path);
  ASSERT_EQ(grown.size(), 3u);  // the other deal was not stored: solved whole
  // The first four tables of the line added for the first deal are the stored ones, alteration
  // included.
  EXPECT_EQ(TablesOf(grown[1]).substr(0, 4 * 20), TablesOf(altered));
  fs::remove(path);
}

// The tables are built by hand, so nothing is solved and no solver set-up is needed.
TEST(SolvedStore, ALineCutOffByAKilledBuildSpoilsNoOther) {
  const fs::path path = TempPath("cut-solved.txt");
  const FullDeal first = DealFromPbn(kSampleDeal), second = DealFromPbn(kSpadeFit);
  const std::vector<DdTable> tables = {Tricks({9, 8, 7, 6, 10}, {9, 8, 7, 6, 10}),
                                       Tricks({4, 5, 6, 7, 8}, {4, 5, 6, 7, 3})};
  fs::remove(path);
  SolvedStore(path).Add(first, "    ", 0x1F, tables);
  const std::string whole = Slurp(path);
  // Cuts the last seven bytes, as a build killed while writing would, leaving the first deal's
  // line without its end.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() - 7);
  // A line added after the cut one must still come back whole.
  SolvedStore(path).Add(second, "    ", 0x1F, tables);
  const SolvedStore store(path);
  const auto found = store.Find(second, "    ", 0x1F, 2);
  EXPECT_EQ(std::vector<DdTable>(found.begin(), found.end()), tables);
  // The cut line keeps its whole tables, the first layouts of its deal.
  const auto cut = store.Find(first, "    ", 0x1F, 2);
  EXPECT_EQ(std::vector<DdTable>(cut.begin(), cut.end()),
            std::vector<DdTable>(tables.begin(), tables.begin() + 1));
  fs::remove(path);
}

TEST(DdSolver, TricksOfAKnownDeal) {
  InitSolver();
  // Each hand holds one whole suit: with it as trumps its owner takes all
  // thirteen tricks.
  FullDeal deal;
  // Seat s gets only suit s, so seat and strain share an index and the check below holds whichever
  // index of tricks is the strain.
  for (int seat = 0; seat < 4; ++seat) deal.hands[seat][seat] = 0x7FFC;
  const std::vector<DdTable> tables = SolveBatch(std::span<const FullDeal>(&deal, 1));
  ASSERT_EQ(tables.size(), 1u);
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(tables[0].tricks[seat][seat], 13) << seat;  // own suit trumps
  }
}

// Each test imports PBN text from a temp file into a temp output directory; SetUp clears anything
// an earlier run left there.
class LibraryImport : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = TempPath("import-out");
    pbn_ = TempPath("import.pbn");
    fs::remove_all(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    fs::remove(pbn_);
  }
  // Writes text as the only input and runs the import with three layouts and progress output off,
  // returning its exit status.
  int Run(const std::string& text) {
    std::ofstream(pbn_, std::ios::binary) << text;
    CommandOptions options;
    options.out = dir_.string();
    options.inputs = {pbn_.string()};
    options.quiet = true;
    options.layouts = 3;
    return RunImport(options);
  }
  fs::path dir_, pbn_;
};

// Two boards in PBN deal order N, E, S, W; board 2 gives East a spade void.
const char* kTwoDeals =
    "[Board \"1\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n"
    "[Deal \"N:2.T98.K752.KJT84 5.J7642.986.9763 AQ8.AQ5.QJT.AQ52 KJT97643.K3.A43.\"]\n\n"
    "[Board \"2\"]\n[Dealer \"E\"]\n[Vulnerable \"NS\"]\n"
    "[Deal \"N:Q7432.Q63.983.J4 .J92.QT6.A986532 KJT95.K854.K5.KT A86.AT7.AJ742.Q7\"]\n";

TEST_F(LibraryImport, GoodFileBuildsACheckedLibrary) {
  ASSERT_EQ(Run(kTwoDeals), 0);
  const CheckReport report = CheckLibrary(dir_);
  EXPECT_TRUE(report.faults.empty()) << report.faults.front();
  EXPECT_EQ(report.deals, 2);
  // West's cards of board 1 and its codes.
  EXPECT_EQ(Slurp(dir_ / "DEALREC").substr(0, 39),
            "NN" + Slurp(dir_ / "DEALREC").substr(2, 4) +
                "KJT97643XK3XA43XX5XJ7642X986X9763");
}

TEST_F(LibraryImport, StandardInputGivesTheSameLibrary) {
  ASSERT_EQ(Run(kTwoDeals), 0);
  const std::string from_file = Slurp(dir_ / "DEALREC");
  std::istringstream input(kTwoDeals);
  // Standard input reads the same text for the "-" input and is put back before the status is
  // asserted, so a failed assertion cannot leave std::cin on a destroyed stream.
  std::streambuf* saved = std::cin.rdbuf(input.rdbuf());
  CommandOptions options;
  options.out = dir_.string();
  options.inputs = {"-"};
  options.quiet = true;
  options.layouts = 3;
  const int status = RunImport(options);
  std::cin.rdbuf(saved);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(Slurp(dir_ / "DEALREC"), from_file);
}

TEST_F(LibraryImport, BrokenFileLeavesTheLibraryAlone) {
  ASSERT_EQ(Run(kTwoDeals), 0);
  const std::string before = Slurp(dir_ / "DEALREC");
  const std::string broken = std::string(kTwoDeals) +
                             "\n[Deal \"N:2.T98.K752.KJT84 5.J7642.986.9763 "
                             "AQ8.AQ5.QJT.AQ52 KJT97643.K3.A43.2\"]\n";
  testing::internal::CaptureStderr();
  EXPECT_EQ(Run(broken), 1);
  const std::string message = testing::internal::GetCapturedStderr();
  // The message names the file and the line of the faulty deal.
  EXPECT_NE(message.find(pbn_.string() + ":11: the card C2 appears twice"),
            std::string::npos)
      << message;
  EXPECT_EQ(Slurp(dir_ / "DEALREC"), before);
  // No temporary .new file may be left in the directory after the refused import.
  for (const fs::directory_entry& entry : fs::directory_iterator(dir_)) {
    EXPECT_NE(entry.path().extension(), ".new") << entry.path();
  }
}

}  // namespace
}  // namespace korvale::libtool
