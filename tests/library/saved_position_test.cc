/*
 * Tests for the saved position. EncodePosition turns the game, cycle and statistics into
 * CRLF-ended lines of comma-separated fields. DecodePosition and DecodeAnyPosition parse those
 * lines back, or refuse them with a reason, and ApplyPosition copies a parsed position into live
 * state only after parsing has succeeded. FillGame gives every saved field a distinct value so
 * each round trip can be checked field by field. The QuitGameTest fixture drives the whole program
 * through a Harness on a memory disk to check quitting, failed saves with their retry and leave
 * choices, and RestorePosition, which sets damaged files aside under fresh names.
 */
#include "library/saved_position.h"

#include <gtest/gtest.h>

#include "frame/startup.h"
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/fakes/faulty_disk.h"
#include "platform/host_disk.h"
#include "platform/text_items.h"
#include "platform/temp_dir.h"
#include "support/harness.h"

namespace korvale {
namespace {

// Decodes a position into `st` as the program restores one; false, `st`
// untouched, when the bytes are refused.
bool DecodeInto(std::string_view bytes, bool with_partner_line,
                ProgramState& st, std::string* why) {
  // The library size comes from st.game.DealCount, so the same bytes can be accepted or refused
  // depending on it; the damage cases below use 2400.
  auto position =
      DecodePosition(bytes, with_partner_line, st.game.DealCount, why);
  // Returning before ApplyPosition is what keeps `st` unchanged on refusal; the damage test checks
  // this by presetting four slots and next deal 77.
  if (!position) return false;
  ApplyPosition(std::move(*position), st.game, st.cycle, st.stats);
  return true;
}

using testing::Harness;

// A game state with something in every field the position holds.
void FillGame(ProgramState& st, int slots) {
  st.game.GameName = "GAME1";
  st.game.GameFileName = "GAME1.FIL";
  st.game.DealCount = 2400;
  // ResizeSlots runs before any slot is written; slots are indexed from 1, as the loop below
  // shows, so index 0 is never filled.
  st.cycle.ResizeSlots(slots);
  st.cycle.NextDeal = 2401;
  st.cycle.CurrentSlot = slots;
  st.game.ContinuousMode = true;
  st.game.RecordMistakes = true;
  // Neighbouring slots get different values: slot s has deal 2400 - s, is busy when s is odd, is
  // pending when s is 2 or 3 modulo 4, and has contract "4S W", "" or "Pass Out" as s modulo 3 is
  // 1, 2 or 0.
  for (int s = 1; s <= slots; ++s) {
    Slot& slot = st.cycle.Slots[static_cast<size_t>(s)];
    slot.SlotDealNumber = 2400 - s;
    slot.ScriptedBusy = s % 2 == 1;
    slot.ScriptedPending = (s / 2) % 2 == 1;
    slot.SlotContract = s % 3 == 0 ? "Pass Out" : (s % 3 == 1 ? "4S W" : "");
    slot.SlotPoints = s % 13;
    slot.AuctionCells[1] = "1 SW";
    slot.AuctionCells[2] = "2 H*N";
    slot.AuctionCells[17] = "D'bleN";
    slot.AuctionCells[36] = "PassS";
  }
  // Thirteen entries, 0 to 12, which account for the 13 in the line counts below.
  for (int k = 0; k <= 12; ++k) {
    st.stats.PointsHistogram[static_cast<size_t>(k)] = k * 3;
    st.stats.SetBandCounts[static_cast<size_t>(k)] = 12 - k;
  }
  st.stats.GameCalls = 321;
  st.stats.MistakeCount = 17;
  // BidCount has a fraction here, but the totals line writes 12 for it, so the round-trip test
  // sets a whole number before comparing.
  st.stats.BidCount = 12.5f;
}

// Counts CRLF pairs, that is, complete lines; a last line without CRLF is not counted, and the
// bound i + 1 < size keeps compare inside the string, giving 0 for an empty one.
int Lines(const std::string& bytes) {
  int lines = 0;
  for (size_t i = 0; i + 1 < bytes.size(); ++i) lines += bytes.compare(i, 2, "\r\n") == 0;
  return lines;
}

TEST(SavedPosition, AReaderThatDoesNotKnowTheKindTakesEitherAndRefusesDamage) {
  ProgramState saved;
  FillGame(saved, 2);
  saved.game.PartnerName = "ANN";
  saved.game.PartnerSeat = "E";
  // The same state is encoded without and with the partner line; DecodeAnyPosition must tell the
  // two apart on its own, and only the remote kind brings PartnerName back.
  for (bool remote : {false, true}) {
    std::string why;
    const std::optional<SavedPosition> restored = DecodeAnyPosition(
        EncodePosition(saved.game, saved.cycle, saved.stats, remote), 0, &why);
    ASSERT_TRUE(restored) << why;
    EXPECT_EQ(restored->SlotCount(), 2) << remote;
    EXPECT_EQ(restored->PartnerName, remote ? "ANN" : "") << remote;
  }
  std::string why;
  // Two fields on one line fits neither kind, so it is refused with a reason filled in.
  EXPECT_FALSE(DecodeAnyPosition("1,2\r\n", 0, &why));
  EXPECT_FALSE(why.empty());
}

TEST(SavedPosition, RoundTripsEveryField) {
  // 1, 10 and 500 cover the smallest cycle, the default and the largest count the setup dialogue
  // allows.
  for (int slots : {1, 10, 500}) {
    ProgramState saved;
    FillGame(saved, slots);
    saved.stats.BidCount = 12;
    std::string bytes = EncodePosition(saved.game, saved.cycle, saved.stats, false);
    // One header line, five lines per slot, 13 histogram lines and one totals line: for 10 slots
    // that is 1 + 50 + 13 + 1 = 65, the count the quit test expects.
    EXPECT_EQ(Lines(bytes), 1 + 5 * slots + 13 + 1) << slots;
    ProgramState restored;
    restored.game.DealCount = 2400;
    // Starting from three slots shows the decode resizes to the saved count; Slots has one extra
    // entry because slot 0 is unused.
    restored.cycle.ResizeSlots(3);
    std::string why;
    ASSERT_TRUE(DecodeInto(bytes, false, restored, &why)) << why;
    EXPECT_EQ(restored.cycle.SlotCount, slots);
    EXPECT_EQ(restored.cycle.Slots.size(), static_cast<size_t>(slots) + 1);
    EXPECT_EQ(restored.cycle.NextDeal, 2401);
    EXPECT_EQ(restored.cycle.CurrentSlot, slots);
    EXPECT_TRUE(restored.game.ContinuousMode);
    EXPECT_TRUE(restored.game.RecordMistakes);
    for (int s = 1; s <= slots; ++s) {
      const Slot& a = saved.cycle.Slots[static_cast<size_t>(s)];
      const Slot& b = restored.cycle.Slots[static_cast<size_t>(s)];
      ASSERT_EQ(a.SlotDealNumber, b.SlotDealNumber);
      ASSERT_EQ(a.SlotContract, b.SlotContract);
      ASSERT_EQ(a.SlotPoints, b.SlotPoints);
      ASSERT_EQ(a.ScriptedBusy, b.ScriptedBusy);
      ASSERT_EQ(a.ScriptedPending, b.ScriptedPending);
      ASSERT_EQ(a.AuctionCells, b.AuctionCells);
    }
    EXPECT_EQ(restored.stats.PointsHistogram, saved.stats.PointsHistogram);
    EXPECT_EQ(restored.stats.SetBandCounts, saved.stats.SetBandCounts);
    EXPECT_EQ(restored.stats.GameCalls, 321);
    EXPECT_EQ(restored.stats.MistakeCount, 17);
    EXPECT_EQ(restored.stats.BidCount, 12.0f);
  }
}

TEST(SavedPosition, LinesAreQuotedCommaSeparatedAndCrLf) {
  ProgramState st;
  FillGame(st, 1);
  st.game.PartnerName = "ANNE";
  st.game.PartnerSeat = "W";
  std::string bytes = EncodePosition(st.game, st.cycle, st.stats, true);
  // With the partner line the file opens with the quoted name and seat, then the header: 2401 is
  // NextDeal, the two 1s are the current slot and slot count, then the mode and mistake flag as
  // quoted words; 12 + 27 + 10 = 49 characters end on slot 1's contract.
  EXPECT_EQ(bytes.substr(0, 49),
            "\"ANNE\",\"W\"\r\n2401,1,1,\"Continuous\",\"Y\"\r\n0,1,\"4S W\"");
  // Auction cells are written in index order, each quoted, and empty cells stay as "" so cells 3
  // and 4 keep their places after cells 1 and 2.
  EXPECT_NE(bytes.find("\"1 SW\",\"2 H*N\",\"\",\"\""), std::string::npos);
  // The totals line is GameCalls, MistakeCount and BidCount; BidCount is 12.5 from FillGame and
  // appears as its integer part, 12.
  EXPECT_EQ(bytes.substr(bytes.size() - 11), "321,17,12\r\n");
  // The partner line adds one: 1 + 1 + 5 + 13 + 1 = 21 lines for one slot.
  EXPECT_EQ(Lines(bytes), 1 + 1 + 5 + 13 + 1);
}

TEST(SavedPosition, DamagedOrShortFilesAreNotTakenAsPositions) {
  ProgramState saved;
  FillGame(saved, 10);
  // Most cases below change one thing in this valid 10-slot file, so each refusal comes from that
  // change.
  const std::string good = EncodePosition(saved.game, saved.cycle, saved.stats, false);
  ProgramState remote_saved = saved;
  remote_saved.game.PartnerName = "BOB";
  remote_saved.game.PartnerSeat = "E";
  struct Case {
    std::string name, bytes;
  } cases[] = {
      {"short", good.substr(0, good.size() / 2)},
      {"empty", ""},
      {"remote file read alone", EncodePosition(remote_saved.game, remote_saved.cycle, remote_saved.stats, true)},
      {"slot count too big", "1,1,501,\"\",\"N\"\r\n" + good.substr(good.find("\r\n") + 2)},
      {"garbage number", "x1,1,10,\"\",\"N\"" + good.substr(good.find("\r\n"))},
      {"bad deal", [&] {
         // ",2399\r\n" is the line ending with slot 1's deal number, 2400 - 1; replacing it gives
         // deal 0.
         std::string b = good;
         b.replace(b.find(",2399\r\n"), 7, ",0\r\n");
         return b;
       }()},
      // Deal numbers past the library would show empty hands and write
      // nothing.
      {"slot deal past the library", [&] {
         std::string b = good;
         b.replace(b.find(",2399\r\n"), 7, ",3000\r\n");
         return b;
       }()},
      {"next deal past the library", "2402" + good.substr(4)},
      {"next deal 0", "0" + good.substr(4)},
  };
  for (const auto& c : cases) {
    ProgramState st;
    // DealCount matches the saved library, while four slots and next deal 77 differ from the file,
    // so any partial apply would show in the checks below.
    st.game.DealCount = 2400;
    st.cycle.ResizeSlots(4);
    st.cycle.NextDeal = 77;
    std::string why;
    EXPECT_FALSE(DecodeInto(c.bytes, false, st, &why)) << c.name;
    EXPECT_FALSE(why.empty()) << c.name;
    EXPECT_EQ(st.cycle.SlotCount, 4) << c.name;  // untouched
    EXPECT_EQ(st.cycle.NextDeal, 77) << c.name;
  }
}

class QuitGameTest : public ::testing::Test {
 protected:
  // The program is started before FillGame overwrites the game, and the auction fields put the
  // user mid-auction in slot 3 with a call partly typed into its cell.
  void SetUp() override {
    h.Run(kStartProgram);
    FillGame(h.st(), 10);
    h.st().cycle.CurrentSlot = 3;
    h.st().auction.InAuction = true;
    h.st().auction.AuctionRound = 2;
    h.st().auction.AuctionSeat = 3;  // cell 11
    h.st().cycle.Slots[3].AuctionCells[11] = "3";
  }
  // The default Harness disk is taken to be a MemoryDisk; tests below wrap this same object in a
  // FaultyDisk, so what the faulty harness writes lands here.
  MemoryDisk& disk() { return static_cast<MemoryDisk&>(h.disk()); }
  Harness h;
};

TEST_F(QuitGameTest, WritesThePositionWithoutTheCallBeingTyped) {
  h.Run(kQuitGame);
  ASSERT_TRUE(disk().HasFile("GAME1"));
  std::string bytes = disk().Contents("GAME1");
  // 65 is the ten-slot line count without the partner line.
  EXPECT_EQ(Lines(bytes), 65);
  // The half-entered call is cleared on quitting, so it is neither saved nor left in the slot.
  EXPECT_EQ(h.st().cycle.Slots[3].AuctionCells[11], "");
  EXPECT_EQ(h.st().stats.BidCount, 12.0f);  // its integer part, kept in memory too
  EXPECT_EQ(bytes.substr(bytes.size() - 11), "321,17,12\r\n");
  EXPECT_EQ(h.Text(1, 10, 28), " KORVALE by VORNEX SOFTWARE ");
}

TEST_F(QuitGameTest, RandomPracticeWritesNothing) {
  h.st().game.GameName = "RANGAM";
  // With this game name and no game file, quitting still clears the typed call but writes no file.
  h.st().game.GameFileName = "";
  h.Run(kQuitGame);
  EXPECT_FALSE(disk().HasFile("RANGAM"));
  EXPECT_EQ(h.st().cycle.Slots[3].AuctionCells[11], "");
}

TEST_F(QuitGameTest, AFailedSaveOffersRetryOrLeaveAndKeepsTheOldPosition) {
  struct Case {
    const char* what;
    void (*arm)(FaultyDisk&);
    const char* line;
  } cases[] = {
      {"disk full", [](FaultyDisk& d) { d.FailWritesAfter(100); },
       "POSITION NOT SAVED (ERROR 61) IN C:"},
      {"read-only directory",
       [](FaultyDisk& d) { d.FailOpen("GAME1.$$$", fault::kPermissionDenied); },
       "POSITION NOT SAVED (ERROR 70) IN C:"},
  };
  for (const auto& c : cases) {
    disk().SetFile("GAME1", "OLD POSITION");
    // A fresh Harness wraps the fixture's memory disk in a FaultyDisk, so faults hit only this
    // harness while disk() shows the files it left.
    Harness full(std::make_unique<FaultyDisk>(disk()));
    full.Run(kStartProgram);
    FaultyDisk& faulty = static_cast<FaultyDisk&>(full.disk());
    FillGame(full.st(), 10);
    full.st().game.PersonalDirectory = "C:";
    // Encoded before the fault is armed: the bytes a successful retry must leave in GAME1.
    const std::string position = EncodePosition(full.st().game, full.st().cycle, full.st().stats, false);
    c.arm(faulty);
    // Run returns false while the program waits for the retry-or-leave key; the read-only case
    // fails on opening GAME1.$$$, not GAME1, and GAME1 keeps its old bytes in both cases.
    EXPECT_FALSE(full.Run(kQuitGame)) << c.what;
    EXPECT_EQ(testing::Trimmed(full.Row(23)), c.line) << c.what;
    EXPECT_EQ(testing::Trimmed(full.Row(24)),
              "MAKE ROOM THERE AND STRIKE R TO RETRY, OR L TO LEAVE WITHOUT SAVING");
    EXPECT_EQ(disk().Contents("GAME1"), "OLD POSITION") << c.what;

    // Retry while the fault lasts asks again; once room is made it saves.
    full.keyboard.TypeText("r");
    EXPECT_FALSE(full.Run(kQuitGame)) << c.what;
    EXPECT_EQ(disk().Contents("GAME1"), "OLD POSITION") << c.what;
    // ClearFaults removes both kinds of fault, so the next retry writes the whole position.
    faulty.ClearFaults();
    full.keyboard.TypeText("rr");
    EXPECT_FALSE(full.Run(kQuitGame));
    EXPECT_EQ(disk().Contents("GAME1"), position) << c.what;
    EXPECT_EQ(full.Text(1, 10, 28), " KORVALE by VORNEX SOFTWARE ") << c.what;
  }

  // Leave: the earlier position stays and the user is told what is lost.
  disk().SetFile("GAME1", "OLD POSITION");
  Harness full(std::make_unique<FaultyDisk>(disk()));
  full.Run(kStartProgram);
  FillGame(full.st(), 10);
  // Every write now fails, and "l" is already queued, so the prompt is answered with leave as soon
  // as it appears.
  static_cast<FaultyDisk&>(full.disk()).FailWritesAfter(0);
  full.keyboard.TypeText("l");
  EXPECT_FALSE(full.Run(kQuitGame));
  EXPECT_EQ(testing::Trimmed(full.Row(23)),
            "NOT SAVED: THE PLAY OF GAME1 SINCE ITS LAST SAVE; THAT POSITION IS KEPT.");
  EXPECT_EQ(testing::Trimmed(full.Row(24)), "");
  EXPECT_EQ(disk().Contents("GAME1"), "OLD POSITION");
  // No temporary is left behind after leaving.
  EXPECT_FALSE(disk().HasFile("GAME1.$$$"));
  full.keyboard.TypeText("x");
  EXPECT_FALSE(full.Run(kQuitGame));  // back at the menu, waiting for a choice
  EXPECT_EQ(full.Text(1, 10, 28), " KORVALE by VORNEX SOFTWARE ");
}

TEST_F(QuitGameTest, LeavingWithoutASaveNamesTheUnrecordedResultsOfTheCycle) {
  Harness full(std::make_unique<FaultyDisk>(disk()));
  full.Run(kStartProgram);
  FillGame(full.st(), 10);
  // FillGame leaves SlotContract empty only for slots 2, 5 and 8, so seven of the ten slots have a
  // contract, the 7 named in the message.
  full.st().game.ContinuousMode = false;  // results wait for the end of the cycle
  static_cast<FaultyDisk&>(full.disk()).FailWritesAfter(0);
  full.keyboard.TypeText("l");
  EXPECT_FALSE(full.Run(kQuitGame));
  EXPECT_EQ(testing::Trimmed(full.Row(24)),
            "THE RESULTS OF 7 DEAL(S) BID IN THIS CYCLE ARE NOT RECORDED.");
}

TEST_F(QuitGameTest, RestoreReadsItBackAndKeepsADamagedFileAside) {
  h.Run(kQuitGame);
  ProgramState& st = h.st();
  // Shrinking to two slots makes the ten restored slots come only from the file the quit above
  // wrote.
  st.cycle.ResizeSlots(2);
  st.game.GameName = "GAME1";
  RestoreResult result{};
  const std::string saved = disk().Contents("GAME1");
  ASSERT_TRUE(h.Call([&](Program& p) { result = RestorePosition(p); }));
  EXPECT_EQ(result, RestoreResult::kRestored);
  EXPECT_EQ(st.cycle.SlotCount, 10);
  EXPECT_EQ(st.cycle.Slots[1].AuctionCells[2], "2 H*N");
  EXPECT_EQ(testing::Trimmed(h.Row(25)), "Processing....Please wait....");

  // A header-only line is refused; the file is renamed aside to GAME1.BAD and that name is
  // reported through `kept`.
  disk().SetFile("GAME1", "1,1,10\r\n");
  std::string kept;
  ASSERT_TRUE(h.Call([&](Program& p) { result = RestorePosition(p, &kept); }));
  EXPECT_EQ(result, RestoreResult::kDamaged);
  EXPECT_FALSE(disk().HasFile("GAME1"));
  EXPECT_EQ(kept, "GAME1.BAD");
  EXPECT_EQ(disk().Contents("GAME1.BAD"), "1,1,10\r\n");

  // A second damaged copy never replaces the first.
  disk().SetFile("GAME1", "2,2\r\n");
  // The first free name after .BAD is .BA1, and the earlier .BAD keeps its contents.
  ASSERT_TRUE(h.Call([&](Program& p) { result = RestorePosition(p, &kept); }));
  EXPECT_EQ(kept, "GAME1.BA1");
  EXPECT_EQ(disk().Contents("GAME1.BAD"), "1,1,10\r\n");
  EXPECT_EQ(disk().Contents("GAME1.BA1"), "2,2\r\n");

  // A position no save could have made, by its size alone, is damaged too.
  disk().SetFile("GAME1", saved + std::string(kWholeFileLimit, ' '));
  ASSERT_TRUE(h.Call([&](Program& p) { result = RestorePosition(p, &kept); }));
  EXPECT_EQ(result, RestoreResult::kDamaged);
  EXPECT_EQ(kept, "GAME1.BA2");

  disk().Remove("GAME1.BAD");
  disk().Remove("GAME1.BA1");
  disk().Remove("GAME1.BA2");
  // The damaged file was moved away, so once the copies are removed no GAME1 remains and the
  // result is kMissing.
  ASSERT_TRUE(h.Call([&](Program& p) { result = RestorePosition(p); }));
  EXPECT_EQ(result, RestoreResult::kMissing);
}

// The whole program on a real, small, full disk, where the sandbox allows
// mounting one: quitting a 500-slot game cannot fit, the disk-full recovery
// is shown and the earlier position is untouched.
TEST(SavedPositionOnAFullDisk, TheEarlierPositionSurvives) {
  testing::TempDir dir;
  // Mounting needs privileges the sandbox may lack, hence the skip; 64 KB is too small for a
  // 500-slot position.
  if (::mount("tmpfs", dir.path().c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
  }
  // The destructor unmounts on every exit from the test, including a failed ASSERT; MNT_DETACH
  // lets the unmount proceed even if a file is still open.
  struct Unmount {
    std::string path;
    ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
  } unmount{dir.path()};
  // Copies the memory library's DEALREC and AWARDS onto the small disk so the program can start
  // from it.
  auto memory = testing::LibraryDisk(3);
  for (const char* name : {"DEALREC", "AWARDS"}) {
    std::ofstream(dir / name, std::ios::binary) << memory->Contents(name);
  }
  std::ofstream(dir / "GAME1", std::ios::binary) << "EARLIER POSITION\r\n";

  Harness h(std::make_unique<HostDisk>(dir.path()));
  h.Run(kStartProgram);
  FillGame(h.st(), 500);
  // An empty personal directory saves into the current directory, which the message names.
  h.st().game.PersonalDirectory = "";
  EXPECT_FALSE(h.Run(kQuitGame));
  EXPECT_EQ(testing::Trimmed(h.Row(23)),
            "POSITION NOT SAVED (ERROR 61) IN THE CURRENT DIRECTORY");
  std::ifstream in(dir / "GAME1", std::ios::binary);
  std::string kept((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(kept, "EARLIER POSITION\r\n");
  // A full disk leaves neither a temporary file nor a changed GAME1.
  EXPECT_FALSE(std::filesystem::exists(dir / "GAME1.$$$"));
}

}  // namespace
}  // namespace korvale
