// The contract every Disk keeps, run against HostDisk (in a temporary host
// directory) and MemoryDisk alike, so that tests on the memory twin mean
// something for the real disk.

#include <sys/stat.h>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/fault_code.h"

#include "platform/host_disk.h"
#include "platform/fakes/memory_disk.h"
#include "platform/record_file.h"
#include "platform/temp_dir.h"
#include "platform/text_items.h"

namespace korvale {
namespace {

using testing::CodeOf;

// A disk whose default drive is C: without a letter (as on the host), with
// a second ready drive D: and the drives A: and B: not ready.
class DiskUnderTest {
 public:
  // Each flavour owns its disk and whatever backs it; the fixture only borrows the Disk through
  // disk().
  virtual ~DiskUnderTest() = default;
  virtual Disk& disk() = 0;
  // Creates a directory in the root of the default drive.
  virtual void MakeDirectory(const std::string& name) = 0;
};

class HostUnderTest : public DiskUnderTest {
 public:
  // The subdirectory "d" and a DEVICES file mapping D: to it give the host disk its second ready
  // drive; both exist before the HostDisk is built on dir_.
  HostUnderTest() {
    ::mkdir((dir_ / "d").c_str(), 0777);
    dir_.Write("DEVICES", "D:=d\r\n");
    disk_ = std::make_unique<HostDisk>(dir_.path());
  }
  Disk& disk() override { return *disk_; }
  void MakeDirectory(const std::string& name) override {
    // An ASSERT in this void method ends only this method, not the calling test.
    ASSERT_EQ(::mkdir((dir_ / name).c_str(), 0777), 0);
  }

 private:
  // dir_ is declared before disk_, so the directory exists before the disk is built and outlives
  // it on destruction.
  testing::TempDir dir_;
  std::unique_ptr<HostDisk> disk_;
};

class MemoryUnderTest : public DiskUnderTest {
 public:
  MemoryUnderTest() {
    // -1 is the no-letter default drive that DefaultDrive reports below; drives count from A: as
    // 0, so 3 is D:, made ready to match the host's DEVICES file.
    disk_.SetDefaultDrive(-1);
    disk_.SetReady(3, true);
  }
  Disk& disk() override { return disk_; }
  void MakeDirectory(const std::string& name) override {
    disk_.MakeDirectory(name);
  }

 private:
  MemoryDisk disk_;
};

struct Flavour {
  const char* name;
  std::function<std::unique_ptr<DiskUnderTest>()> make;
};

class DiskContractTest : public ::testing::TestWithParam<Flavour> {
 protected:
  // under_ is declared before disk_, so it is built first and disk_ binds to the disk it owns;
  // swapping the declarations would bind through an unconstructed pointer.
  DiskContractTest() : under_(GetParam().make()), disk_(under_->disk()) {}

  void Put(std::string_view path, std::string_view bytes) {
    WriteWholeFile(disk_, path, bytes);
  }
  std::string Get(std::string_view path) { return ReadWholeFile(disk_, path); }
  std::vector<std::string> Names(std::string_view pattern) {
    std::vector<std::string> names;
    for (const DirEntry& entry : disk_.List(pattern)) {
      names.push_back(entry.name);
    }
    return names;
  }

  std::unique_ptr<DiskUnderTest> under_;
  Disk& disk_;
};

TEST_P(DiskContractTest, OpenModesCreateKeepAndEmpty) {
  // Reading a missing file fails with 53 and creates nothing.
  EXPECT_EQ(CodeOf([&] { disk_.Open("GAME1.FIL", OpenMode::kRead); }), 53);
  EXPECT_FALSE(disk_.Exists("GAME1.FIL"));

  // kReadWrite creates a missing file empty; WriteAt overwrites in place, so the second write
  // turns "abcdef" into "abXYef" without changing the size.
  auto file = disk_.Open("GAME1.FIL", OpenMode::kReadWrite);
  EXPECT_EQ(file->Size(), 0);
  file->WriteAt(0, "abcdef", 6);
  file->WriteAt(2, "XY", 2);
  file.reset();
  EXPECT_TRUE(disk_.Exists("GAME1.FIL"));

  file = disk_.Open("GAME1.FIL", OpenMode::kReadWrite);
  EXPECT_EQ(file->Size(), 6);
  char buffer[16];
  ASSERT_EQ(file->ReadAt(0, buffer, 6), 6u);
  EXPECT_EQ(std::string(buffer, 6), "abXYef");
  // Reading past the end is a short read, never an error.
  EXPECT_EQ(file->ReadAt(4, buffer, 16), 2u);
  EXPECT_EQ(file->ReadAt(100, buffer, 16), 0u);
  file.reset();

  // kReplace keeps the name but empties the file.
  file = disk_.Open("GAME1.FIL", OpenMode::kReplace);
  EXPECT_EQ(file->Size(), 0);
  file.reset();

  // Create never opens what is there; a new name it makes empty.
  EXPECT_EQ(CodeOf([&] { disk_.Open("GAME1.FIL", OpenMode::kCreate); }), 75);
  file = disk_.Open("GAME2.FIL", OpenMode::kCreate);
  EXPECT_EQ(file->Size(), 0);
}

TEST_P(DiskContractTest, RecordFilesReadPastTheEndAsNuls) {
  Put("DEALREC", "hello");
  // With 4-byte records, "hello" is one whole record plus a 1-byte tail; records count from 1,
  // record 2 is the tail padded with NULs, and RecordCount counts whole records only.
  RecordFile records = RecordFile::Open(disk_, "DEALREC", OpenMode::kReadWrite, 4);
  EXPECT_EQ(records.Read(1), "hell");
  EXPECT_EQ(records.Read(2), std::string("o\0\0\0", 4));
  EXPECT_EQ(records.Read(2401), std::string(4, '\0'));
  EXPECT_EQ(records.RecordCount(), 1);

  // Writing record 4 extends the file to 4 × 4 = 16 bytes and leaves record 3 as NULs; record 2
  // takes only "1234".
  records.Write(4, "xy");           // short: padded with NULs
  records.Write(2, "12345678");     // long: cut to the record
  EXPECT_EQ(records.Length(), 16);
  EXPECT_EQ(records.Read(3), std::string(4, '\0'));  // the gap
  // After Sync the file read back through the disk holds the same 16 bytes.
  records.Sync();
  EXPECT_EQ(Get("DEALREC"), std::string("hell1234\0\0\0\0xy\0\0", 16));
  // Record numbers below 1 fail with 63 for both reading and writing.
  EXPECT_EQ(CodeOf([&] { records.Read(0); }), 63);
  EXPECT_EQ(CodeOf([&] { records.Write(-1, "x"); }), 63);
}

TEST_P(DiskContractTest, NamesIgnoreCaseAndTheDefaultDriveIsC) {
  Put("game1.fil", "one");
  // The listing reports the name upper-cased though it was written in lower case, and every
  // spelling of drive, root and case below reaches the same file.
  EXPECT_EQ(Names("*.FIL"), std::vector<std::string>{"GAME1.FIL"});
  EXPECT_EQ(Get("Game1.Fil"), "one");
  EXPECT_EQ(Get("C:GAME1.FIL"), "one");
  EXPECT_EQ(Get("c:\\game1.FIL"), "one");
  EXPECT_EQ(Get("\\GAME1.FIL"), "one");
  // -1 means no drive letter, which resolves to C:, as "C:GAME1.FIL" showed above.
  EXPECT_EQ(disk_.DefaultDrive(), -1);
  EXPECT_EQ(disk_.CurrentDirectory(), "");
  EXPECT_GT(disk_.FreeSpace(""), 0);
  EXPECT_GT(disk_.FreeSpace("C:\\"), 0);
}

TEST_P(DiskContractTest, FailuresCarryTheProgramsCodes) {
  under_->MakeDirectory("BRIDGE");
  Put("C:\\BRIDGE\\GAME1.FIL", "x");
  struct Case {
    const char* what;
    std::function<void()> action;
    int code;
  } cases[] = {
      {"bad name", [&] { disk_.Open("GAME 1.FIL", OpenMode::kReadWrite); }, 64},
      {"dot dot", [&] { disk_.Open("..\\X", OpenMode::kReadWrite); }, 64},
      {"no name", [&] { disk_.Open("C:\\BRIDGE\\", OpenMode::kReadWrite); }, 64},
      {"bad exists", [&] { disk_.Exists("A*B"); }, 64},
      {"missing dir", [&] { disk_.Open("NODIR\\X", OpenMode::kReadWrite); }, 76},
      {"missing dir list", [&] { disk_.List("NODIR\\*.FIL"); }, 76},
      {"file as dir", [&] { disk_.Open("BRIDGE\\GAME1.FIL\\X", OpenMode::kReplace); }, 76},
      {"A: not ready", [&] { disk_.Open("A:DEALREC", OpenMode::kRead); }, 71},
      {"B: exists", [&] { disk_.Exists("B:\\DEALREC"); }, 71},
      {"Q: not ready", [&] { disk_.Open("Q:X", OpenMode::kReplace); }, 71},
      {"A: list", [&] { disk_.List("A:*.FIL"); }, 71},
      {"A: free", [&] { disk_.FreeSpace("A:"); }, 71},
      {"dir as file", [&] { disk_.Open("BRIDGE", OpenMode::kReadWrite); }, 75},
      {"dir read as file", [&] { disk_.Open("BRIDGE", OpenMode::kRead); }, 53},
      {"remove dir", [&] { disk_.Remove("bridge"); }, 75},
      {"remove missing", [&] { disk_.Remove("NOFILE"); }, 53},
      {"rename missing", [&] { disk_.Rename("NOFILE", "OTHER"); }, 53},
      {"across drives", [&] { disk_.Rename("BRIDGE\\GAME1.FIL", "D:G.FIL"); }, 74},
  };
  // Each action must fail with the code paired with it; the checks after the loop show no failing
  // call created anything.
  for (const Case& c : cases) {
    EXPECT_EQ(CodeOf(c.action), c.code) << c.what;
  }
  // BRIDGE is a directory, so Exists reports false for it, while the file inside answers in any
  // case.
  EXPECT_FALSE(disk_.Exists("BRIDGE"));
  EXPECT_FALSE(disk_.Exists("NODIR\\X"));
  EXPECT_TRUE(disk_.Exists("bridge\\game1.fil"));
}

TEST_P(DiskContractTest, ListsMatchingFilesOfOneDirectorySorted) {
  under_->MakeDirectory("BRIDGE");
  // The name would match *.FIL, but it is a directory, so the count of three shows directories are
  // left out.
  under_->MakeDirectory("BRIDGE\\OLD.FIL");  // a directory: never listed
  Put("C:\\BRIDGE\\GAME2.FIL", "22");
  Put("\\bridge\\game10.fil", "10");
  Put("BRIDGE\\GAME1.FIL", "1");
  Put("BRIDGE\\GAME1", "position");
  Put("TOP.FIL", "top");

  std::vector<DirEntry> entries = disk_.List("C:\\BRIDGE\\*.FIL");
  ASSERT_EQ(entries.size(), 3u);
  // Names sort by bytes, so GAME10.FIL falls between GAME1.FIL and GAME2.FIL.
  EXPECT_EQ(entries[0].name, "GAME1.FIL");
  EXPECT_EQ(entries[0].size, 1);
  EXPECT_EQ(entries[1].name, "GAME10.FIL");
  EXPECT_EQ(entries[2].name, "GAME2.FIL");
  EXPECT_EQ(entries[2].size, 2);
  // A pattern with an empty name lists every file in the directory, including GAME1, which has no
  // extension.
  EXPECT_EQ(Names("\\BRIDGE\\"), (std::vector<std::string>{
                                    "GAME1", "GAME1.FIL", "GAME10.FIL",
                                    "GAME2.FIL"}));
  // A listing covers one directory only: *.FIL at the root finds TOP.FIL and nothing in BRIDGE.
  EXPECT_EQ(Names("*.FIL"), std::vector<std::string>{"TOP.FIL"});
  EXPECT_TRUE(Names("D:*.FIL").empty());
}

TEST_P(DiskContractTest, RenameReplacesAndRemoveDeletes) {
  Put("GAME1", "old");
  Put("GAME1.$$$", "new");
  // Renaming onto an existing name replaces it, and the source name is matched without case.
  disk_.Rename("game1.$$$", "GAME1");
  EXPECT_EQ(Get("GAME1"), "new");
  EXPECT_FALSE(disk_.Exists("GAME1.$$$"));

  disk_.Remove("Game1");
  EXPECT_FALSE(disk_.Exists("GAME1"));
  EXPECT_EQ(CodeOf([&] { Get("GAME1"); }), 53);
  // D: is a separate drive, so a file put there is not seen under the same name on C:.
  Put("D:\\X", "on d");
  EXPECT_EQ(Get("d:x"), "on d");
  EXPECT_FALSE(disk_.Exists("X"));
}

TEST_P(DiskContractTest, AtomicWriteReplacesWithoutLeavingTheTemporary) {
  Put("GAME1", "old position");
  WriteFileAtomically(disk_, "GAME1", "new");
  EXPECT_EQ(Get("GAME1"), "new");
  WriteFileAtomically(disk_, "SAVED.$$$", "odd name");
  EXPECT_EQ(Get("SAVED.$$$"), "odd name");
  // No temporary remains beside either target, even when the target's own name ends in .$$$.
  EXPECT_EQ(Names("GAME1.*"), std::vector<std::string>{"GAME1"});
  EXPECT_EQ(Names("*.$$?"), std::vector<std::string>{"SAVED.$$$"});
}

INSTANTIATE_TEST_SUITE_P(
    Disks, DiskContractTest,
    ::testing::Values(
        Flavour{"Host", [] { return std::unique_ptr<DiskUnderTest>(
                                 new HostUnderTest); }},
        Flavour{"Memory", [] { return std::unique_ptr<DiskUnderTest>(
                                   new MemoryUnderTest); }}),
    [](const ::testing::TestParamInfo<Flavour>& info) {
      return std::string(info.param.name);
    });

}  // namespace
}  // namespace korvale
