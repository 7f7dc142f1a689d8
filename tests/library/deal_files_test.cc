/*
 * Tests for finding the library files at start-up, loading one deal from DEALREC, decoding
 * scripted-call fields, and opening the help file. Each harness runs on a memory disk, usually
 * built by LibraryDisk. Run(kStartProgram) returns false while the program is still waiting for
 * input and true once it has ended, as the Abort case shows. Files are checked by their numbers:
 * 1, 2 and 5. A typed "x" serves to dismiss a shown message before running again.
 */
#include "library/deal_files.h"

#include <gtest/gtest.h>

#include "custom/specs_record.h"
#include "frame/main_menu.h"
#include "frame/startup.h"
#include "support/harness.h"

namespace korvale {
namespace {

using testing::FixtureDeal;
using testing::Harness;
using testing::LibraryDisk;
using testing::Trimmed;

TEST(FindDealFiles, DealCountIsTheWholeAwardsRecords) {
  // DealCount is the AWARDS length divided by 60 and rounded down: 6000 and 6059 both give 100,
  // and 59 gives 0 with no error.
  for (auto [length, count] : {std::pair{6000, 100}, {6059, 100}, {59, 0}}) {
    auto disk = LibraryDisk(1);
    disk->SetFile("AWARDS", std::string(static_cast<size_t>(length), ' '));
    Harness h(std::move(disk));
    EXPECT_FALSE(h.Run(kStartProgram));
    EXPECT_EQ(h.st().game.DealCount, count) << length;
    EXPECT_EQ(h.st().ErrorLocation, "");
    EXPECT_TRUE(h.p().files.IsOpen(1));
  }
}

// A missing AWARDS file is not fatal; start-up goes on to the title screen with zero deals.
TEST(FindDealFiles, AMissingAwardsFileLeavesNoDeals) {
  auto disk = LibraryDisk(2);
  disk->Remove("AWARDS");
  Harness h(std::move(disk));
  EXPECT_FALSE(h.Run(kStartProgram));
  EXPECT_EQ(h.st().game.DealCount, 0);
  EXPECT_EQ(h.Text(1, 10, 28), " KORVALE by VORNEX SOFTWARE ");
}

// Either summary file being absent only produces a message on row 24; dismissing it reaches the
// title screen.
TEST(FindDealFiles, MissingSummaryFilesAreNamedAtStartUp) {
  for (const char* name : {"MISCDATA", "COMMENT"}) {
    auto disk = LibraryDisk(2);
    disk->Remove(name);
    Harness h(std::move(disk));
    EXPECT_FALSE(h.Run(kStartProgram));
    EXPECT_EQ(Trimmed(h.Row(24)), std::string("CANNOT FIND ") + name +
                                      " - SET SUMMARIES WILL SHOW NO EXPERTS' "
                                      "COMPARISON");
    h.keyboard.TypeText("x");
    EXPECT_FALSE(h.Run(kStartProgram));
    EXPECT_EQ(h.Text(1, 10, 28), " KORVALE by VORNEX SOFTWARE ") << name;
  }
}

// Drive A is the default and ready but lacks the files, and B is not ready, so the files are found
// on C. CurrentPath stays at A, while PersonalDirectory is replaced by the drive the files came
// from.
TEST(FindDealFiles, StartedFromATheFilesAreFoundOnC) {
  auto disk = std::make_unique<MemoryDisk>();
  disk->SetReady(0, true);  // a diskette without the files in A:
  disk->SetDefaultDrive(0);
  disk->SetFile("C:\\DEALREC", testing::DealRecordBytes(FixtureDeal{}));
  disk->SetFile("C:\\AWARDS", testing::AwardRecordBytes({"PASS05"}));
  Harness h(std::move(disk));  // B: is not ready
  h.st().game.PersonalDirectory = "A:\\GAMES\\";
  EXPECT_FALSE(h.Run(kStartProgram));
  EXPECT_EQ(h.st().game.CurrentPath, "A:\\");
  EXPECT_EQ(h.st().game.PersonalDirectory, "C:");
  EXPECT_EQ(h.st().game.DealCount, 1);
}

// A SPECS record named GAMES supplies the personal directory when the files are found on the
// default drive.
TEST(FindDealFiles, StartedElsewhereThePersonalDirectoryIsKept) {
  auto disk = LibraryDisk();
  SpecsRecord games;
  games.name = "GAMES";
  games.directory = "C:\\GAMES\\";
  disk->SetFile("SPECS", EncodeSpecsRecord(games));
  Harness h(std::move(disk));
  EXPECT_FALSE(h.Run(kStartProgram));
  EXPECT_EQ(h.st().game.PersonalDirectory, "C:\\GAMES\\");
}

// Neither the unrecognised key nor Retry gets past the prompt, since DEALREC is still absent;
// files 1 and 2 stay closed meanwhile.
TEST(FindDealFiles, MissingFilesAskAbortOrRetry) {
  auto disk = LibraryDisk(1);
  disk->Remove("DEALREC");
  Harness h(std::move(disk));
  h.keyboard.TypeText("xr");
  EXPECT_FALSE(h.Run(kStartProgram));
  EXPECT_EQ(Trimmed(h.Row(10)),
            "CANNOT FIND DEAL RECORD FILES - A(bort), R(etry).");
  EXPECT_FALSE(h.p().files.IsOpen(1));
  EXPECT_FALSE(h.p().files.IsOpen(2));

  // Abort is the only way out here; it ends the program and uninstalls the display.
  h.keyboard.TypeText("a");
  EXPECT_TRUE(h.Run(kStartProgram));  // Abort ends the program
  EXPECT_FALSE(h.display.Installed());
}

// A zero-length DEALREC and a directory in its place both lead to the same abort-or-retry prompt
// as a missing file.
TEST(FindDealFiles, AnEmptyDealFileOrADirectoryCountsAsMissing) {
  for (bool directory : {false, true}) {
    auto disk = LibraryDisk(1);
    if (directory) {
      disk->Remove("DEALREC");
      disk->MakeDirectory("DEALREC");
    } else {
      disk->SetFile("DEALREC", "");
    }
    Harness h(std::move(disk));
    EXPECT_FALSE(h.Run(kStartProgram));
    EXPECT_EQ(Trimmed(h.Row(10)),
              "CANNOT FIND DEAL RECORD FILES - A(bort), R(etry).")
        << directory;
  }
}

// Unlike DEALREC, an AWARDS directory is treated like a missing AWARDS file: zero deals, no error
// location, and file 1 still open.
TEST(FindDealFiles, AnAwardsDirectoryIsAnAbsentAwardsFile) {
  auto disk = LibraryDisk(1);
  disk->Remove("AWARDS");
  disk->MakeDirectory("AWARDS");
  Harness h(std::move(disk));
  EXPECT_FALSE(h.Run(kStartProgram));
  EXPECT_EQ(h.st().game.DealCount, 0);
  EXPECT_EQ(h.st().ErrorLocation, "");
  EXPECT_TRUE(h.p().files.IsOpen(1));
}

class LoadDealTest : public ::testing::Test {
 protected:
  // Each load builds a fresh harness whose disk holds the given fixture deals, then reads deal
  // number into cycle.CurrentDeal.
  void Load(std::vector<FixtureDeal> deals, int number) {
    h = std::make_unique<Harness>(LibraryDisk(deals));
    h->Run(kStartProgram);
    LoadDeal(h->p().files, h->p().st.cycle, number);
  }
  const Deal& deal() { return h->st().cycle.CurrentDeal; }
  std::unique_ptr<Harness> h;
};

TEST_F(LoadDealTest, HoldingsShowTheTenAs10AndKeepVoids) {
  FixtureDeal d;
  d.vulnerability = 'E';
  d.dealer = 'S';
  // Eight holdings separated by dots; an empty one between two dots is a void, and T is shown as
  // 10.
  d.cards = "AKT2..QJT98765.3.QJ9876.AKQJ.4.K2";
  Load({d}, 1);
  const char* expected[] = {"", "AK102", "", "QJ1098765", "3",
                            "QJ9876", "AKQJ", "4", "K2"};
  // Holdings are indexed 1 to 8; index 0 is not checked.
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(deal().Holdings[i], expected[i]) << i;
  EXPECT_EQ(deal().VulnerabilityText, "E-W");
  EXPECT_EQ(deal().DealerName, "South");
  EXPECT_EQ(deal().TurnLetter, "S");
}

TEST_F(LoadDealTest, UnknownCodesKeepThePreviousTexts) {
  FixtureDeal good, bad;
  good.vulnerability = 'B';
  good.dealer = 'E';
  bad.vulnerability = '?';
  bad.dealer = 'Q';
  // Deal 2 carries unknown vulnerability and dealer codes, so the texts from deal 1 survive its
  // load.
  Load({good, bad}, 1);
  LoadDeal(h->p().files, h->p().st.cycle, 2);
  EXPECT_EQ(deal().VulnerabilityText, "Both");
  EXPECT_EQ(deal().DealerName, "East");
  // A deal beyond the end of DEALREC loads as an empty record.
  LoadDeal(h->p().files, h->p().st.cycle, 7);
  EXPECT_EQ(deal().Holdings[1], "");
  EXPECT_TRUE(deal().NoScriptedCall);
}

TEST(DecodeScriptedCall, FieldsOfTheTable) {
  struct Case {
    std::string field;
    bool none;
    std::string seat, level, strain, kind;
    bool raise;
  } cases[] = {
      {"    ", true, "", "", "", "", false},
      {"S1HW", false, "S", "1", "H*", "Weak", false},
      {"N0DR", false, "N", "X", "D", "", true},
      {"NUCN", false, "N", "X", "C*", "Natural", false},
      {"N2NI", false, "N", "2", "NT*", "Intermediate", false},
      {"S1X ", false, "S", "1", "X", "", false},
      {"N1XW", false, "N", "1", "X", "", false},  // a plain double
      {"SOXR", false, "S", "X", "X", "", false},
      {"N3S-", false, "N", "3", "S", "", false},
      {"E1HW", true, "", "", "", "", false},      // not an opponent
      {"N9HW", true, "", "", "", "", false},
      {"N1QW", true, "", "", "", "", false},
      {std::string(4, '\0'), true, "", "", "", "", false},
  };
  for (const auto& c : cases) {
    Deal deal;
    deal.ScriptedKind = "stale";
    DecodeScriptedCall(c.field, deal);
    EXPECT_EQ(deal.NoScriptedCall, c.none) << c.field;
    EXPECT_EQ(deal.ScriptedSeat, c.seat) << c.field;
    EXPECT_EQ(deal.ScriptedLevel, c.level) << c.field;
    EXPECT_EQ(deal.ScriptedStrain, c.strain) << c.field;
    EXPECT_EQ(deal.ScriptedKind, c.kind) << c.field;
    EXPECT_EQ(deal.ScriptedRaise, c.raise) << c.field;
  }
}

// The default harness disk has no help file, so the search fails, shows a message, and leaves the
// keyboard lock state at 0.
TEST(FindHelpFile, MissingFileShowsAMessage) {
  Harness h;
  h.Run(kStartProgram);
  h.keyboard.TypeText("x");
  bool found = true;
  ASSERT_TRUE(h.Call([&](Program& p) { found = FindHelpFile(p); }));
  EXPECT_FALSE(found);
  EXPECT_EQ(Trimmed(h.Row(24)), "CANNOT FIND VOVOZOZI.LST FILE");
  EXPECT_EQ(h.keyboard.LockState(), 0);
}

// Once found, the help file stays open as file number 5 and no error location is set.
TEST(FindHelpFile, OpensTheHelpFileAsFile5) {
  auto disk = LibraryDisk(1);
  disk->SetFile("VOVOZOZI.LST", std::string(160, 'h'));
  Harness h(std::move(disk));
  h.Run(kStartProgram);
  bool found = false;
  ASSERT_TRUE(h.Call([&](Program& p) { found = FindHelpFile(p); }));
  EXPECT_TRUE(found);
  EXPECT_TRUE(h.p().files.IsOpen(5));
  EXPECT_EQ(h.st().ErrorLocation, "");
}

}  // namespace
}  // namespace korvale
