#include "custom/help_screens.h"

#include <gtest/gtest.h>

#include <map>

#include "custom/help_file.h"
#include "frame/main_menu.h"
#include "frame/startup.h"
#include "library/deal_files.h"
#include "support/harness.h"

namespace korvale {
namespace {

using testing::Harness;
using testing::LibraryDisk;
using testing::Trimmed;

const std::string kPgUp = ExtendedKey(scan::kPgUp);
const std::string kPgDn = ExtendedKey(scan::kPgDn);

std::string Padded(std::string line) {
  line.resize(kHelpRecordSize, ' ');
  return line;
}

// The last page end of a topic: "*" in column 80.
std::string LastEnd() {
  std::string line = Padded("#");
  line.back() = '*';
  return line;
}

// A help file of `count` lines, blank except those given.
std::string HelpBytes(const std::map<int, std::string>& lines, int count) {
  std::string bytes;
  for (int n = 1; n <= count; ++n) {
    auto it = lines.find(n);
    bytes += Padded(it == lines.end() ? "" : it->second);
  }
  return bytes;
}

// Topics A, B, F, H and I, the catalogue and two of its entries, each
// ending where the next begins, with pages that fit the screen.
std::map<int, std::string> SmallHelp() {
  return {
      {1, "!TOPIC A"},      {2, "A first page"},  {4, "#"},
      {5, "A second page"}, {6, "#"},             {7, "A third page"},
      {19, LastEnd()},      {20, "!TOPIC B"},     {21, "B text"},
      {41, LastEnd()},      {137, "!TOPIC F"},    {138, "F page 1"},
      {139, "#"},           {140, "F page 2"},    {141, "#"},
      {142, "F page 3"},    {163, "#"},           {164, "F page 4"},
      {176, LastEnd()},     {193, "!TOPIC H"},    {194, "H text"},
      {206, LastEnd()},     {207, "!TOPIC I"},    {208, "I text"},
      {227, LastEnd()},     {228, "!CATALOGUE"},  {229, "1. FIRST ENTRY"},
      {246, "$"},           {247, "!ENTRY ONE"},  {248, "one, page 1"},
      {249, "#"},           {250, "one, page 2"}, {262, "#"},
      {263, "one, page 3"}, {278, LastEnd()},     {279, "!ENTRY TWO"},
      {280, "two"},         {301, "#"},           {324, LastEnd()},
  };
}

// Runs option F on a disk holding the help file. Each Run types its keys
// after those of the earlier runs and starts the program afresh, so a test
// reads like a session: keys, then the screen they lead to.
class HelpTest : public ::testing::Test {
 protected:
  void Start(const std::map<int, std::string>& lines, int count) {
    bytes_ = HelpBytes(lines, count);
    keys_.clear();
  }
  void Run(const std::vector<std::string>& keys) {
    keys_.insert(keys_.end(), keys.begin(), keys.end());
    auto disk = LibraryDisk(1);
    disk->SetFile("VOVOZOZI.LST", bytes_);
    h = std::make_unique<Harness>(std::move(disk));
    h->keyboard.SetLockState(lock_state_);
    for (const std::string& key : keys_) h->keyboard.Type(key);
    EXPECT_FALSE(h->Run(kHelpScreens));
  }
  std::string Row(int row) { return Trimmed(h->Row(row)); }
  bool AtHelpMenu() {
    return Row(1) == std::string(30, ' ') + "HELP MENU FOR KORVALE";
  }
  // A heading line's text as the screen centres it.
  static std::string Centred(const std::string& title) {
    return std::string((79 - title.size()) / 2 + 1, ' ') + title;
  }

  std::unique_ptr<Harness> h;
  uint8_t lock_state_ = 0;

 private:
  std::string bytes_;
  std::vector<std::string> keys_;
};

TEST_F(HelpTest, TheHelpMenuRowsPiecesAndColours) {
  Start(SmallHelp(), 324);
  Run({});
  struct Piece {
    int row, column;
    std::string text;
    int fg, bg;
  } pieces[] = {
      {1, 30, " HELP MENU FOR KORVALE ", 1, 7},
      {3, 1, " GETTING STARTED ", 1, 7},
      {5, 1, " A. ", 7, 1},
      {5, 5, "OPERATING SYSTEM INSTALLATION ON THE PROGRAM DISKETTE", 14, 1},
      {6, 1, " B. ", 7, 1},
      {6, 5, "CUSTOMIZATION OF SCREEN COLORS", 14, 1},
      {7, 5, "ASSIGNING FIXED DISK PERSONAL SUBDIRECTORIES", 14, 1},
      {9, 1, " HOW TO USE THIS PROGRAM ", 1, 7},
      {11, 1, " D. ", 7, 1},
      {11, 5, "INTRODUCTION", 14, 1},
      {12, 5, "SOME MAIN MENU ITEM DESCRIPTIONS", 14, 1},
      {13, 5, "BID SELECTION AND ENTRY", 14, 1},
      {14, 5, "DISPLAY/PRINT SUMMARIES OF BIDDING RESULTS", 14, 1},
      {15, 5, "DELETING A SAVED GAME FILE", 14, 1},
      {16, 1, " I. ", 7, 1},
      {16, 5, "REMOTE TERMINAL PLAY", 14, 1},
      {18, 1, "STRIKE ", 14, 1},
      {18, 8, " `J' ", 7, 1},
      {18, 13, " FOR A DESCRIPTION OF OTHER ", 14, 1},
      {18, 41, " VORNEX SOFTWARE ", 7, 1},
      {18, 58, " PRODUCTS", 14, 1},
      {25, 1, "STRIKE", 7, 1},
      {25, 7, " ESC ", 14, 1},
      {25, 12, "TO EXIT", 7, 1},
  };
  for (const Piece& piece : pieces) {
    EXPECT_EQ(h->Text(piece.row, piece.column,
                      static_cast<int>(piece.text.size())),
              piece.text)
        << "row " << piece.row;
    for (int c = 0; c < static_cast<int>(piece.text.size()); ++c) {
      ASSERT_EQ(h->Fg(piece.row, piece.column + c), piece.fg)
          << piece.row << "," << piece.column + c;
      ASSERT_EQ(h->Bg(piece.row, piece.column + c), piece.bg)
          << piece.row << "," << piece.column + c;
    }
  }
  for (int row : {2, 4, 8, 10, 17, 19, 24}) EXPECT_EQ(Row(row), "") << row;
}

TEST_F(HelpTest, EveryLineKindInItsColumnsAndColours) {
  std::string ordinary = "O" + std::string(76, 'o') + "78" + "9";  // 80
  std::string at_line = "@" + std::string(76, 'a') + "79" + "9";
  Start({{1, "!   A HEADING WITH BLANKS"},
         {2, at_line},
         {3, ordinary},
         {4, "Press %F1% for clubs, %F2% for diamonds"},
         {5, "#%"},  // a "%" makes a "#" line a two-colour line
         {6, LastEnd()}},
        19);
  Run({"A"});
  // The heading: columns 2-80 trimmed, centred on row 1, inverse.
  // (79 - 24) / 2 + 1 = 28.5 goes to the even 28: the blank before the
  // text is in column 28.
  EXPECT_EQ(Row(1), std::string(28, ' ') + "   A HEADING WITH BLANKS");
  EXPECT_EQ(h->Bg(1, 27), 1);
  for (int column : {28, 29, 52, 53}) EXPECT_EQ(h->Bg(1, column), 7) << column;
  EXPECT_EQ(h->Bg(1, 54), 1);
  // "@": a blank, then columns 2-79, in the text colour.
  EXPECT_EQ(Row(2), " " + at_line.substr(1, 78));
  EXPECT_EQ(h->Fg(2, 2), 7);
  // Ordinary: a blank, then columns 1-78, in the highlight colour.
  EXPECT_EQ(Row(3), " " + ordinary.substr(0, 78));
  EXPECT_EQ(h->Fg(3, 2), 14);
  // Two colours: the "%" signs are not shown; the first piece keeps the
  // colours in force (the highlight of the line above), then text colour
  // and highlight take turns.
  EXPECT_EQ(Row(4), " Press F1 for clubs, F2 for diamonds");
  const int expected_fg[] = {14, 14, 7, 7, 14, 14, 7, 14};
  const int columns[] = {1, 7, 8, 9, 10, 21, 22, 24};
  for (size_t i = 0; i < std::size(columns); ++i) {
    EXPECT_EQ(h->Fg(4, columns[i]), expected_fg[i]) << columns[i];
  }
  EXPECT_EQ(Row(5), " #");
  // The page end shows nothing; its prompt is on row 25.
  EXPECT_EQ(Row(6), "");
  EXPECT_EQ(Row(25), " STRIKE THE  SPACE BAR  or  PgUp  or  PgDn  TO CONTINUE");
  const struct {
    int column, fg;
  } prompt[] = {{1, 7}, {13, 14}, {24, 7}, {28, 14}, {34, 7}, {38, 14}, {44, 7}};
  for (const auto& piece : prompt) {
    EXPECT_EQ(h->Fg(25, piece.column), piece.fg) << piece.column;
  }
}

TEST_F(HelpTest, SpaceBarTurnsPagesAndLeavesAfterTheLastPage) {
  Start(SmallHelp(), 324);
  Run({"a", " "});
  // A continuation page: the remembered heading, inverse from column 1 to
  // 79, an empty row, then the page.
  EXPECT_EQ(Row(1), " TOPIC A");
  EXPECT_EQ(h->Bg(1, 79), 7);
  EXPECT_EQ(h->Bg(1, 80), 1);
  EXPECT_EQ(Row(2), "");
  EXPECT_EQ(Row(3), " A second page");
  // PgDn on a page that is not the last is the same as the space bar.
  Run({kPgDn});
  EXPECT_EQ(Row(1), " TOPIC A");
  EXPECT_EQ(Row(3), " A third page");
  // The last page: back to the help menu, the file opened again.
  Run({" "});
  EXPECT_TRUE(AtHelpMenu()) << Row(1);
  EXPECT_TRUE(h->p().files.IsOpen(kTextFile));
}

TEST_F(HelpTest, PageUpGoesBackToThePageEndOrHeadingBefore) {
  Start(SmallHelp(), 324);
  // On the first page of topic A: record 1 again, the first page.
  Run({"A", kPgUp});
  EXPECT_EQ(Row(1), Centred("TOPIC A"));
  EXPECT_EQ(Row(2), " A first page");
  // From the third, the pages being short, 25 lines back is before the
  // heading: the first page again.
  Run({" ", " ", kPgUp});
  EXPECT_EQ(Row(1), Centred("TOPIC A"));
  EXPECT_EQ(Row(2), " A first page");
  // The letters I and Q (the scan codes of PgUp and PgDn) turn no page.
  Run({"I", "q"});
  EXPECT_EQ(Row(2), " A first page");
}

TEST_F(HelpTest, PageUpLandsOnAPageEndAndShowsThePageAfterIt) {
  Start(SmallHelp(), 324);
  // From the end of page 4 (line 176) 25 lines back is line 151, on page 3:
  // back to the page end at 141, and page 3 shows from line 142 without a
  // heading.
  Run({"F", " ", " ", " "});
  EXPECT_EQ(Row(3), " F page 4");
  Run({kPgUp});
  EXPECT_EQ(Row(1), " F page 3");
  EXPECT_EQ(Row(2), "");
  // From the end of page 3 (line 163) back to line 138, then the heading.
  Run({kPgUp});
  EXPECT_EQ(Row(1), Centred("TOPIC F"));
  EXPECT_EQ(Row(2), " F page 1");
}

TEST_F(HelpTest, HostileLinesShowAsGlyphsAndPageUpStopsAtLineOne) {
  // Line 1 is neither a heading nor a page end: PgUp walks back to it and
  // no further. A line feed and a cursor-left byte in the file are shown as
  // glyphs; they do not move the cursor.
  Start({{1, "first"}, {2, std::string("a\nb") + char(29) + "c"}, {3, LastEnd()}},
        3);
  Run({"A", kPgUp});
  EXPECT_EQ(Row(1), " first");
  EXPECT_EQ(Row(2), std::string(" a\nb") + char(29) + "c");
  EXPECT_EQ(Row(3), "");
}

TEST_F(HelpTest, PageDownRunsFromTopicHIntoIAndOutAfterI) {
  Start(SmallHelp(), 324);
  Run({"H", kPgDn});
  EXPECT_EQ(Row(1), Centred("TOPIC I"));
  EXPECT_EQ(Row(2), " I text");
  EXPECT_EQ(Row(3), "");
  Run({kPgDn});
  EXPECT_TRUE(AtHelpMenu()) << Row(1);
  // The space bar on H's last page leaves at once.
  Run({"H", " "});
  EXPECT_TRUE(AtHelpMenu()) << Row(1);
}

TEST_F(HelpTest, TheCatalogueLoopsUntilEscapeAtItsSubMenu) {
  Start(SmallHelp(), 324);
  Run({"J"});
  EXPECT_EQ(Row(1), Centred("CATALOGUE"));
  EXPECT_EQ(Row(2), " 1. FIRST ENTRY");
  EXPECT_EQ(Row(25), "STRIKE ESC TO EXIT");
  // Only the digits of the entries and Escape answer the sub-menu.
  Run({"7", "A", "1"});
  EXPECT_EQ(Row(2), " one, page 1");
  // Inside the catalogue the prompt offers only the space bar.
  EXPECT_EQ(Row(25), " STRIKE THE  SPACE BAR  TO CONTINUE");
  Run({kPgDn, kPgUp});
  EXPECT_EQ(Row(2), " one, page 1");
  Run({" "});
  EXPECT_EQ(Row(1), " ENTRY ONE");
  EXPECT_EQ(Row(3), " one, page 2");
  // The last page of an entry leads back to the catalogue.
  Run({" ", " "});
  EXPECT_EQ(Row(1), Centred("CATALOGUE"));
  Run({"2", " ", " "});
  EXPECT_EQ(Row(1), Centred("CATALOGUE"));
  Run({"\x1b"});
  EXPECT_TRUE(AtHelpMenu()) << Row(1);
  // Out of the catalogue the pager offers PgUp and PgDn again.
  Run({"A"});
  EXPECT_EQ(Row(25), " STRIKE THE  SPACE BAR  or  PgUp  or  PgDn  TO CONTINUE");
}

TEST_F(HelpTest, ATopicWithoutPageEndsRunsIntoTheNextHeading) {
  Start({{1, "!TOPIC A"}, {2, "no page end"}, {20, "!TOPIC B"},
         {21, "B text"}, {22, LastEnd()}},
        41);
  Run({"A"});
  EXPECT_EQ(Row(1), Centred("TOPIC B"));
  EXPECT_EQ(Row(2), " B text");
}

TEST_F(HelpTest, TheEndOfTheFileEndsTheTopic) {
  // Topic A runs past row 25 (the screen scrolls) and to the end of the
  // file: the help menu comes back.
  Start({{1, "!TOPIC A"}, {2, "no page end"}}, 30);
  Run({"A"});
  EXPECT_TRUE(AtHelpMenu()) << Row(1);
  // A topic whose first line lies past the end of the file: the same.
  Run({"G"});
  EXPECT_TRUE(AtHelpMenu()) << Row(1);
}

TEST_F(HelpTest, EscapeAtTheHelpMenuClosesTheFileAndSetsNumLock) {
  Start(SmallHelp(), 324);
  lock_state_ = lock::kInsert | lock::kCaps;
  Run({"\x1b"});
  EXPECT_EQ(h->Text(1, 10, 28), " KORVALE by VORNEX SOFTWARE ");
  EXPECT_FALSE(h->p().files.IsOpen(kTextFile));
  EXPECT_EQ(h->keyboard.LockState(), lock::kNum);
}

TEST(FindHelpFileTest, SearchesTheCurrentDirectoryOrADriveAThenB) {
  const struct {
    const char* current_path;
    const char* where;  // "" for none
    bool empty;
    bool found;
  } cases[] = {
      {"C:\\", "VOVOZOZI.LST", false, true},
      {"C:\\", "VOVOZOZI.LST", true, false},
      {"C:\\", "", false, false},
      {"A:\\", "A:\\VOVOZOZI.LST", false, true},
      {"A:\\", "B:\\VOVOZOZI.LST", false, true},
      {"A:\\", "C:\\VOVOZOZI.LST", false, false},
  };
  for (const auto& c : cases) {
    auto disk = LibraryDisk(1);
    disk->SetReady(0, true);
    disk->SetReady(1, true);
    if (*c.where) disk->SetFile(c.where, c.empty ? "" : Padded("!HELP"));
    Harness h(std::move(disk));
    h.st().game.CurrentPath = c.current_path;
    h.keyboard.TypeText("x");
    bool found = false;
    ASSERT_TRUE(h.Call([&](Program& p) { found = FindHelpFile(p); }));
    EXPECT_EQ(found, c.found) << c.current_path << " " << c.where;
    EXPECT_EQ(Trimmed(h.Row(24)),
              c.found ? "" : "CANNOT FIND VOVOZOZI.LST FILE")
        << c.current_path << " " << c.where;
  }
}

TEST(HelpOptionTest, WithoutAHelpFileOptionFReturnsToTheMainMenu) {
  Harness h;
  h.keyboard.TypeText("F");
  EXPECT_FALSE(h.Run(kStartProgram));
  EXPECT_EQ(Trimmed(h.Row(24)), "CANNOT FIND VOVOZOZI.LST FILE");
  h.keyboard.TypeText("x");
  EXPECT_FALSE(h.Run(kMainMenuFull));
  EXPECT_EQ(h.Text(1, 10, 28), " KORVALE by VORNEX SOFTWARE ");
}

}  // namespace
}  // namespace korvale
