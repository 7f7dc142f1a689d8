#include "library/named_game.h"

#include <gtest/gtest.h>

#include "frame/error_trap.h"
#include "frame/startup.h"
#include "library/saved_position.h"
#include "platform/fakes/faulty_disk.h"
#include "records/game_file.h"
#include "support/harness.h"

namespace korvale {
namespace {

using testing::Harness;
using testing::Trimmed;

// Sessions of the program one after another on one disk, as a user who
// starts it again finds their files.
class NamedGameTest : public ::testing::Test {
 protected:
  NamedGameTest() : disk(testing::LibraryDisk(30)) {}
  std::unique_ptr<Harness> Session(const std::string& keys) {
    auto h = std::make_unique<Harness>(std::make_unique<FaultyDisk>(*disk));
    h->keyboard.TypeText(keys);
    h->Run(kStartProgram);
    return h;
  }
  std::unique_ptr<MemoryDisk> disk;
};

TEST_F(NamedGameTest, ANewGameIsSetUpAndStartsAtItsStartingDeal) {
  // B; 3 deals per cycle; record mistakes; starting deal 28; not continuous.
  auto h = Session("b3\ry28\rn");
  EXPECT_EQ(h->st().cycle.SlotCount, 3);
  EXPECT_TRUE(h->st().game.RecordMistakes);
  EXPECT_EQ(h->st().cycle.Slots[1].SlotDealNumber, 28);
  EXPECT_EQ(h->st().cycle.Slots[3].SlotDealNumber, 30);
  EXPECT_EQ(h->st().cycle.NextDeal, 31);
  EXPECT_EQ(h->Text(1, 1, 53),
            " CONTRACT BRIDGE BIDDING - INDIVIDUAL FILE `GAME1' - ");
  EXPECT_EQ(disk->Contents("GAME1.FIL").size(), 31u * 6);
  EXPECT_EQ(disk->Contents("GAME1.FIL").substr(180), " END  ");
  EXPECT_EQ(disk->Contents("STARTDL").substr(0, 22),
            "GAME1.FIL           \x1c" + std::string(1, '\0'));
}

TEST_F(NamedGameTest, TheContinuousQuestionDescribesTheModeBehindEscape) {
  auto h = Session("c\rn\r\x1b");
  EXPECT_EQ(Trimmed(h->Row(1)),
            "   In non-continuous mode a cycle of deals is played to completion.");
  EXPECT_EQ(Trimmed(h->Row(6)), "");
  EXPECT_EQ(h->Fg(1, 4), 14);
  EXPECT_EQ(Trimmed(h->Row(24)), "DO YOU WANT TO PLAY IN CONTINUOUS MODE? (Y/N)");
  EXPECT_EQ(Trimmed(h->Row(25)),
            "STRIKE ESC FOR A DESCRIPTION OF CONTINUOUS MODE");
  EXPECT_EQ(h->Fg(24, 1), 14);
  EXPECT_EQ(h->Fg(24, 41), 7);
}

TEST_F(NamedGameTest, AGameLeftAndResumedContinuesWhereItStopped) {
  // West opens 1 H on deal 1; North passes; slot 2 comes up; quit there.
  Harness first(std::make_unique<FaultyDisk>(*disk));
  first.keyboard.TypeText("b2\rn\rn1h\r");
  first.keyboard.TypeExtended(scan::kAltS);
  first.Run(kStartProgram);
  ASSERT_TRUE(disk->HasFile("GAME1"));

  auto second = Session("b");
  EXPECT_EQ(second->st().cycle.CurrentSlot, 2);
  EXPECT_EQ(second->st().cycle.Slots[1].AuctionCells[1], "1 HW");
  EXPECT_EQ(second->st().cycle.Slots[1].AuctionCells[2], "PassN");
  EXPECT_EQ(second->Text(3, 38, 3), " 2 ");
}

// SIGHUP or SIGTERM while a call is being typed: the run loop saves the
// game as Alt+S would and ends the program; away from a game nothing is
// written.
TEST_F(NamedGameTest, AnEndAskedFromOutsideSavesTheGameAsAltSWould) {
  Harness first(std::make_unique<FaultyDisk>(*disk));
  first.keyboard.TypeText("b2\rn\rn1h\r1");
  first.keyboard.RequestEndWhenIdle();
  EXPECT_TRUE(first.Run(kStartProgram));  // the program ended
  EXPECT_FALSE(first.display.Installed());
  ASSERT_TRUE(disk->HasFile("GAME1"));

  auto second = Session("b");
  EXPECT_EQ(second->st().cycle.CurrentSlot, 2);
  EXPECT_EQ(second->st().cycle.Slots[1].AuctionCells[1], "1 HW");
  EXPECT_EQ(second->st().cycle.Slots[1].AuctionCells[2], "PassN");
  EXPECT_EQ(second->st().cycle.Slots[2].AuctionCells[1], "");  // the half-typed call

  // At the menu after leaving the game: nothing more is saved.
  const std::string saved = disk->Contents("GAME1");
  Harness menu(std::make_unique<FaultyDisk>(*disk));
  menu.keyboard.TypeText("b");
  menu.keyboard.TypeExtended(scan::kAltS);
  menu.keyboard.RequestEndWhenIdle();
  EXPECT_TRUE(menu.Run(kStartProgram));
  EXPECT_EQ(disk->Contents("GAME1"), saved);
}

TEST_F(NamedGameTest, AGameLeftAtTheEndOfItsCycleTakesTheNewDealsPerCycle) {
  auto h = Session("b");
  // A game saved with its cycle complete and left at the end-of-cycle
  // prompt: slot 1 current, its cell 4 emptied.
  ProgramState saved;
  saved.cycle.ResizeSlots(10);
  saved.cycle.NextDeal = 11;
  saved.cycle.CurrentSlot = 1;
  for (int s = 1; s <= 10; ++s) {
    saved.cycle.Slots[s].SlotDealNumber = s;
    saved.cycle.Slots[s].SlotContract = "3N E";
  }
  disk->SetFile("GAME1", EncodePosition(saved.game, saved.cycle, saved.stats, false));
  disk->SetFile("GAME1.FIL", std::string(30 * 6, ' ') + " END  ");
  // Option G: 20 deals per cycle; then B resumes.
  auto resumed = Session("g20\rb");
  EXPECT_EQ(resumed->st().cycle.SlotCount, 20);
  EXPECT_EQ(resumed->st().cycle.Slots[1].SlotDealNumber, 11);
  EXPECT_EQ(resumed->st().cycle.Slots[20].SlotDealNumber, 30);
  EXPECT_EQ(resumed->st().cycle.NextDeal, 31);

  // A cycle with calls in progress keeps them whatever option G said.
  saved.cycle.Slots[3].SlotContract = "";
  saved.cycle.Slots[3].AuctionCells[1] = "PassW";
  disk->SetFile("GAME1", EncodePosition(saved.game, saved.cycle, saved.stats, false));
  auto kept = Session("g20\rb");
  EXPECT_EQ(kept->st().cycle.SlotCount, 10);
  EXPECT_EQ(kept->st().cycle.CurrentSlot, 3);
}

TEST_F(NamedGameTest, AGameWithoutAPositionStartsAFreshCycleSilently) {
  disk->SetFile("GAME1.FIL", std::string(30 * 6, ' ') + " END  ");
  auto h = Session("b");
  EXPECT_EQ(h->st().cycle.Slots[1].SlotDealNumber, 1);
  EXPECT_EQ(h->Text(3, 30, 8), " DEAL #:");
}

TEST_F(NamedGameTest, ADamagedPositionIsKeptAsideAndANewCycleStarts) {
  std::string file(30 * 6, ' ');
  file.replace(0, 6, std::string("1S W") + '\x05' + '\0');
  file.replace(6, 6, std::string("Pass") + '\0' + '\0');
  disk->SetFile("GAME1.FIL", file + " END  ");
  disk->SetFile("GAME1", "3,1,10,\"\",\"N\"\r\n0,0,\"\",0,");
  auto h = Session("b");
  EXPECT_EQ(Trimmed(h->Row(24)),
            "POSITION OF GAME1 IS DAMAGED - KEPT AS GAME1.BAD; A NEW CYCLE STARTS");
  h->keyboard.TypeText("x");
  h->Run(kStartProgram);
  EXPECT_TRUE(disk->HasFile("GAME1.BAD"));
  EXPECT_FALSE(disk->HasFile("GAME1"));
}

TEST_F(NamedGameTest, AuxiliaryGamesTakeOnlyValidNames) {
  disk->SetFile("OLDGAME.FIL", std::string(6, ' '));
  auto h = Session("d");
  EXPECT_EQ(h->Text(1, 1, 32), "INITIALIZE/PLAY AUXILIARY GAMES:");
  EXPECT_EQ(h->Bg(1, 1), 7);
  EXPECT_NE(h->screen.RowText(6).find("OLDGAME .FIL"), std::string::npos);
  h->keyboard.TypeText("A:B\r");
  int row = 0;
  for (int r = 1; r <= 25; ++r) {
    if (h->Row(r).rfind("ENTER THE NAME OF THE DESIRED FILE:", 0) == 0) row = r;
  }
  ASSERT_GT(row, 0);
  h->keyboard.TypeText("d");
  auto refused = Session("dA:B\r");
  EXPECT_EQ(refused->screen.Beeps(), 1u);
  EXPECT_EQ(refused->st().game.GameName, "");
  auto taken = Session("dmine\r");
  EXPECT_EQ(taken->st().game.GameName, "MINE");
  EXPECT_EQ(taken->st().game.GameFileName, "MINE.FIL");
  // Created only once its set-up is complete.
  EXPECT_FALSE(disk->HasFile("MINE.FIL"));
  taken->keyboard.TypeText("3\rn\r\rn");
  taken->Run(kOpenNamedGame);
  EXPECT_TRUE(disk->HasFile("MINE.FIL"));
}

TEST_F(NamedGameTest, AReservedNameIsRefusedWithItsReason) {
  const std::string awards = disk->Contents("AWARDS");
  auto h = Session("dawards\r");
  EXPECT_EQ(h->screen.Beeps(), 1u);
  EXPECT_EQ(Trimmed(h->Row(24)),
            "AWARDS IS THE NAME OF ONE OF THE PROGRAM'S OWN FILES - CHOOSE ANOTHER");
  EXPECT_EQ(h->st().game.GameName, "");
  // Another name is still asked for, and taken.
  h->keyboard.TypeText("mine\r");
  h->Run(kAuxiliaryGameScreen);
  EXPECT_EQ(h->st().game.GameName, "MINE");
  EXPECT_EQ(disk->Contents("AWARDS"), awards);
  EXPECT_FALSE(disk->HasFile("AWARDS.FIL"));
}

TEST_F(NamedGameTest, NamedGamesNeedALibraryWithDeals) {
  disk->SetFile("AWARDS", "");
  for (const char* keys : {"b", "c", "d"}) {
    auto h = Session(keys);
    EXPECT_EQ(Trimmed(h->Row(24)),
              "NO DEALS TO PLAY - A NAMED GAME NEEDS DEALREC AND AWARDS WITH DEALS")
        << keys;
    h->keyboard.TypeText("x");
    h->Run(kStartProgram);
    EXPECT_EQ(h->Text(1, 10, 28), " KORVALE by VORNEX SOFTWARE ") << keys;
  }
  disk->SetFile("GAME1.FIL", std::string(30 * 6, ' ') + " END  ");
  auto h = Session("b");
  EXPECT_EQ(disk->Contents("GAME1.FIL"), std::string(30 * 6, ' ') + " END  ");
  EXPECT_FALSE(disk->HasFile("GAME2.FIL"));
}

TEST_F(NamedGameTest, EscapeAtAnySetUpQuestionLeavesWithNothingWritten) {
  // Escape on an empty deals-per-cycle field, at the mistakes question, on
  // an empty starting-deal field (after erasing what was typed), and at the
  // continuous question once its description is shown.
  for (const char* keys : {"b\x1b", "b3\r\x1b", "b3\ry12\x1b\x1b",
                           "b\rn\r\x1b\x1b"}) {
    auto h = Session(keys);
    EXPECT_EQ(h->Text(1, 10, 28), " KORVALE by VORNEX SOFTWARE ") << keys;
    EXPECT_FALSE(disk->HasFile("GAME1.FIL")) << keys;
    EXPECT_FALSE(disk->HasFile("STARTDL")) << keys;
    EXPECT_FALSE(disk->HasFile("GAME1")) << keys;
  }
  // Option G still takes Escape as erasing the field.
  auto g = Session("g\x1b" "5\r");
  EXPECT_EQ(g->st().cycle.SlotCount, 5);
}

TEST_F(NamedGameTest, ADamagedGameFileIsKeptAsideAndMayBeLeft) {
  // A game file cut short: its results are kept, never blanked.
  std::string cut = "4S W" + std::string(1, '\x07') + '\0' + std::string(60, ' ');
  disk->SetFile("GAME1.FIL", cut);
  auto h = Session("b");
  EXPECT_EQ(Trimmed(h->Row(23)),
            "THE GAME FILE GAME1.FIL IS DAMAGED; IT IS KEPT AS GAME1.BAD.");
  EXPECT_EQ(Trimmed(h->Row(24)),
            "STRIKE ESC TO LEAVE, ANY OTHER KEY TO SET UP GAME1 AS A NEW GAME");
  EXPECT_EQ(disk->Contents("GAME1.BAD"), cut);
  EXPECT_FALSE(disk->HasFile("GAME1.FIL"));
  h->keyboard.TypeText("\x1b");
  h->Run(kStartProgram);
  EXPECT_EQ(h->Text(1, 10, 28), " KORVALE by VORNEX SOFTWARE ");
  EXPECT_FALSE(disk->HasFile("GAME1.FIL"));

  // Another key sets the game up afresh; the kept copy stays.
  disk->SetFile("GAME1.FIL", cut);
  auto again = Session("b \rn\r\rn");
  EXPECT_EQ(disk->Contents("GAME1.BAD"), cut);
  EXPECT_EQ(disk->Contents("GAME1.BA1"), cut);
  EXPECT_EQ(disk->Contents("GAME1.FIL"), std::string(30 * 6, ' ') + " END  ");
}

TEST_F(NamedGameTest, ContinuousModeRefillsAFinishedSlot) {
  auto h = Session("b2\rn29\ry");
  ProgramState& st = h->st();
  EXPECT_TRUE(st.game.ContinuousMode);
  ASSERT_EQ(st.cycle.NextDeal, 31);  // deals 29 and 30 fill the cycle
  st.cycle.CurrentSlot = 2;
  st.cycle.Slots[2].SlotContract = "4S W";
  st.cycle.Slots[2].SlotPoints = 7;
  RefillSlot(h->p());
  EXPECT_EQ(st.cycle.FinishedDeal, 30);
  EXPECT_EQ(st.cycle.Slots[2].SlotDealNumber, 1);
  EXPECT_EQ(st.cycle.Slots[2].SlotContract, "");
  EXPECT_EQ(st.cycle.NextDeal, 2);
  EXPECT_EQ(disk->Contents("GAME1.FIL").substr(29 * 6, 6),
            std::string("4S W") + '\x07' + '\0');
}

TEST_F(NamedGameTest, TheEndOfTheSeriesIsAskedAtTheLastDeal) {
  auto h = Session("b1\rn30\rn");
  ProgramState& st = h->st();
  st.game.ContinuousMode = true;
  st.cycle.NextDeal = 30;
  st.cycle.CurrentSlot = 1;
  st.cycle.Slots[1].SlotContract = "PASS";
  h->keyboard.TypeText("e");
  ASSERT_TRUE(h->Call([](Program& p) { RefillSlot(p); }));
  EXPECT_FALSE(st.game.ContinuousMode);
  EXPECT_EQ(Trimmed(h->Row(24)), "");
  EXPECT_EQ(Trimmed(h->Row(25)), "OR WOULD YOU LIKE TO END THE SERIES (E)");
  EXPECT_EQ(st.cycle.Slots[1].SlotDealNumber, 30);  // refilled all the same
  EXPECT_EQ(st.cycle.NextDeal, 1);
}

// A position of GAME1 whose ten slots hold deals first..first + 9.
ProgramState SavedCycle(int first, int next_deal) {
  ProgramState saved;
  saved.game.DealCount = 30;
  saved.cycle.ResizeSlots(10);
  saved.cycle.NextDeal = next_deal;
  saved.cycle.CurrentSlot = 1;
  for (int s = 1; s <= 10; ++s) saved.cycle.Slots[s].SlotDealNumber = first + s - 1;
  return saved;
}

TEST_F(NamedGameTest, ACycleLeftAtItsEndIsNeverSummedUpTwice) {
  ProgramState saved = SavedCycle(1, 11);
  for (int s = 1; s <= 10; ++s) saved.cycle.Slots[s].SlotContract = "3N E";
  saved.stats.SetBandCounts[2] = 1;  // counted when the summary was shown
  disk->SetFile("GAME1", EncodePosition(saved.game, saved.cycle, saved.stats, false));
  disk->SetFile("GAME1.FIL", std::string(30 * 6, ' ') + " END  ");
  auto h = Session("b");
  EXPECT_EQ(h->st().cycle.Slots[1].SlotDealNumber, 11);
  EXPECT_EQ(h->st().cycle.Slots[10].SlotDealNumber, 20);
  EXPECT_EQ(h->st().stats.SetBandCounts[2], 1);
  EXPECT_EQ(h->Text(3, 30, 8), " DEAL #:");  // bidding, not a summary
}

TEST_F(NamedGameTest, ACycleLeftUnplayedTakesTheNewDealsPerCycleFromItsFirstDeal) {
  // Left straight after its set-up; option G then asks for 4 deals.
  disk->SetFile("GAME1", EncodePosition(SavedCycle(1, 11).game, SavedCycle(1, 11).cycle,
                                       SavedCycle(1, 11).stats, false));
  disk->SetFile("GAME1.FIL", std::string(30 * 6, ' ') + " END  ");
  auto h = Session("g4\rb");
  ASSERT_EQ(h->st().cycle.SlotCount, 4);
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(h->st().cycle.Slots[s].SlotDealNumber, s);
  EXPECT_EQ(h->st().cycle.NextDeal, 5);

  // A continuous cycle whose slot 1 was refilled starts from the earliest of
  // its deals in the sequence.
  ProgramState refilled = SavedCycle(1, 12);
  refilled.cycle.Slots[1].SlotDealNumber = 11;
  disk->SetFile("GAME1", EncodePosition(refilled.game, refilled.cycle, refilled.stats, false));
  auto again = Session("g4\rb");
  EXPECT_EQ(again->st().cycle.Slots[1].SlotDealNumber, 2);
  EXPECT_EQ(again->st().cycle.NextDeal, 6);
}

TEST_F(NamedGameTest, ALostOrDamagedPositionRestartsAtTheFirstUnplayedDeal) {
  std::string file(30 * 6, ' ');
  file.replace(0, 6, std::string("1S W") + '\x05' + '\0');
  file.replace(6, 6, std::string("Pass") + '\0' + '\0');
  disk->SetFile("GAME1.FIL", file + " END  ");
  auto missing = Session("b");
  EXPECT_EQ(missing->st().cycle.Slots[1].SlotDealNumber, 3);

  // A damaged position with an intact game line keeps its settings.
  ProgramState saved = SavedCycle(1, 11);
  saved.cycle.ResizeSlots(5);
  saved.game.ContinuousMode = true;
  saved.game.RecordMistakes = true;
  std::string bytes = EncodePosition(saved.game, saved.cycle, saved.stats, false);
  disk->SetFile("GAME1", bytes.substr(0, bytes.size() - 20));
  auto damaged = Session("b ");
  EXPECT_EQ(damaged->st().cycle.Slots[1].SlotDealNumber, 3);
  EXPECT_EQ(damaged->st().cycle.SlotCount, 5);
  EXPECT_TRUE(damaged->st().game.ContinuousMode);
  EXPECT_TRUE(damaged->st().game.RecordMistakes);
}

TEST_F(NamedGameTest, ANewGameAndALostPositionStartWithCleanStatistics) {
  auto h = Session("b");
  ProgramState& st = h->st();
  auto dirty = [&] {
    st.stats.PointsHistogram[7] = 4;
    st.stats.SetBandCounts[3] = 2;
    st.stats.MistakeCount = 9;
    st.stats.BidCount = 12;
    st.stats.GameCalls = 40;
  };
  auto clean = [&](const char* what) {
    EXPECT_EQ(st.stats.PointsHistogram[7], 0) << what;
    EXPECT_EQ(st.stats.SetBandCounts[3], 0) << what;
    EXPECT_EQ(st.stats.MistakeCount, 0) << what;
    EXPECT_EQ(st.stats.BidCount, 0) << what;
    EXPECT_EQ(st.stats.GameCalls, 0) << what;
  };
  dirty();
  st.game.GameName = "GAME2";
  st.game.GameFileName = "GAME2.FIL";
  h->keyboard.TypeText("\rn\rn");
  h->Run(kOpenNamedGame);
  clean("new game");
  dirty();
  h->Run(kOpenNamedGame);  // GAME2.FIL exists now, its position does not
  clean("no position");
}

TEST_F(NamedGameTest, AFailedRestoreLeavesNoFlagBehind) {
  disk->SetFile("GAME1.FIL", std::string(30 * 6, ' ') + " END  ");
  disk->SetFile("GAME1", "damaged");
  Harness h(std::make_unique<FaultyDisk>(*disk));
  h.Run(kStartProgram);
  static_cast<FaultyDisk&>(h.disk()).FailNext(DiskOp::kRename,
                                             fault::kPermissionDenied);
  h.st().game.GameName = "GAME1";
  h.st().game.GameFileName = "GAME1.FIL";
  h.Run(kOpenNamedGame);
  EXPECT_NE(Trimmed(h.Row(22)).find("ERROR"), std::string::npos);
  // A later missing file is an error the user sees, not a new cycle.
  h.keyboard.TypeText("x");
  EXPECT_EQ(HandleError(h.p(), RuntimeFault(fault::kFileNotFound)).name,
            std::string("MainMenuFull"));
}

}  // namespace
}  // namespace korvale
