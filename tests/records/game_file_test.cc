/*
 * Tests the game file and the starting-deal register. The game file holds one 6-byte record per
 * deal, four contract characters then 16-bit little-endian points, followed by a " END" marker
 * record. OpenGameFile classifies a file as new, existing or damaged by where that marker lies,
 * and moves a marker written for a smaller library. InitialiseGameFile writes the blank records
 * and the marker. WriteResult and WriteCycleResults store slot results by deal number, ReadResult
 * reads them back, and KeepDamagedFile moves a broken file aside. The register STARTDL holds
 * 24-byte records, read by LookupStartingDeal and updated by RegisterStartingDeal.
 */
#include "records/game_file.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame/open_files.h"
#include "platform/fakes/faulty_disk.h"
#include "platform/fakes/memory_disk.h"
#include "support/harness.h"

namespace korvale {
namespace {

using testing::Harness;

// The register of the harness's personal directory.
void Register(Harness& h) {
  RegisterStartingDeal(h.p().files, h.disk(), h.st().game, h.st().cycle);
}
// The lookup uses the personal directory from the game state, so it reads the register in
// C:\BRIDGE\.
std::optional<int> Lookup(Harness& h, std::string_view game_file_name) {
  return LookupStartingDeal(h.p().files, h.disk(),
                            h.st().game.PersonalDirectory, game_file_name);
}

// The directory ends in a backslash, so file names are appended to it as they stand, as kGame1 and
// kRegister show.
constexpr const char* kDir = "C:\\BRIDGE\\";
constexpr const char* kGame1 = "C:\\BRIDGE\\GAME1.FIL";
constexpr const char* kRegister = "C:\\BRIDGE\\STARTDL";

std::string Blanks(size_t n) { return std::string(n, ' '); }

// Builds raw bytes from small integers, each cut to a char, for the points and deal fields, which
// are written low byte first.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes += static_cast<char>(v);
  return bytes;
}

// A register record: name padded to 20, starting deal, two blanks.
std::string RegisterRecord(const std::string& name, int deal) {
  // The name must be at most 20 characters, and the deal goes low byte first, so 300 is stored as
  // 0x2C then 0x01.
  std::string record = name + Blanks(20 - name.size());
  record += Bytes({deal & 0xFF, (deal >> 8) & 0xFF});
  return record + "  ";
}

// The program on a memory disk behind a fault-injecting one, with a personal
// directory C:\BRIDGE\ and the game GAME1.
class GameFileTest : public ::testing::Test {
 protected:
  // The harness owns a FaultyDisk that forwards to the fixture's MemoryDisk, so tests inject
  // failures through faulty() and inspect bytes through memory. memory is declared before h, so it
  // exists before the FaultyDisk that refers to it.
  GameFileTest() : h(std::make_unique<FaultyDisk>(memory)) {
    memory.MakeDirectory("C:\\BRIDGE");
    h.st().game.PersonalDirectory = kDir;
    h.st().game.GameName = "GAME1";
    h.st().game.GameFileName = "GAME1.FIL";
    // DealCount is the library size: with 2400 deals the marker is record 2401, starting at byte
    // 14400.
    h.st().game.DealCount = 2400;
  }

  // The cast holds because the constructor gave the harness a FaultyDisk.
  FaultyDisk& faulty() { return static_cast<FaultyDisk&>(h.disk()); }
  GameFileState Open() { return OpenGameFile(h.p()); }
  // Record n covers bytes (n-1)*length onward: length 6 is a game record and 24 a register record.
  std::string Record(const std::string& file, int n, int length = 6) {
    return memory.Contents(file).substr(static_cast<size_t>((n - 1) * length),
                                        static_cast<size_t>(length));
  }
  void Finish(int slot, int deal, const std::string& contract, int points) {
    Slot& s = h.st().cycle.Slots[static_cast<size_t>(slot)];
    s.SlotDealNumber = deal;
    s.SlotContract = contract;
    s.SlotPoints = points;
  }

  MemoryDisk memory;
  Harness h;
};

// A missing file reports kNew and is neither created nor opened. Initialising writes 2400 blank
// records plus the marker, 2401 × 6 = 14406 bytes. The marker is a blank, END and two blanks, so
// the first non-blank byte is at 14401, and at least one sync is expected.
TEST_F(GameFileTest, ANewGameFileHoldsBlankRecordsAndTheEndMarker) {
  // Nothing is created until the set-up initialises the file.
  EXPECT_EQ(Open(), GameFileState::kNew);
  EXPECT_FALSE(memory.HasFile(kGame1));
  EXPECT_FALSE(h.p().files.IsOpen(kGameFile));
  EXPECT_EQ(h.st().ErrorLocation, "");

  InitialiseGameFile(h.p().disk, h.p().files, h.p().st.game);
  EXPECT_TRUE(h.p().files.IsOpen(kGameFile));
  const std::string bytes = memory.Contents(kGame1);
  ASSERT_EQ(bytes.size(), 14406u);
  EXPECT_EQ(bytes.substr(0, 6), Blanks(6));
  EXPECT_EQ(bytes.find_first_not_of(' '), 14401u);  // all blank up to " END"
  EXPECT_EQ(bytes.substr(14400), " END  ");
  EXPECT_GE(faulty().Calls(DiskOp::kSync), 1);

  // The deal after the last one reads as the marker, whose first byte is a
  // blank: it never counts as played.
  EXPECT_EQ(ReadResult(h.p().files, 2401).contract, " END");

  h.p().files.Close(kGameFile);
  // Once initialised and closed, reopening finds the marker and reports kExisting.
  EXPECT_EQ(Open(), GameFileState::kExisting);
}

// A 36-byte file for a 3-deal library has no marker, so it is damaged. Initialising then rewrites
// only the first 24 bytes, 3 blank records and the marker, and keeps the 12 X bytes beyond them.
TEST_F(GameFileTest, InitialisingLeavesRecordsBeyondTheMarkerAlone) {
  h.st().game.DealCount = 3;
  memory.SetFile(kGame1, "4S W" + Bytes({9, 0}) + std::string(30, 'X'));
  EXPECT_EQ(Open(), GameFileState::kDamaged);
  InitialiseGameFile(h.p().disk, h.p().files, h.p().st.game);
  EXPECT_EQ(memory.Contents(kGame1),
            Blanks(18) + " END  " + std::string(12, 'X'));
}

TEST_F(GameFileTest, ALegacyMarkerMovesToTheEndOfALargerLibrary) {
  // A file written for 2400 deals, with a result for deal 5 and points bytes
  // in the marker record.
  std::string old(2400 * 6, ' ');
  // Offset 24 is record 5.
  old.replace(24, 6, "3NXE" + Bytes({12, 0}));
  // The marker sits at record 2401 and carries the bytes 7 and 1 where blanks would be.
  old += " END" + Bytes({7, 1});
  memory.SetFile(kGame1, old);

  // With the library grown to 2410, the marker moves to record 2411 with its two points bytes. Its
  // old place becomes four blanks that keep those bytes, and records in between, such as 2405, are
  // zero bytes. The file grows to 2411 × 6 bytes.
  h.st().game.DealCount = 2410;
  EXPECT_EQ(Open(), GameFileState::kExisting);
  EXPECT_EQ(h.st().ErrorLocation, "");
  EXPECT_EQ(memory.Contents(kGame1).size(), 2411u * 6);
  EXPECT_EQ(Record(kGame1, 2401), "    " + Bytes({7, 1}));
  EXPECT_EQ(Record(kGame1, 2411), " END" + Bytes({7, 1}));
  EXPECT_EQ(Record(kGame1, 5), "3NXE" + Bytes({12, 0}));
  EXPECT_EQ(Record(kGame1, 2405), std::string(6, '\0'));  // the gap

  // Opening again finds the marker at once and writes nothing.
  const std::string migrated = memory.Contents(kGame1);
  // The unchanged write count shows that the second open finds the marker at its new place and
  // writes nothing.
  const int writes = faulty().Calls(DiskOp::kWrite);
  h.p().files.Close(kGameFile);
  EXPECT_EQ(Open(), GameFileState::kExisting);
  EXPECT_EQ(faulty().Calls(DiskOp::kWrite), writes);
  EXPECT_EQ(memory.Contents(kGame1), migrated);
}

// Whatever the state, the bytes stay as they were, and the file stays open unless it is damaged. A
// marker further on than DealCount is accepted, as after five deals in a three-deal library. A
// missing marker, or one not spelled exactly as a blank, END and two blanks, makes the file
// damaged.
TEST_F(GameFileTest, AFileWithoutItsMarkerIsDamagedAndLeftUntouched) {
  struct Case {
    const char* what;
    std::string contents;
    int deal_count;
    GameFileState state;
  } cases[] = {
      {"empty", "", 2400, GameFileState::kNew},
      {"results but no marker", "4S W" + Bytes({9, 0}) + Blanks(12), 3,
       GameFileState::kDamaged},
      {"truncated", Blanks(12), 3, GameFileState::kDamaged},
      {"marker in lower case", Blanks(18) + " end  ", 3, GameFileState::kDamaged},
      {"marker unpadded", Blanks(18) + "END   ", 3, GameFileState::kDamaged},
      {"marker after three deals", Blanks(18) + " END  ", 3,
       GameFileState::kExisting},
      {"garbage", std::string(100, '\xFF'), 3, GameFileState::kDamaged},
      // Written for a larger library: used as it is.
      {"marker after five deals", "4S W" + Bytes({9, 0}) + Blanks(24) + " END  ", 3,
       GameFileState::kExisting},
  };
  for (const auto& c : cases) {
    memory.SetFile(kGame1, c.contents);
    h.st().game.DealCount = c.deal_count;
    EXPECT_EQ(Open(), c.state) << c.what;
    EXPECT_EQ(memory.Contents(kGame1), c.contents) << c.what;  // untouched
    EXPECT_EQ(h.p().files.IsOpen(kGameFile), c.state != GameFileState::kDamaged)
        << c.what;
  }
}

// The marker at 2401 must stay put for the smaller libraries of 100, 1 and 2399 deals. Had it
// moved to deals + 1, for 100 that is record 101, which holds a result. Each pass also writes deal
// DealCount + 1, and the bytes still match afterwards, so that write is skipped.
TEST_F(GameFileTest, TheLegacyMarkerNeverOverwritesAResult) {
  // A file written for 2400 deals, with results in deals 1 and 101.
  std::string old(2400 * 6, ' ');
  old.replace(0, 6, "4S W" + Bytes({9, 0}));
  old.replace(600, 6, "3NXE" + Bytes({12, 0}));
  old += " END  ";
  for (int deals : {100, 1, 2399}) {
    memory.SetFile(kGame1, old);
    h.st().game.DealCount = deals;
    EXPECT_EQ(Open(), GameFileState::kExisting) << deals;
    EXPECT_EQ(memory.Contents(kGame1), old) << deals;
    h.st().cycle.ResizeSlots(1);
    Finish(1, deals + 1, "1C W", 3);  // past the library: never written
    WriteResult(h.p().files, h.st().cycle, h.st().game.DealCount, 1);
    EXPECT_EQ(memory.Contents(kGame1), old) << deals;
  }
}

// The first free name ends in .BAD and the next in .BA1, returned without the directory. Each call
// moves GAME1.FIL aside, so afterwards it no longer exists.
TEST_F(GameFileTest, KeepingADamagedFileTakesTheFirstFreeName) {
  memory.SetFile(kGame1, "broken");
  EXPECT_EQ(KeepDamagedFile(h.p().disk, kDir, "GAME1.FIL", "GAME1"), "GAME1.BAD");
  memory.SetFile(kGame1, "broken again");
  EXPECT_EQ(KeepDamagedFile(h.p().disk, kDir, "GAME1.FIL", "GAME1"), "GAME1.BA1");
  EXPECT_EQ(memory.Contents("C:\\BRIDGE\\GAME1.BAD"), "broken");
  EXPECT_EQ(memory.Contents("C:\\BRIDGE\\GAME1.BA1"), "broken again");
  EXPECT_FALSE(memory.HasFile(kGame1));
}

// A failed open leaves STARTFIL in ErrorLocation and does not record the game file as open.
TEST_F(GameFileTest, AFailedOpenLeavesTheLocationTagForTheErrorScreen) {
  memory.SetFile(kGame1, "");
  faulty().FailOpen("GAME1.FIL", fault::kDiskNotReady);
  try {
    Open();
    FAIL() << "no fault";
  } catch (const RuntimeFault& f) {
    EXPECT_EQ(f.code, fault::kDiskNotReady);
  }
  EXPECT_EQ(h.st().ErrorLocation, "STARTFIL");
  EXPECT_FALSE(h.p().files.IsOpen(kGameFile));

  // A game file left open by a game that ended in the error trap does not
  // stop the next one.
  faulty().ClearFaults();
  // This open leaves GAME1.FIL open. Opening the missing GAME2.FIL then reports kNew and drops
  // that handle, so its count falls to 0, and GAME2.FIL is not created.
  Open();
  EXPECT_EQ(memory.OpenCount(kGame1), 1);
  h.st().game.GameFileName = "GAME2.FIL";
  EXPECT_EQ(Open(), GameFileState::kNew);
  EXPECT_EQ(memory.OpenCount(kGame1), 0);
  EXPECT_FALSE(memory.HasFile("C:\\BRIDGE\\GAME2.FIL"));
}

// DealCount 20 gives a 21-record file. Contracts are kept to four characters, cut (Pass Out
// becomes Pass) or padded with blanks (2H). Points are two's-complement 16-bit, low byte first, so
// -5 is FB FF and 300 is 2C 01. Every WriteResult here syncs exactly once.
TEST_F(GameFileTest, ResultsAreStoredAsFourCharactersAndLittleEndianPoints) {
  h.st().game.DealCount = 20;
  Open();
  InitialiseGameFile(h.p().disk, h.p().files, h.p().st.game);
  h.st().cycle.ResizeSlots(1);
  struct Case {
    std::string contract;
    int points;
    std::string stored;
    int read_back;
  } cases[] = {
      {"4S W", 10, "4S W" + Bytes({10, 0}), 10},
      {"Pass Out", 0, "Pass" + Bytes({0, 0}), 0},
      {"3NXE", 12, "3NXE" + Bytes({12, 0}), 12},
      {"2H", 3, "2H  " + Bytes({3, 0}), 3},
      {"1C E", -5, "1C E" + Bytes({0xFB, 0xFF}), -5},
      {"7N S", 32767, "7N S" + Bytes({0xFF, 0x7F}), 32767},
      {"7N S", -32768, "7N S" + Bytes({0x00, 0x80}), -32768},
      {"6D W", 300, "6D W" + Bytes({0x2C, 0x01}), 300},
  };
  int deal = 1;
  for (const auto& c : cases) {
    Finish(1, deal, c.contract, c.points);
    const int syncs = faulty().Calls(DiskOp::kSync);
    WriteResult(h.p().files, h.st().cycle, h.st().game.DealCount, 1);
    EXPECT_EQ(faulty().Calls(DiskOp::kSync), syncs + 1) << c.contract;
    EXPECT_EQ(Record(kGame1, deal), c.stored) << c.contract;
    ResultRecord r = ReadResult(h.p().files, deal);
    EXPECT_EQ(r.contract, c.stored.substr(0, 4));
    EXPECT_EQ(r.points, c.read_back) << c.contract;
    ++deal;
  }
  // A later result for the same deal replaces the earlier one.
  Finish(1, 1, "5C N", 2);
  WriteResult(h.p().files, h.st().cycle, h.st().game.DealCount, 1);
  EXPECT_EQ(Record(kGame1, 1), "5C N" + Bytes({2, 0}));
  // The rewrite replaces the record in place, so the file stays at 21 records.
  EXPECT_EQ(memory.Contents(kGame1).size(), 21u * 6);

  // Unplayed, the marker, and past the end of the file.
  EXPECT_EQ(ReadResult(h.p().files, 20).contract, Blanks(4));
  // An unplayed record is all blanks, so its points bytes 0x20 0x20 read as 0x2020 = 8224.
  EXPECT_EQ(ReadResult(h.p().files, 20).points, 8224);
  EXPECT_EQ(ReadResult(h.p().files, 21).contract, " END");
  // Past the end of the file ReadResult gives zero bytes and 0 points rather than a fault.
  EXPECT_EQ(ReadResult(h.p().files, 30).contract, std::string(4, '\0'));
  EXPECT_EQ(ReadResult(h.p().files, 30).points, 0);
}

// Slots 1-3 hold deals 4, 5 and 6, so their records follow three blank ones (18 bytes). Deals 7-10
// stay blank (24 bytes) before the marker, and the whole cycle takes a single sync.
TEST_F(GameFileTest, ACycleIsWrittenWholeWithOneSync) {
  h.st().game.DealCount = 10;
  Open();
  InitialiseGameFile(h.p().disk, h.p().files, h.p().st.game);
  h.st().cycle.ResizeSlots(3);
  Finish(1, 4, "4H E", 10);
  Finish(2, 5, "Pass Out", 0);
  Finish(3, 6, "3NXW", 7);
  const int syncs = faulty().Calls(DiskOp::kSync);
  WriteCycleResults(h.p().files, h.st().cycle, h.st().game.DealCount);
  EXPECT_EQ(faulty().Calls(DiskOp::kSync), syncs + 1);
  EXPECT_EQ(memory.Contents(kGame1),
            Blanks(18) + "4H E" + Bytes({10, 0}) + "Pass" + Bytes({0, 0}) +
                "3NXW" + Bytes({7, 0}) + Blanks(24) + " END  ");
}

// With 3 deals, deal 4 falls on the marker and deal 0 would fall before the file's start. Both are
// skipped, as is slot 7 when only 2 exist, so the file stays as initialised.
TEST_F(GameFileTest, ADealNumberOutsideTheLibraryNeverReachesTheMarker) {
  h.st().game.DealCount = 3;
  Open();
  InitialiseGameFile(h.p().disk, h.p().files, h.p().st.game);
  h.st().cycle.ResizeSlots(2);
  Finish(1, 4, "4S W", 10);
  Finish(2, 0, "4S W", 10);
  WriteResult(h.p().files, h.st().cycle, h.st().game.DealCount, 1);
  WriteCycleResults(h.p().files, h.st().cycle, h.st().game.DealCount);
  WriteResult(h.p().files, h.st().cycle, h.st().game.DealCount, 7);  // no such slot
  EXPECT_EQ(memory.Contents(kGame1), Blanks(18) + " END  ");
}

TEST_F(GameFileTest, AFullDiskWhileWritingRaisesCode61) {
  h.st().game.DealCount = 10;
  Open();
  InitialiseGameFile(h.p().disk, h.p().files, h.p().st.game);
  h.st().cycle.ResizeSlots(1);
  Finish(1, 2, "4S W", 10);
  // With FailWritesAfter(0) the first write fails, and WriteResult raises it as kDiskFull.
  faulty().FailWritesAfter(0);
  try {
    WriteResult(h.p().files, h.st().cycle, h.st().game.DealCount, 1);
    FAIL() << "no fault";
  } catch (const RuntimeFault& f) {
    EXPECT_EQ(f.code, fault::kDiskFull);
  }

  // Initialising on a disk that fills up leaves the file as far as it got.
  faulty().ClearFaults();
  h.p().files.Close(kGameFile);
  memory.SetFile(kGame1, "");
  Open();
  faulty().FailWritesAfter(40);
  EXPECT_THROW(InitialiseGameFile(h.p().disk, h.p().files, h.p().st.game), RuntimeFault);
  // FailWritesAfter counts bytes: the existing, emptied file is written in place and keeps exactly
  // the 40 blanks that got through.
  EXPECT_EQ(memory.Contents(kGame1), Blanks(40));

  // A new file is never left without its marker: it is whole or absent.
  faulty().ClearFaults();
  h.p().files.Close(kGameFile);
  memory.Remove(kGame1);
  EXPECT_EQ(Open(), GameFileState::kNew);
  faulty().FailWritesAfter(40);
  EXPECT_THROW(InitialiseGameFile(h.p().disk, h.p().files, h.p().st.game), RuntimeFault);
  // Neither GAME1.FIL nor GAME1.$$$ is left behind, unlike the existing file above, which kept a
  // partial start.
  EXPECT_FALSE(memory.HasFile(kGame1));
  EXPECT_FALSE(memory.HasFile("C:\\BRIDGE\\GAME1.$$$"));
}

// Register rewrites the record whose name matches the game file, here record 2, storing NextDeal
// 300 low byte first, and appends a record for a name not yet listed. The work file it uses is
// closed afterwards, and lookups match names without case.
TEST_F(GameFileTest, TheRegisterOverwritesTheGamesOwnRecordOrAppends) {
  memory.SetFile(kRegister,
                 RegisterRecord("GAME2.FIL", 40) + RegisterRecord("GAME1.FIL", 7));
  h.st().cycle.NextDeal = 300;
  Register(h);
  EXPECT_EQ(memory.Contents(kRegister),
            RegisterRecord("GAME2.FIL", 40) + RegisterRecord("GAME1.FIL", 300));
  EXPECT_EQ(Record(kRegister, 2, 24),
            "GAME1.FIL" + Blanks(11) + Bytes({0x2C, 0x01}) + "  ");

  h.st().game.GameFileName = "GAME3.FIL";
  h.st().cycle.NextDeal = 2400;
  Register(h);
  EXPECT_EQ(Record(kRegister, 3, 24), RegisterRecord("GAME3.FIL", 2400));
  EXPECT_EQ(memory.Contents(kRegister).size(), 72u);
  EXPECT_FALSE(h.p().files.IsOpen(kWorkFile));

  EXPECT_EQ(Lookup(h, "GAME1.FIL"), 300);
  EXPECT_EQ(Lookup(h, "GAME2.FIL"), 40);
  EXPECT_EQ(Lookup(h, "game3.fil"), 2400);
  EXPECT_EQ(Lookup(h, "GAME4.FIL"), std::nullopt);
  EXPECT_FALSE(h.p().files.IsOpen(kWorkFile));
}

// Names are compared whole, padding included, so GAME10.FIL does not match GAME1.FIL. A record
// with deal 0 ends the scan, so GAME6.FIL is never found, and a new entry takes that zero record's
// place as record 3.
TEST_F(GameFileTest, TheRegisterMatchesWholeNamesAndStopsAtTheFirstZeroDeal) {
  // GAME10.FIL does not begin with GAME1.FIL; the record after the zero
  // deal is never reached.
  memory.SetFile(kRegister, RegisterRecord("GAME10.FIL", 11) +
                                RegisterRecord("GAME1.FIL", 12) +
                                RegisterRecord("GAME5.FIL", 0) +
                                RegisterRecord("GAME6.FIL", 13));
  EXPECT_EQ(Lookup(h, "GAME1.FIL"), 12);
  EXPECT_EQ(Lookup(h, "GAME6.FIL"), std::nullopt);

  h.st().game.GameFileName = "GAME7.FIL";
  h.st().cycle.NextDeal = 9;
  Register(h);
  EXPECT_EQ(Record(kRegister, 3, 24), RegisterRecord("GAME7.FIL", 9));

  // A record with a blank name is taken as unused and ends the scan.
  memory.SetFile(kRegister, RegisterRecord("GAME2.FIL", 3) +
                                RegisterRecord("", 4) +
                                RegisterRecord("GAME7.FIL", 5));
  // GAME7.FIL takes the blank-named record 2. Its own record 3, with deal 5, is left as it was
  // because the scan stopped before reaching it.
  Register(h);
  EXPECT_EQ(Record(kRegister, 2, 24), RegisterRecord("GAME7.FIL", 9));
  EXPECT_EQ(Record(kRegister, 3, 24), RegisterRecord("GAME7.FIL", 5));
}

// A NextDeal of 0 is stored as 1, and the game state's NextDeal is changed to 1 as well.
TEST_F(GameFileTest, StartingDealZeroIsRegisteredAsOne) {
  h.st().cycle.NextDeal = 0;
  Register(h);
  EXPECT_EQ(h.st().cycle.NextDeal, 1);
  EXPECT_EQ(memory.Contents(kRegister), RegisterRecord("GAME1.FIL", 1));
}

// An open, read, write or sync fault in the register is swallowed: no exception, NextDeal is still
// corrected from 0 to 1, and the work file ends closed. ClearFaults keeps each fault to its own
// case.
TEST_F(GameFileTest, AFaultInTheRegisterIsIgnored) {
  struct Case {
    const char* what;
    void (*arm)(FaultyDisk&);
  } cases[] = {
      {"open", [](FaultyDisk& d) { d.FailOpen("STARTDL", fault::kDiskNotReady); }},
      {"read", [](FaultyDisk& d) { d.FailNext(DiskOp::kRead, fault::kDeviceIoError); }},
      {"write", [](FaultyDisk& d) { d.FailWritesAfter(0); }},
      {"sync", [](FaultyDisk& d) { d.FailNext(DiskOp::kSync, fault::kDeviceIoError); }},
  };
  for (const auto& c : cases) {
    h.st().cycle.NextDeal = 0;
    c.arm(faulty());
    EXPECT_NO_THROW(Register(h)) << c.what;
    EXPECT_EQ(h.st().cycle.NextDeal, 1) << c.what;
    EXPECT_FALSE(h.p().files.IsOpen(kWorkFile)) << c.what;
    faulty().ClearFaults();
  }
  // The register works again afterwards.
  h.st().cycle.NextDeal = 5;
  Register(h);
  EXPECT_EQ(Lookup(h, "GAME1.FIL"), 5);
}

// Without STARTDL the lookup gives nullopt and leaves the register uncreated.
TEST_F(GameFileTest, LookingUpWithoutARegisterFindsNothingAndCreatesNothing) {
  EXPECT_EQ(Lookup(h, "GAME1.FIL"), std::nullopt);
  EXPECT_FALSE(memory.HasFile(kRegister));
}

TEST(IsValidGameName, AcceptsOnlyEightCharacterDosNames) {
  struct Case {
    std::string name;
    bool valid;
  } cases[] = {
      {"GAME1", true},     {"A", true},          {"MYGAME12", true},
      {"my_game", true},   {"GAME-2", true},     {"\x80\x9A", true},
      {"", false},         {"MYGAME123", false}, {"A.B", false},
      {"..", false},       {"A\\B", false},      {"C:", false},
      {"MY GAME", false},  {" GAME", false},     {"GAME*", false},
      {"GAME?", false},    {"A\tB", false},      {std::string(1, '\0'), false},
      {"A\x7F", false},    {"A+B", false},       {"A|B", false},
      {"A/B", false},      {"A\"B", false},      {"A<B", false},
      // The bare name is the game's position file: the program's own files
      // and the DOS devices are refused.
      {"DEALREC", false},  {"awards", false},    {"MISCDATA", false},
      {"COMMENT", false},  {"STARTDL", false},   {"SPECS", false},
      {"DEVICES", false},  {"P", false},         {"PRINTER", false},
      {"THANK", false},    {"VOVOZOZI", false},  {"CON", false},
      {"prn", false},      {"AUX", false},       {"NUL", false},
      {"COM1", false},     {"COM9", false},      {"LPT1", false},
      {"lpt9", false},     {"COM0", true},       {"COM10", true},
      {"PP", true},        {"AWARDS2", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsValidGameName(c.name), c.valid) << "[" << c.name << "]";
  }
  // GameNameProblem gives the message for a refused name, quoting that name upper-cased.
  EXPECT_EQ(GameNameProblem("Awards"),
            "AWARDS IS THE NAME OF ONE OF THE PROGRAM'S OWN FILES - CHOOSE ANOTHER");
  EXPECT_EQ(GameNameProblem("A.B"),
            "A GAME NAME IS 1 TO 8 LETTERS OR DIGITS, WITHOUT BLANKS OR . : \\ * ?");
}

}  // namespace
}  // namespace korvale
