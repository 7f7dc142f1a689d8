/*
 * Checks the library builder's command-line parsing and its random number source. ParseCommandLine
 * fills a Command and a CommandOptions from an argument list, or returns false with an error text;
 * the tests compare both against fixed values. The random tests check bounded draws and that a
 * shuffle only reorders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "library_builder/commands.h"
#include "library_builder/rng.h"

namespace korvale::libtool {
namespace {

TEST(LibraryToolCommandLine, ParsesEachCommand) {
  // Starts as kBench so the parse must set the command for generate to be seen.
  Command command = Command::kBench;
  std::string error;
  CommandOptions o;
  // The seed is the largest 64-bit unsigned value, the top of the accepted range.
  ASSERT_TRUE(ParseCommandLine({"generate", "--deals", "2400", "--seed", "18446744073709551615",
                                "--out", "data", "--scripted-percent", "30", "--quiet"},
                               command, o, error))
      << error;
  EXPECT_EQ(command, Command::kGenerate);
  EXPECT_EQ(o.deals, 2400);
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.out, "data");
  EXPECT_EQ(o.scripted_percent, 30);
  EXPECT_TRUE(o.quiet);

  // Each parse gets fresh options, so no value carries over from an earlier one.
  CommandOptions i;
  ASSERT_TRUE(ParseCommandLine({"import", "a.pbn", "-", "--out", "lib"}, command, i, error));
  EXPECT_EQ(i.inputs, (std::vector<std::string>{"a.pbn", "-"}));

  CommandOptions h;
  // --help after a command turns the whole command into kHelp.
  ASSERT_TRUE(ParseCommandLine({"check", "--help"}, command, h, error));
  EXPECT_EQ(command, Command::kHelp);

  // export parses its own options, which mean nothing to the builder's.
  CommandOptions e;
  ASSERT_TRUE(ParseCommandLine({"export", "GAME1", "--out", "g.pbn"}, command, e, error));
  EXPECT_EQ(command, Command::kExport);
  EXPECT_TRUE(e.out.empty());
  // --version needs no command before it.
  ASSERT_TRUE(ParseCommandLine({"--version"}, command, e, error));
  EXPECT_EQ(command, Command::kVersion);
}

TEST(LibraryToolCommandLine, RefusesWithAReason) {
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{}, "a command is needed (generate, import, check, bench)"},
      {{"make"}, "unknown command \"make\""},
      {{"generate", "--out", "x"}, "generate needs --deals N"},
      {{"generate", "--deals", "0", "--out", "x"}, "--deals must be a number from 1 to 100000"},
      {{"generate", "--deals", "12x", "--out", "x"}, "--deals must be a number from 1 to 100000"},
      {{"generate", "--deals", "5"}, "generate needs --out DIR"},
      {{"generate", "--deals", "5", "--out", "x", "--seed", "-1"},
       "--seed must be a whole number from 0 to 18446744073709551615"},
      {{"generate", "--deals", "5", "--out", "x", "--seed", "18446744073709551616"},
       "--seed must be a whole number from 0 to 18446744073709551615"},
      {{"generate", "--deals"}, "--deals needs a value"},
      {{"import", "--out", "x"}, "import needs at least one PBN file (or - for standard input)"},
      {{"check"}, "check needs one library directory"},
      {{"check", "a", "--frobnicate"}, "unknown option --frobnicate"},
      {{"import", "a.pbn", "--out", "x", "--scripted-percent", "101"},
       "--scripted-percent must be a number from 0 to 100"},
      {{"generate", "--deals", "5", "--out", "x", "--close-layouts", "0"},
       "--close-layouts must be a number from 1 to 200"},
  };
  // Each case must be refused with exactly its text; 18446744073709551616 is one past the largest
  // 64-bit value, so it fails like -1.
  for (const auto& c : cases) {
    Command command = Command::kHelp;
    std::string error;
    CommandOptions o;
    EXPECT_FALSE(ParseCommandLine(c.args, command, o, error));
    EXPECT_EQ(error, c.error);
  }
}

TEST(LibraryRng, BoundedDrawsAndShuffles) {
  Rng rng(7);
  for (std::uint32_t bound : {1u, 2u, 3u, 52u, 1000u}) {
    // Each draw stays below its bound; bound 1 leaves 0 as the only value.
    for (int i = 0; i < 200; ++i) EXPECT_LT(rng.Below(bound), bound);
  }
  int cards[52];
  std::iota(cards, cards + 52, 0);
  Shuffle(cards, rng);
  EXPECT_FALSE(std::is_sorted(cards, cards + 52));
  // Sorting back to 0..51 shows the shuffle only reorders: no card lost or repeated.
  std::sort(cards, cards + 52);
  for (int i = 0; i < 52; ++i) EXPECT_EQ(cards[i], i);
}

}  // namespace
}  // namespace korvale::libtool
