/*
 * Tests FaultyDisk, which wraps a MemoryDisk and makes chosen calls fail: every write once a byte
 * allowance is used up, the next call of a named operation, or opens of a named file. Each test
 * works through disk_ and then reads memory_ directly to see which bytes were really stored.
 * CodeOf gives the fault code each failure raises.
 */
#include "platform/fakes/faulty_disk.h"

#include <gtest/gtest.h>

#include "platform/fault_code.h"

#include "platform/fakes/memory_disk.h"
#include "platform/record_file.h"
#include "platform/text_items.h"

namespace korvale {
namespace {

using testing::CodeOf;

class FaultyDiskTest : public ::testing::Test {
 protected:
  // GAME1 exists before each test, so the atomic-write tests can check that a failed save leaves
  // the previous contents in place.
  FaultyDiskTest() : disk_(memory_) {
    memory_.SetFile("GAME1", "old position");
  }

  MemoryDisk memory_;
  FaultyDisk disk_;
};

TEST_F(FaultyDiskTest, FullDiskStoresWhatFitsThenFailsEveryWrite) {
  // Worked trace: record 1 uses 6 of the 10 bytes allowed. Record 2 gets only 4 of its 6 bytes
  // ("2SE "), then fails with 61. Once the allowance is spent, record 3 fails too.
  disk_.FailWritesAfter(10);
  RecordFile records = RecordFile::Open(disk_, "GAME1.FIL", OpenMode::kReplace, 6);
  records.Write(1, "1NW 10");
  EXPECT_EQ(CodeOf([&] { records.Write(2, "2SE  8"); }), 61);
  EXPECT_EQ(memory_.Contents("GAME1.FIL"), "1NW 102SE ");
  EXPECT_EQ(CodeOf([&] { records.Write(3, "x"); }), 61);

  disk_.ClearFaults();
  records.Write(2, "2SE  8");
  // After ClearFaults, record 2 is written again in full, giving two 6-byte records and a length
  // of 12.
  EXPECT_EQ(records.Length(), 12);
}

TEST_F(FaultyDiskTest, AtomicWriteOnAFullDiskKeepsTheOldFile) {
  disk_.FailWritesAfter(5);
  EXPECT_EQ(CodeOf([&] {
              WriteFileAtomically(disk_, "GAME1", "a much longer new position");
            }),
            61);
  EXPECT_EQ(memory_.Contents("GAME1"), "old position");
  EXPECT_FALSE(memory_.HasFile("GAME1.$$$"));

  // The direct write has no such protection: the file is left incomplete.
  EXPECT_EQ(CodeOf([&] { WriteWholeFile(disk_, "GAME1", "new position"); }), 61);
  // GAME1 is left empty because the five bytes allowed were already spent on the temporary file of
  // the atomic attempt.
  EXPECT_EQ(memory_.Contents("GAME1"), "");
}

TEST_F(FaultyDiskTest, AtomicWriteFailingToSyncOrRenameKeepsTheOldFile) {
  // Each operation fails once, in turn: opening the temporary file, syncing it, and renaming it
  // over GAME1.
  for (DiskOp op : {DiskOp::kOpen, DiskOp::kSync, DiskOp::kRename}) {
    disk_.FailNext(op, 57);
    EXPECT_EQ(CodeOf([&] { WriteFileAtomically(disk_, "GAME1", "new"); }), 57);
    EXPECT_EQ(memory_.Contents("GAME1"), "old position");
    EXPECT_FALSE(memory_.HasFile("GAME1.$$$"));
  }
  // The faults were one-shot; the target saw every sync that got through.
  WriteFileAtomically(disk_, "GAME1", "new");
  EXPECT_EQ(memory_.Contents("GAME1"), "new");
  // Worked count: the kSync, kRename and final runs each sync, making 3. The kRename and final
  // runs each rename, making 2. The failed open stops its run before either call.
  EXPECT_EQ(disk_.Calls(DiskOp::kSync), 3);
  EXPECT_EQ(disk_.Calls(DiskOp::kRename), 2);
}

TEST_F(FaultyDiskTest, FailsOpensOfANamedFile) {
  memory_.MakeDirectory("BRIDGE");
  memory_.SetFile("BRIDGE\\GAME2.FIL", "");
  // A bare name like game2.fil matches that file in any directory and under any drive prefix, in
  // either case. C:\GAME1 matches c:\game1 but not plain GAME1.
  disk_.FailOpen("game2.fil", 71);
  disk_.FailOpen("C:\\GAME1", 53);
  EXPECT_EQ(CodeOf([&] { disk_.Open("C:\\BRIDGE\\GAME2.FIL", OpenMode::kRead); }), 71);
  EXPECT_EQ(CodeOf([&] { disk_.Open("BRIDGE\\GAME2.FIL", OpenMode::kRead); }), 71);
  EXPECT_EQ(CodeOf([&] { disk_.Open("c:\\game1", OpenMode::kRead); }), 53);
  EXPECT_EQ(CodeOf([&] { disk_.Open("GAME1", OpenMode::kRead); }), 0);
  EXPECT_EQ(CodeOf([&] { disk_.Open("GAME2", OpenMode::kReplace); }), 0);
  disk_.FailNext(DiskOp::kRead, 57);
  auto file = disk_.Open("GAME1", OpenMode::kRead);
  char byte;
  EXPECT_EQ(CodeOf([&] { file->ReadAt(0, &byte, 1); }), 57);
  EXPECT_EQ(file->ReadAt(0, &byte, 1), 1u);
}

// The error address of a failing file operation names the call that made
// it, not the place deep in the disk layer where the fault arose.
TEST_F(FaultyDiskTest, FaultsCarryTheAddressOfTheFailingCall) {
  auto address_of = [&](auto operation) {
    try {
      operation();
    } catch (const RuntimeFault& fault) {
      return fault.address;
    }
    ADD_FAILURE() << "no fault";
    return -1;
  };
  RecordFile file = RecordFile::Open(disk_, "GAME1", OpenMode::kReadWrite, 6);
  int read_line = 0, write_line = 0, open_line = 0, whole_line = 0;
  disk_.FailNext(DiskOp::kRead, fault::kDeviceIoError);
  // Each lambda records __LINE__ on the same line as its failing call. The expected address is
  // therefore built from the line of that call.
  const int read = address_of([&] { read_line = __LINE__; file.Read(1); });
  disk_.FailNext(DiskOp::kWrite, fault::kDeviceIoError);
  const int write = address_of([&] { write_line = __LINE__; file.Write(1, "x"); });
  const int open = address_of([&] {
    open_line = __LINE__; RecordFile::Open(disk_, "NONE", OpenMode::kRead, 6);
  });
  const int whole = address_of([&] { whole_line = __LINE__; ReadWholeFile(disk_, "NONE"); });
  EXPECT_EQ(read, ErrorAddressOf(FaultSite{__FILE__, read_line, ""}));
  EXPECT_EQ(write, ErrorAddressOf(FaultSite{__FILE__, write_line, ""}));
  EXPECT_EQ(open, ErrorAddressOf(FaultSite{__FILE__, open_line, ""}));
  EXPECT_EQ(whole, ErrorAddressOf(FaultSite{__FILE__, whole_line, ""}));
  EXPECT_NE(read, write);
  EXPECT_NE(open, whole);
}

}  // namespace
}  // namespace korvale
