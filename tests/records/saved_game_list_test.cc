/*
 * Checks SavedGameList, which lists the .FIL game files in the personal directory under a heading,
 * followed by the free space, and returns the row where it stopped. The fixture places a
 * FaultyDisk over an in-memory disk, so a test can add files or arm a failure for the next listing
 * or free-space call. Entries are 18 columns wide: a name padded to 8, ".FIL" and six blanks, four
 * to a row, from row 6. Long lists are paged 56 names at a time and wait for a key between pages.
 * Any listing failure shows the same no-files message that an empty directory gives.
 */
#include "records/saved_game_list.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/fakes/faulty_disk.h"
#include "platform/fakes/memory_disk.h"
#include "support/harness.h"

namespace korvale {
namespace {

using testing::Harness;
using testing::Trimmed;

// The list as the auxiliary-game screen calls it: heading on row 2, in the
// highlight colour, personal directory C:\BRIDGE\.
class SavedGameListTest : public ::testing::Test {
 protected:
  // memory is declared before h, so it already exists when this initializer hands it to the
  // FaultyDisk.
  SavedGameListTest() : h(std::make_unique<FaultyDisk>(memory)) {
    memory.MakeDirectory("C:\\BRIDGE");
    memory.SetFreeSpace(1457664);
    h.st().game.PersonalDirectory = "C:\\BRIDGE\\";
  }

  // The contents are empty because the list reads only names.
  void AddFile(const std::string& name) {
    memory.SetFile("C:\\BRIDGE\\" + name, "");
  }
  int List() {
    // Sets the colour and cursor row that the auxiliary-game screen leaves before it calls the
    // list.
    h.screen.Colour(h.p().palette.HighlightColour, h.p().palette.BackColour);
    h.screen.Locate(2, 1);
    return SavedGameList(h.p(), h.p().disk, h.p().st.game);
  }
  // The static_cast holds only because the constructor installed a FaultyDisk as the harness disk.
  FaultyDisk& faulty() { return static_cast<FaultyDisk&>(h.disk()); }

  MemoryDisk memory;
  Harness h;
};

TEST_F(SavedGameListTest, TwoGamesShareARowAndTheFreeSpaceFollows) {
  AddFile("GAME1.FIL");
  AddFile("GAME2.FIL");
  AddFile("GAME1");     // a saved position, not a game file
  AddFile("STARTDL");
  AddFile("NOTES.TXT");
  // Only the two .FIL files count, since neither a saved position, STARTDL nor a .TXT file is
  // listed. One row of names on row 6, the free space on 7, so the end row is 8.
  EXPECT_EQ(List(), 8);

  EXPECT_EQ(Trimmed(h.Row(2)), "GAMES CURRENTLY ON FILE ARE:");
  EXPECT_EQ(h.Fg(2, 1), 14);
  for (int row : {3, 4, 5}) EXPECT_EQ(Trimmed(h.Row(row)), "") << row;
  EXPECT_EQ(h.Text(6, 1, 36), "GAME1   .FIL      GAME2   .FIL      ");
  EXPECT_EQ(h.Fg(6, 1), 7);
  EXPECT_EQ(h.Fg(6, 19), 7);
  EXPECT_EQ(Trimmed(h.Row(7)), " 1457664 Bytes free");
  EXPECT_EQ(Trimmed(h.Row(8)), "");
  EXPECT_EQ(Trimmed(h.Row(25)),
            "STRIKE THE <CR> TO ACTIVATE FILE  -  `ESC' TO ERASE  -  <CR> "
            "TO ABORT");
  EXPECT_EQ(h.Fg(25, 12), 14);  // the key name
  // Left in the highlight colour, cursor at the start of the end row.
  EXPECT_EQ(h.screen.Foreground(), 14);
  EXPECT_EQ(h.screen.Background(), 1);
  EXPECT_EQ(h.screen.CursorRow(), 8);
  EXPECT_EQ(h.screen.CursorColumn(), 1);
}

TEST_F(SavedGameListTest, FourEntriesFillARowAndTheFifthStartsTheNext) {
  for (const char* name : {"A.FIL", "BB.FIL", "CCCCCCCC.FIL", "D.FIL", "E.FIL"}) {
    AddFile(name);
  }
  // Five names take two rows, so the free space moves to row 8 and the end row to 9.
  EXPECT_EQ(List(), 9);
  EXPECT_EQ(h.Row(6),
            "A       .FIL      BB      .FIL      CCCCCCCC.FIL      D       "
            ".FIL      " + std::string(8, ' '));
  EXPECT_EQ(Trimmed(h.Row(7)), "E       .FIL");
  EXPECT_EQ(Trimmed(h.Row(8)), " 1457664 Bytes free");
}

// The queued "x" passes the first page, whose 14 rows of four end at G155. The second page's 44
// names fill rows 6-16, the free space is on 17, and 18 is returned.
TEST_F(SavedGameListTest, AHundredGamesArePagedUnderTheHeading) {
  for (int i = 0; i < 100; ++i) AddFile("G" + std::to_string(100 + i) + ".FIL");
  // 56 names to a page: the second page holds the other 44.
  h.keyboard.TypeText("x");
  int end = 0;
  ASSERT_TRUE(h.Call([&](Program&) { end = List(); }));
  EXPECT_EQ(testing::Trimmed(h.Row(2)), "GAMES CURRENTLY ON FILE ARE:");
  EXPECT_EQ(h.Text(6, 1, 12), "G156    .FIL");
  EXPECT_EQ(h.Text(16, 55, 12), "G199    .FIL");
  EXPECT_EQ(h.Text(17, 1, 9), " 1457664 ");
  EXPECT_EQ(end, 18);
  EXPECT_NE(testing::Trimmed(h.Row(25)), "STRIKE ANY KEY TO CONTINUE");
}

TEST_F(SavedGameListTest, TheFirstPageOfALongListStopsAboveThePromptRows) {
  for (int i = 0; i < 100; ++i) AddFile("G" + std::to_string(100 + i) + ".FIL");
  // With no key typed, Call returns false and the screen still shows the first page waiting above
  // its prompt.
  ASSERT_FALSE(h.Call([&](Program&) { List(); }));
  EXPECT_EQ(h.Text(6, 1, 12), "G100    .FIL");
  EXPECT_EQ(h.Text(19, 55, 12), "G155    .FIL");
  EXPECT_EQ(testing::Trimmed(h.Row(20)), "");
  EXPECT_EQ(testing::Trimmed(h.Row(21)), "MORE GAME FILES FOLLOW");
  EXPECT_EQ(testing::Trimmed(h.Row(25)), "STRIKE ANY KEY TO CONTINUE");
}

TEST_F(SavedGameListTest, WithoutGameFilesTheMessageNamesTheDirectory) {
  AddFile("GAME1");
  // A saved position alone is no game file, so the message takes row 7, where names would start
  // the free-space line.
  EXPECT_EQ(List(), 8);
  EXPECT_EQ(Trimmed(h.Row(6)), "");
  EXPECT_EQ(Trimmed(h.Row(7)),
            "THERE ARE NO FILES WITH EXTENSION .FIL IN DIRECTORY C:\\BRIDGE\\.");
  EXPECT_EQ(h.Fg(7, 1), 14);
  EXPECT_EQ(h.screen.Foreground(), 14);
}

TEST_F(SavedGameListTest, AFailingListingShowsTheSameMessage) {
  struct Case {
    const char* what;
    std::string directory;
    void (*arm)(FaultyDisk&);
    std::string message_end;
  } cases[] = {
      {"current directory, empty", "", [](FaultyDisk&) {}, "DIRECTORY ."},
      {"missing directory", "C:\\NOWHERE\\", [](FaultyDisk&) {},
       "DIRECTORY C:\\NOWHERE\\."},
      {"drive not ready", "A:", [](FaultyDisk&) {}, "DIRECTORY A:."},
      {"listing fails", "C:\\BRIDGE\\",
       [](FaultyDisk& d) { d.FailNext(DiskOp::kList, fault::kDeviceIoError); },
       "DIRECTORY C:\\BRIDGE\\."},
      {"free space fails", "C:\\BRIDGE\\",
       [](FaultyDisk& d) { d.FailNext(DiskOp::kFreeSpace, fault::kDiskNotReady); },
       "DIRECTORY C:\\BRIDGE\\."},
  };
  AddFile("GAME1.FIL");
  // The screen is cleared and the faults are reset for each case, so no row or unused fault
  // carries over into the next.
  for (const auto& c : cases) {
    h.screen.Clear();
    h.st().game.PersonalDirectory = c.directory;
    c.arm(faulty());
    EXPECT_EQ(List(), 8) << c.what;
    const std::string row = Trimmed(h.Row(7));
    EXPECT_EQ(row.substr(0, 35), "THERE ARE NO FILES WITH EXTENSION .")
        << c.what;
    // The text before offset 42 is "THERE ARE NO FILES WITH EXTENSION .FIL IN ", so the rest is
    // just the directory as given.
    EXPECT_EQ(row.substr(42), c.message_end) << c.what;
    EXPECT_EQ(Trimmed(h.Row(6)), "") << c.what;
    faulty().ClearFaults();
  }
}

}  // namespace
}  // namespace korvale
