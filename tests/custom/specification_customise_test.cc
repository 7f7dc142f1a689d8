/*
 * Drives option J. It lists the SPECS records, takes a record number, then sets colours, a
 * personal directory or both, and writes the record back, leaving its colours and directory in
 * force. CustomiseTest seeds the three records of ThreeSpecs and a C:\GAMES directory. Customise
 * types the keys and runs the option from its start; it counts as reaching the menu when Run
 * returns false and row 1 shows the main menu's title. The tests compare SPECS bytes with 83-byte
 * SpecBytes records, and also check beeps for refused entries and the palette and directory left
 * in force.
 */
#include "custom/specification_customise.h"

#include <gtest/gtest.h>

#include "frame/error_trap.h"
#include "platform/fakes/faulty_disk.h"
#include "specs_fixture.h"

namespace korvale {
namespace {

using testing::Harness;
using testing::SpecBytes;
using testing::SpecsTest;
using testing::Trimmed;

class CustomiseTest : public SpecsTest {
 protected:
  void SetUp() override {
    // The character sets start-up sets.
    h.p().entry.Digits = "0123456789";
    h.p().entry.Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ ";
    ThreeSpecs();
    // GAMES must exist for the directory test to accept it, while NOPE does not.
    disk.MakeDirectory("C:\\GAMES");
  }
  // Runs option J from its start with the keys typed; true when it ended at
  // the menu.
  bool Customise(const std::string& keys) {
    h.keyboard.TypeText(keys);
    const bool ended = h.Run(kCustomiseSpecifications);
    return !ended && h.Row(1).find("KORVALE by VORNEX SOFTWARE") != std::string::npos;
  }
};

TEST_F(CustomiseTest, ListAndQuestions) {
  // With no keys the run stops at the first question, with the list drawn.
  h.keyboard.TypeText("");
  EXPECT_FALSE(h.Run(kCustomiseSpecifications));
  EXPECT_EQ(Trimmed(h.Row(1)), "CURRENT COLOR AND DRIVE/PATH SPECIFICATIONS ON FILE ARE:");
  EXPECT_EQ(Trimmed(h.Row(3)), "   FILE NUMBER      FILE NAME");
  EXPECT_EQ(Trimmed(h.Row(4)), "          1           MARY");
  EXPECT_EQ(Trimmed(h.Row(6)), "          3           ANN");
  EXPECT_EQ(h.Fg(3, 4), 1);   // inverse headings
  EXPECT_EQ(h.Fg(6, 23), 14);  // names highlighted
  EXPECT_EQ(Trimmed(h.Row(18)), "ENTER THE NUMBER OF THE FILE TO BE CHANGED/WRITTEN   _");
  EXPECT_EQ(Trimmed(h.Row(25)), "TO WRITE A NEW SPECIFICATION ENTER THE NEXT HIGHER NUMBER");

  // Each Run starts the option again. Here 2 picks JOHN and reaches the choice of what to change.
  h.keyboard.TypeText("2");
  EXPECT_FALSE(h.Run(kCustomiseSpecifications));
  EXPECT_EQ(Trimmed(h.Row(25)),
            "DO YOU WANT TO CHANGE COLORS, PATH OR  DIRECTORY, OR RETURN TO  MENU");
}

TEST_F(CustomiseTest, NumberPastTheFirstFreeIsRefusedAndMKeepsTheFile) {
  // With three records the highest number taken is 4, so 6 beeps once. Then 2 picks JOHN, and m
  // goes back to the menu without writing.
  const std::string before = Specs();
  const uint64_t beeps = h.screen.Beeps();
  ASSERT_TRUE(Customise("6" "2" "m"));
  EXPECT_EQ(h.screen.Beeps(), beeps + 1);
  EXPECT_EQ(Specs(), before);
  // JOHN is in force: his colours and directory.
  EXPECT_EQ(h.p().palette.TextColour, 14);
  EXPECT_EQ(h.p().palette.HighlightColour, 15);
  EXPECT_EQ(h.st().game.PersonalDirectory, "\\JOHN\\");
}

TEST_F(CustomiseTest, NewRecordWithColoursAndName) {
  // Each menu number is one above the stored colour. Foreground 3 stores 2, background 2 stores 1,
  // and 12 for text colour #1 stores 11 as the highlight.
  ASSERT_TRUE(Customise("4" "BOB\r" "3" "2" "12\r" "N"));
  // The new record is appended, making four records.
  EXPECT_EQ(Specs().size(), 4u * 83);
  EXPECT_EQ(Specs().substr(3 * 83), SpecBytes("BOB", 2, 1, 11, 0, ""));
  EXPECT_EQ(h.p().palette.TextColour, 2);
  EXPECT_EQ(h.p().palette.HighlightColour, 11);
}

TEST_F(CustomiseTest, ColourEntryScreenRefusalsAndKeptColours) {
  // The empty name and the empty foreground entry keep the current values, 5 answers the
  // background, and 17 for text colour #1 is refused.
  h.keyboard.TypeText("4" "\r" "\r" "5" "17\r");
  EXPECT_FALSE(h.Run(kCustomiseSpecifications));
  EXPECT_EQ(Trimmed(h.Row(1)),
            " SET/CHANGE PROGRAM DISPLAY COLORS AND/OR PERSONAL SUBDIRECTORY");
  EXPECT_EQ(Trimmed(h.Row(3)), "COLOR OPTIONS ARE:");
  EXPECT_EQ(Trimmed(h.Row(5)), " 1.  BLACK                     9.  GRAY");
  EXPECT_EQ(Trimmed(h.Row(6)), " 2.  BLUE                     10.  LIGHT BLUE");
  EXPECT_EQ(Trimmed(h.Row(12)), " 8.  WHITE                    16.  BRIGHT WHITE");
  EXPECT_EQ(h.Fg(7, 6), 2);    // GREEN in green
  EXPECT_EQ(h.Fg(6, 6), 7);    // BLUE on blue would vanish: text colour
  EXPECT_EQ(h.Fg(6, 36), 7);   // and so would LIGHT BLUE
  EXPECT_EQ(Trimmed(h.Row(14)).substr(0, 48),
            "ENTER THE DESIRED SPECIFICATION NAME (CURRENT = ");
  // The empty entry wrote the kept colour back over its field.
  EXPECT_EQ(h.Text(15, 1, 62),
            "SELECT FOREGROUND COLOR (CURRENT = 8 ) - TYPE (1 to 8)     8  ");
  EXPECT_EQ(Trimmed(h.Row(17)),
            "SELECT TEXT COLOR #1    (CURRENT = 15 ) - TYPE (1 to 16)   __");
  EXPECT_EQ(h.screen.Beeps(), 1u);  // 17

  // Beeps add up over both runs: this run refuses both 17 and 0. The empty name is stored as
  // DEFAULT, 5 stores background 4 and 16 stores highlight 15.
  h.p().palette.TextColour = 7, h.p().palette.BackColour = 1;
  ASSERT_TRUE(Customise("4" "\r" "\r" "5" "17\r" "0\r" "16\r" "N"));
  EXPECT_EQ(h.screen.Beeps(), 3u);
  EXPECT_EQ(Specs().substr(3 * 83), SpecBytes("DEFAULT", 7, 4, 15, 0, ""));
}

TEST_F(CustomiseTest, DirectoryOfAStoredRecordNeedsAnExistingDirectory) {
  h.keyboard.TypeText("2" "D" "NOPE\r");
  EXPECT_FALSE(h.Run(kCustomiseSpecifications));
  EXPECT_EQ(Trimmed(h.Row(20)),
            "SELECT DRIVE/PATH FOR PERSONAL BIDDING RECORD. CURRENT DRIVE/PATH IS -");
  EXPECT_EQ(Trimmed(h.Row(21)), "\\JOHN\\");
  EXPECT_EQ(Trimmed(h.Row(24)), "DIRECTORY NOT FOUND - TYPE ANOTHER OR ESC");
  EXPECT_EQ(h.st().game.PersonalDirectory, "\\JOHN\\");

  // GAMES is accepted because C:\GAMES exists, and it is stored with a backslash on each side.
  // JOHN's record is rewritten in place, with his colours kept and the name padded to ten
  // characters.
  ASSERT_TRUE(Customise("2" "D" "NOPE\r" "GAMES\r" "N"));
  EXPECT_EQ(Record(2).name, "JOHN      ");
  EXPECT_EQ(Specs().substr(83, 83), SpecBytes("JOHN", 14, 1, 15, 10, "\\GAMES\\"));
  EXPECT_EQ(h.st().game.PersonalDirectory, "\\GAMES\\");
  EXPECT_EQ(Specs().size(), 3u * 83);
}

TEST_F(CustomiseTest, MonochromeAsksNameAndDirectoryAndKeepsStoredColours) {
  // On a monochrome adapter the colour questions are skipped.
  h.p().palette.MonochromeAdapter = true;
  h.keyboard.TypeText("1");
  EXPECT_FALSE(h.Run(kCustomiseSpecifications));
  EXPECT_EQ(Trimmed(h.Row(5)), "COLORS CANNOT BE SET WITH A MONOCHROME ADAPTER");

  // Enter keeps the name, and C:GAMES gains a trailing backslash. MARY's stored colours are
  // written back unchanged, while the palette shows 7 on 0.
  ASSERT_TRUE(Customise("1" "\r" "C:GAMES\r" "N"));
  EXPECT_EQ(Specs().substr(0, 83), SpecBytes("MARY", 15, 0, 12, 11, "C:GAMES\\"));
  EXPECT_EQ(h.p().palette.TextColour, 7);
  EXPECT_EQ(h.p().palette.BackColour, 0);
}

TEST(CustomiseFaultTest, FullDiskGoesToTheTrapAndLeavesTheListAlone) {
  MemoryDisk memory;
  memory.SetDefaultDrive(-1);
  memory.SetFile("SPECS", SpecBytes("MARY", 15, 0, 12, 11, ""));
  auto owned = std::make_unique<FaultyDisk>(memory);
  FaultyDisk& disk = *owned;
  Harness h(std::move(owned));
  InstallErrorTrap(h.p());
  // Writing BOB as the second record fails on the faulty disk, and the error trap takes over.
  disk.FailWritesAfter(20);
  h.keyboard.TypeText("2" "BOB\r" "3" "2" "\r" "N");
  EXPECT_FALSE(h.Run(kCustomiseSpecifications));
  EXPECT_EQ(Trimmed(h.Row(24)).substr(0, 38), "DISK FULL - REPLACE DISKETTE IN DRIVE ");
  // SPECS is left closed, and reopening it still lists only MARY.
  EXPECT_EQ(memory.OpenCount("SPECS"), 0);
  memory.SetFile("CHECK", "");
  RecordFile specs = OpenSpecs(memory, false);
  EXPECT_EQ(ListedSpecifications(specs).size(), 1u);
}

}  // namespace
}  // namespace korvale
