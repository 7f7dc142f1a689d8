/*
 * Tests for building the help file from its text source and for checking a built file. A built
 * file is a run of 80-character lines in which each section starts at a fixed line. The tests
 * compose a source that fits this layout, swap one section for a faulty one to see each refusal,
 * and check that messages name the source line. They also damage a good built file to see the
 * checker's messages and compare the shipped help file with what its shipped source builds.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "custom/help_file.h"
#include "helpfile/help_layout.h"
#include "helpfile/help_source.h"

namespace korvale::helpfile {
namespace {

// The source of one section: its heading, then pages of numbered text
// lines separated by page ends.
std::string SectionSource(const std::string& name, const std::string& title,
                          std::vector<int> pages) {
  // A section starts with "== " and its name, then its "!" heading, with "#" lines between pages.
  // Each text line names its section, page and line, so it can be found in the built file.
  std::string text = "== " + name + "\n!" + title + "\n";
  for (size_t k = 0; k < pages.size(); ++k) {
    if (k > 0) text += "#\n";
    for (int i = 1; i <= pages[k]; ++i) {
      text += name + " page " + std::to_string(k + 1) + " line " +
              std::to_string(i) + "\n";
    }
  }
  return text;
}

// A source that builds, with `replace` standing in for one section.
std::string ValidSource(const std::string& replace_name = "",
                        const std::string& replacement = "") {
  // With these page line counts the composed source builds with no errors. Headings come from
  // FindSection, or "ABOUT " and the name when the section's title is empty.
  const struct {
    std::string name;
    std::vector<int> pages;
  } layout[] = {
      {"A", {5}},       {"B", {20}},      {"C", {3}},      {"D", {22}},
      {"E", {23, 10}},  {"F", {20, 5}},   {"G", {1}},      {"H", {12}},
      {"I", {2}},       {"J", {6}},       {"J1", {15, 3}}, {"J2", {23, 20}},
      {"J3", {1}},      {"J4", {21, 1}},  {"J5", {18, 2}}, {"J6", {4, 4}},
  };
  std::string source = "; a comment line\n";
  for (const auto& section : layout) {
    if (section.name == replace_name) {
      // The replacement goes in place of the whole section with no blank line after it; an empty
      // replacement drops the section.
      source += replacement;
      continue;
    }
    const Section* s = FindSection(section.name);
    source += SectionSource(section.name,
                            s->title.empty() ? "ABOUT " + section.name : s->title,
                            section.pages);
    source += "\n";  // blank lines at a section's end are dropped
  }
  return source;
}

std::string LineOf(const std::string& bytes, int n) {
  // Line n counts from 1; a line past the end comes back empty or short.
  return bytes.substr(static_cast<size_t>(n - 1) * 80, 80);
}

TEST(HelpBuilder, PlacesEverySectionAtItsLineAndClosesItJustBefore) {
  const BuildResult built = BuildHelpFile(ValidSource());
  ASSERT_EQ(built.errors, std::vector<std::string>{});
  const std::string& bytes = built.bytes;
  EXPECT_EQ(bytes.size() % 80, 0u);
  EXPECT_EQ(LineOf(bytes, 1).substr(0, 54),
            "!OPERATING SYSTEM INSTALLATION ON THE PROGRAM DISKETTE");
  // Text lines are padded with blanks to 80 characters.
  EXPECT_EQ(LineOf(bytes, 2), "A page 1 line 1" + std::string(65, ' '));
  // Topic A's last page end is padded down to line 19, just before B.
  EXPECT_EQ(LineOf(bytes, 7), std::string(80, ' '));
  EXPECT_EQ(LineOf(bytes, 19), "#" + std::string(78, ' ') + "*");
  for (const Section& s : Sections()) {
    EXPECT_EQ(LineOf(bytes, s.first_line)[0], '!') << s.name;
    // Every section with a closing line ends in a last page end there, except J.
    if (s.last_line && s.name != "J") {
      EXPECT_TRUE(IsLastPageEnd(LineOf(bytes, s.last_line))) << s.name;
    }
  }
  // Two fixed lines of the layout, compared with the text the layout's own functions give.
  EXPECT_EQ(LineOf(bytes, 227), LastPageEndLine());
  EXPECT_EQ(LineOf(bytes, 246), SubMenuLine());
  // Topic E's own page end stays where the source put it.
  EXPECT_EQ(LineOf(bytes, 113), "#" + std::string(79, ' '));
  // The last entry ends the file with its last page end.
  EXPECT_EQ(bytes.size() / 80, 431u + 1 + 4 + 1 + 4);
  // The last section's closing line is the file's final line.
  EXPECT_TRUE(IsLastPageEnd(LineOf(bytes, 441)));
  // A freshly built file passes the checker with no problems.
  EXPECT_EQ(CheckHelpFile(bytes), std::vector<std::string>{});
}

TEST(HelpBuilder, RefusesASourceThatBreaksTheLayout) {
  // Each case replaces one section and gives part of the message expected among the errors. A
  // refused source builds no bytes at all.
  const struct {
    std::string name, replacement, message;
  } cases[] = {
      {"A", SectionSource("A", "OPERATING SYSTEM INSTALLATION ON THE PROGRAM DISKETTE", {18}),
       "section A needs 20 lines with its closing line, but lines 1 to 19 "
       "hold 19: shorten it by 1"},
      {"C", SectionSource("C", "ASSIGNING DISKS", {3}),
       "section C's heading must be \"ASSIGNING FIXED DISK PERSONAL "
       "SUBDIRECTORIES\""},
      // Forty-six lines on one page of topic E.
      {"E", SectionSource("E", "SOME MAIN MENU ITEM DESCRIPTIONS", {2}),
       "shows 46 lines; the screen holds 23"},
      // F's pages: 5 lines, then 30 + padding; PgUp from the end would
      // also skip the first page.
      {"F", SectionSource("F", "BID SELECTION AND ENTRY", {5, 30}),
       "shows 32 lines; the screen holds 22"},
      {"F", SectionSource("F", "BID SELECTION AND ENTRY", {5, 20}),
       "PgUp here would show from"},
      {"G", "== G\n!DISPLAY/PRINT SUMMARIES OF BIDDING RESULTS\nodd % sign\n",
       "an odd number of \"%\""},
      {"G", "== G\n!DISPLAY/PRINT SUMMARIES OF BIDDING RESULTS\n%F1% first\n",
       "right below a heading"},
      {"G", "== G\n!DISPLAY/PRINT SUMMARIES OF BIDDING RESULTS\n@x\n%F1% first\n",
       "right below a heading or an \"@\" line"},
      {"G", "== G\n!DISPLAY/PRINT SUMMARIES OF BIDDING RESULTS\nx\n!AGAIN\n",
       "a heading inside section G"},
      {"G", "== G\n!DISPLAY/PRINT SUMMARIES OF BIDDING RESULTS\n" +
                std::string(79, 'x') + "\n",
       "an ordinary line shows columns 1 to 78 only"},
      {"G", "== G\n!DISPLAY/PRINT SUMMARIES OF BIDDING RESULTS\n" +
                std::string(81, 'x') + "\n",
       "a line holds 80"},
      {"G", "== G\n!DISPLAY/PRINT SUMMARIES OF BIDDING RESULTS\ntab\there\n",
       "a tab (use blanks)"},
      {"G", "== G\n!DISPLAY/PRINT SUMMARIES OF BIDDING RESULTS\n\xe2\x82\xac 5\n",
       "which code page 437 does not have"},
      {"G", "== G\n!DISPLAY/PRINT SUMMARIES OF BIDDING RESULTS\n#  later\n",
       "text on a page-end line is never shown"},
      {"G", "", "section G is missing"},
      {"G", "== K\n!K\n", "unknown section \"K\""},
      {"J", "== J\n!CATALOGUE\n$\n", "writes the catalogue's \"$\" line itself"},
  };
  for (const auto& c : cases) {
    const BuildResult built = BuildHelpFile(ValidSource(c.name, c.replacement));
    EXPECT_TRUE(built.bytes.empty()) << c.message;
    bool found = false;
    for (const std::string& error : built.errors) {
      found = found || error.find(c.message) != std::string::npos;
    }
    EXPECT_TRUE(found) << "expected \"" << c.message << "\" among:\n"
                       << ::testing::PrintToString(built.errors);
  }
}

TEST(HelpBuilder, MessagesNameTheSourceLine) {
  const std::string source = ValidSource(
      "G", "== G\n!DISPLAY/PRINT SUMMARIES OF BIDDING RESULTS\nx\nodd % sign\n");
  const BuildResult built = BuildHelpFile(source, "help.txt");
  size_t marker = source.find("== G");
  // Counting the newlines before the marker gives its line number counting from 1.
  const int line = 1 + static_cast<int>(std::count(
                           source.begin(), source.begin() + static_cast<long>(marker), '\n'));
  ASSERT_EQ(built.errors.size(), 1u);
  EXPECT_EQ(built.errors[0].rfind("help.txt line " + std::to_string(line + 3) + ": ", 0), 0u)
      << built.errors[0];
}

TEST(HelpBuilder, SuitSymbolsAndAccentsBecomeCodePage437) {
  // UTF-8 input is converted to code page 437 bytes, and input the converter cannot read yields an
  // error.
  EXPECT_EQ(ToCp437("\xe2\x99\xa0\xe2\x99\xa5\xe2\x99\xa6\xe2\x99\xa3 caf\xc3\xa9").bytes,
            "\x06\x03\x04\x05 caf\x82");
  EXPECT_FALSE(ToCp437("\xff").error.empty());
}

TEST(HelpCheck, FindsDamageInABuiltFile) {
  const std::string good = BuildHelpFile(ValidSource()).bytes;
  ASSERT_FALSE(good.empty());
  // Each case damages a good file: cut short inside a line, cut before a section ends, shifted by
  // one blank line, or given a newline byte inside a line.
  const struct {
    std::string bytes, message;
  } cases[] = {
      {good.substr(0, good.size() - 3), "not a whole number of 80-character lines"},
      {good.substr(0, 200 * 80), "the file ends at line 200, before section H ends at line 206"},
      // Topic B one line late: A no longer closes before it.
      {good.substr(0, 19 * 80) + std::string(80, ' ') + good.substr(19 * 80),
       "section B must begin with its \"!\" heading"},
      {good.substr(0, 2 * 80) + "\n" + good.substr(2 * 80 + 1), "control character 10"},
  };
  for (const auto& c : cases) {
    const auto problems = CheckHelpFile(c.bytes);
    bool found = false;
    for (const std::string& p : problems) {
      found = found || p.find(c.message) != std::string::npos;
    }
    EXPECT_TRUE(found) << "expected \"" << c.message << "\" among:\n"
                       << ::testing::PrintToString(problems);
  }
}

std::string ReadFile(const std::string& path) {
  // Reads the whole file in binary. A missing file gives an empty string, which the test's first
  // ASSERT catches.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ShippedHelpFile, IsSoundAndIsWhatItsSourceBuilds) {
  // KORVALE_SOURCE_DIR is joined to the path as an adjacent string literal.
  const std::string shipped = ReadFile(KORVALE_SOURCE_DIR "/data/VOVOZOZI.LST");
  ASSERT_FALSE(shipped.empty());
  EXPECT_EQ(CheckHelpFile(shipped), std::vector<std::string>{});
  const BuildResult built =
      BuildHelpFile(ReadFile(KORVALE_SOURCE_DIR "/data/help.txt"), "help.txt");
  EXPECT_EQ(built.errors, std::vector<std::string>{});
  // The result is compared with ==, so a mismatch reports the message rather than both files'
  // bytes.
  EXPECT_TRUE(built.bytes == shipped)
      << "data/VOVOZOZI.LST is not what data/help.txt builds";
}

}  // namespace
}  // namespace korvale::helpfile
