// What the memory twin adds to the shared contract (disk_contract_test.cc):
// configurable drives and current directory, and a record of what was done.

#include "platform/fakes/memory_disk.h"

#include <gtest/gtest.h>

#include "platform/fault_code.h"

#include "platform/text_items.h"

namespace korvale {
namespace {

using testing::CodeOf;

// Drive 0 is A:, so after SetDefaultDrive(0) the bare name DEALREC resolves to A:\DEALREC with an
// empty current directory. C: answers a lookup without a fault even though it was never set ready,
// while B:, also never set ready, raises 71 even for Exists.
TEST(MemoryDiskTest, StartedFromADiskette) {
  MemoryDisk disk;
  disk.SetReady(0, true);
  disk.SetDefaultDrive(0);
  disk.SetFile("A:\\DEALREC", "deal");
  EXPECT_EQ(disk.DefaultDrive(), 0);
  EXPECT_EQ(disk.CurrentDirectory(), "");
  EXPECT_EQ(ReadWholeFile(disk, "DEALREC"), "deal");
  EXPECT_FALSE(disk.Exists("C:DEALREC"));
  EXPECT_EQ(CodeOf([&] { disk.Exists("B:DEALREC"); }), 71);

  // Clearing readiness makes even an open of a file that A: holds raise the same code as the
  // unready B:.
  disk.SetReady(0, false);  // the diskette is taken out
  EXPECT_EQ(CodeOf([&] { disk.Open("DEALREC", OpenMode::kRead); }), 71);
}

// SetDefaultDrive(2, "bridge") makes C: the default and stores its directory upper-cased. Names
// without a drive, and C: names without a leading backslash, start from that directory. A leading
// backslash starts at the root, and another drive letter such as B: starts at that drive's root.
TEST(MemoryDiskTest, RelativePathsStartFromTheDefaultDrivesDirectory) {
  MemoryDisk disk;
  disk.MakeDirectory("C:\\BRIDGE\\SUB");
  disk.SetReady(1, true);
  disk.SetDefaultDrive(2, "bridge");
  EXPECT_EQ(disk.CurrentDirectory(), "BRIDGE");
  EXPECT_EQ(disk.Normalise("GAME1"), "C:\\BRIDGE\\GAME1");
  EXPECT_EQ(disk.Normalise("C:game1"), "C:\\BRIDGE\\GAME1");
  EXPECT_EQ(disk.Normalise("sub\\game1"), "C:\\BRIDGE\\SUB\\GAME1");
  EXPECT_EQ(disk.Normalise("\\GAME1"), "C:\\GAME1");
  EXPECT_EQ(disk.Normalise("B:GAME1"), "B:\\GAME1");

  disk.SetDefaultDrive(-1);  // no letters: drive-less paths are on C:
  EXPECT_EQ(disk.Normalise("GAME1"), "C:\\GAME1");
}

// Names are normalised before they are counted or recorded, so "specs" and "SPECS" are one file.
// OpenCount counts only handles still alive and drops to 0 when the block's handles are destroyed.
// The opened list keeps every open in order, and a kReplace on a missing name is recorded as a
// creation.
TEST(MemoryDiskTest, RecordsWhatWasOpenedCreatedAndRemoved) {
  MemoryDisk disk;
  disk.SetFile("SPECS", "");
  {
    auto specs = disk.Open("specs", OpenMode::kReadWrite);
    auto again = disk.Open("SPECS", OpenMode::kRead);
    EXPECT_EQ(disk.OpenCount("SPECS"), 2);
    auto game = disk.Open("game1.fil", OpenMode::kReplace);
  }
  EXPECT_EQ(disk.OpenCount("SPECS"), 0);
  disk.Remove("GAME1.FIL");
  using V = std::vector<std::string>;
  EXPECT_EQ(disk.opened(), (V{"C:\\SPECS", "C:\\SPECS", "C:\\GAME1.FIL"}));
  EXPECT_EQ(disk.created(), (V{"C:\\GAME1.FIL"}));
  EXPECT_EQ(disk.removed(), (V{"C:\\GAME1.FIL"}));
}

// A handle shares the file's bytes rather than a copy. The kReplace write leaves "new", so the
// earlier reader now gets 3 bytes. After Remove it still reads them, while a lookup by name fails
// with 53.
TEST(MemoryDiskTest, OpenFileSurvivesRemovalAndSeesReplacement) {
  MemoryDisk disk;
  disk.SetFile("P", "message");
  auto file = disk.Open("P", OpenMode::kRead);
  disk.Open("P", OpenMode::kReplace)->WriteAt(0, "new", 3);
  char buffer[8];
  EXPECT_EQ(file->ReadAt(0, buffer, 8), 3u);  // same file, now shorter
  disk.Remove("P");
  EXPECT_EQ(file->ReadAt(0, buffer, 8), 3u);
  EXPECT_EQ(CodeOf([&] { disk.Contents("P"); }), 53);
}

// FreeSpace returns the set figure whatever path is asked. Device names match without case, and an
// unset device reads as an empty setting.
TEST(MemoryDiskTest, ReportsConfiguredFreeSpaceAndDevices) {
  MemoryDisk disk;
  disk.SetFreeSpace(12345);
  disk.SetDevice("lpt1", "PRINTER.TXT");
  EXPECT_EQ(disk.FreeSpace("C:\\BRIDGE\\"), 12345);
  EXPECT_EQ(disk.DeviceSetting("LPT1"), "PRINTER.TXT");
  EXPECT_EQ(disk.DeviceSetting("COM1"), "");
}

}  // namespace
}  // namespace korvale
