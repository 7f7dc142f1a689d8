/*
 * Exercises HostDisk, which serves the program's DOS-style names from a host directory tree rooted
 * at the start directory. Names are found regardless of case, and new files get upper-case names.
 * An optional DEVICES file maps drive letters to host directories and device names to settings.
 * Paths are kept within their drive's root, writes through links or through files with other names
 * are refused, and host errno values become the program's fault codes. Most tests lay out host
 * files with std::filesystem in a fresh TempDir, then check results both through the disk and
 * through the raw host names.
 */
#include "platform/host_disk.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "platform/fault_code.h"

#include "platform/record_file.h"
#include "platform/temp_dir.h"
#include "platform/text_items.h"

namespace korvale {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

using testing::CodeOf;

// Returns the sorted host names of one directory, read without going through HostDisk, so tests
// see the exact spelling the disk created.
std::vector<std::string> HostNames(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(HostDiskTest, ExactCaseWinsOverOtherSpellings) {
  TempDir dir;
  dir.Write("game1.fil", "lower");
  dir.Write("GAME1.FIL", "upper");
  dir.Write("Game2.Fil", "mixed");
  HostDisk disk(dir.path());
  EXPECT_EQ(ReadWholeFile(disk, "game1.fil"), "lower");
  EXPECT_EQ(ReadWholeFile(disk, "GAME1.FIL"), "upper");
  // Worked case: no file is spelled gAmE1.fIl, so of the two case-insensitive matches the one
  // first in byte order wins. 'G' (0x47) sorts before 'g' (0x67), giving GAME1.FIL.
  EXPECT_EQ(ReadWholeFile(disk, "gAmE1.fIl"), "upper");  // first in byte order
  EXPECT_EQ(ReadWholeFile(disk, "GAME2.FIL"), "mixed");

  // One entry per DOS name: the file an open of that name reaches.
  std::vector<DirEntry> entries = disk.List("*.FIL");
  // There are two entries, not three, because both game1 spellings collapse into one name. Its
  // size of 5 is that of "upper", the file an open reaches.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "GAME1.FIL");
  EXPECT_EQ(entries[0].size, 5);
  EXPECT_EQ(entries[1].name, "GAME2.FIL");
}

TEST(HostDiskTest, NewFilesGetUpperCaseNamesAndExistingOnesKeepTheirs) {
  TempDir dir;
  fs::create_directory(dir / "bridge");
  dir.Write("bridge/game1", "old");
  HostDisk disk(dir.path());
  WriteWholeFile(disk, "newgame.fil", "a");
  WriteWholeFile(disk, "Bridge\\game2.fil", "b");
  WriteWholeFile(disk, "BRIDGE\\GAME1", "new");
  WriteFileAtomically(disk, "c:\\bridge\\Game3", "c");
  // Only the names the program creates are upper-cased: the existing bridge and game1 keep their
  // host spelling. No temporary file of the atomic write remains.
  EXPECT_EQ(HostNames(dir.path()),
            (std::vector<std::string>{"NEWGAME.FIL", "bridge"}));
  EXPECT_EQ(HostNames(dir / "bridge"),
            (std::vector<std::string>{"GAME2.FIL", "GAME3", "game1"}));
  EXPECT_EQ(dir.Read("bridge/game1"), "new");
}

TEST(HostDiskTest, DevicesFileMapsDrivesAndDevices) {
  TempDir dir;
  TempDir elsewhere;
  fs::create_directory(dir / "floppy");
  // The text mixes CRLF and LF endings, spaces around the equals sign, keys in either case, a
  // relative drive path and a line with no equals sign.
  dir.Write("devices",
            "; drives of this machine\r\n"
            "c: = " + elsewhere.path() + "\r\n"
            "\r\n"
            "# the floppy, relative to the start directory\n"
            "A:=floppy\n"
            "lpt1=|lpr -P office\r\n"
            "this line has no equals sign\n"
            "COM1 = tcp:localhost:5000");
  HostDisk disk(dir.path());

  WriteWholeFile(disk, "C:GAME1.FIL", "on c");
  WriteWholeFile(disk, "GAME1.FIL", "default");
  WriteWholeFile(disk, "a:\\DEALREC", "floppy");
  // Worked mapping: C: resolves to the other TempDir, a name with no drive to the start directory,
  // and A: to floppy below the start directory.
  EXPECT_EQ(elsewhere.Read("GAME1.FIL"), "on c");
  EXPECT_EQ(dir.Read("GAME1.FIL"), "default");
  EXPECT_EQ(dir.Read("floppy/DEALREC"), "floppy");
  // B: has no mapping and fails with 71, the code ENXIO and ENOMEDIUM also map to. The rename goes
  // from the C: root to the start directory, a different host root, and fails with 74.
  EXPECT_EQ(CodeOf([&] { disk.Exists("B:DEALREC"); }), 71);
  EXPECT_EQ(CodeOf([&] { disk.Rename("C:GAME1.FIL", "GAME2.FIL"); }), 74);

  // Device names match in any case, and a value is the text after the equals sign with the
  // surrounding spaces trimmed. An unlisted device gives an empty string.
  EXPECT_EQ(disk.DeviceSetting("LPT1"), "|lpr -P office");
  EXPECT_EQ(disk.DeviceSetting("com1"), "tcp:localhost:5000");
  EXPECT_EQ(disk.DeviceSetting("COM2"), "");
  // DriveRoot takes a drive index with A as 0, so 2 means C:. The index -1 gives the default
  // drive, which here is the canonical start directory, even though C: is mapped elsewhere.
  EXPECT_EQ(disk.DriveRoot(2), elsewhere.path());
  EXPECT_EQ(disk.DriveRoot(-1), fs::canonical(dir.path()).string());

  // Messages name the host directories.
  EXPECT_EQ(disk.DirectoryName(""), fs::canonical(dir.path()).string());
  EXPECT_EQ(disk.DirectoryName("A:"), fs::canonical(dir / "floppy").string());
  EXPECT_EQ(disk.DirectoryName("B:"), "B:");  // not ready: as written
}

TEST(HostDiskTest, DriveIsReadyOnlyWhileItsDirectoryExists) {
  TempDir dir;
  dir.Write("DEVICES", "A:=floppy\n");
  HostDisk disk(dir.path());
  // The directory is checked on each call, not when the disk is built: the same HostDisk fails
  // with 71 while floppy is missing and lists the file once it exists.
  EXPECT_EQ(CodeOf([&] { disk.List("A:*.FIL"); }), 71);
  fs::create_directory(dir / "floppy");  // the diskette goes in
  dir.Write("floppy/GAME1.FIL", "x");
  EXPECT_EQ(disk.List("A:*.FIL").size(), 1u);
}

TEST(HostDiskTest, UnmappedCIsTheStartDirectory) {
  TempDir dir;
  HostDisk disk(dir.path());
  WriteWholeFile(disk, "C:\\X", "x");
  EXPECT_EQ(dir.Read("X"), "x");
  EXPECT_EQ(disk.DriveRoot(2), disk.DriveRoot(-1));
  // With no DEVICES file only C: has a root. A: has an empty root, and opening a file on it fails
  // with 71.
  EXPECT_EQ(disk.DriveRoot(0), "");
  EXPECT_EQ(CodeOf([&] { disk.Open("A:X", OpenMode::kRead); }), 71);
}

TEST(HostDiskTest, NoPathLeadsOutsideTheDrive) {
  TempDir outside;
  outside.Write("SECRET.TXT", "secret");
  TempDir dir;
  fs::create_directory(dir / "inner");
  dir.Write("inner/REAL.FIL", "inside");
  fs::create_directory_symlink(outside.path(), dir / "OUT");
  fs::create_symlink(outside / "SECRET.TXT", dir / "LEAK.TXT");
  fs::create_symlink(outside / "NEW.TXT", dir / "DANGLE.TXT");
  fs::create_symlink(dir / "inner/REAL.FIL", dir / "LINK.FIL");
  fs::create_directory_symlink("inner", dir / "ALIAS");
  HostDisk disk(dir.path());

  // A path that resolves outside the drive through a link fails with 75, the code EACCES maps to.
  // This holds for a directory link, a file link, and a dangling link being written. A path with
  // .. fails with 64, even when it would stay inside.
  EXPECT_EQ(CodeOf([&] { disk.Open("OUT\\SECRET.TXT", OpenMode::kRead); }), 75);
  EXPECT_EQ(CodeOf([&] { disk.Open("LEAK.TXT", OpenMode::kRead); }), 75);
  EXPECT_EQ(CodeOf([&] { disk.Open("DANGLE.TXT", OpenMode::kReplace); }), 75);
  EXPECT_EQ(CodeOf([&] { disk.Open("..\\SECRET.TXT", OpenMode::kRead); }), 64);
  EXPECT_EQ(CodeOf([&] { disk.Open("INNER\\..\\X", OpenMode::kRead); }), 64);
  // Exists is false for a link leading out, and the refused replace of DANGLE.TXT created nothing
  // at the link's target.
  EXPECT_FALSE(disk.Exists("LEAK.TXT"));
  EXPECT_FALSE(fs::exists(outside / "NEW.TXT"));
  // Removing a link takes the link away, never what it leads to.
  disk.Remove("LEAK.TXT");
  EXPECT_FALSE(fs::is_symlink(dir / "LEAK.TXT"));
  EXPECT_EQ(outside.Read("SECRET.TXT"), "secret");

  // Links that stay inside are followed for reading, never for writing.
  EXPECT_EQ(ReadWholeFile(disk, "LINK.FIL"), "inside");
  // LINK.FIL leads to a file inside the drive, yet both writing modes fail with 75, and its target
  // reads the same afterwards.
  for (OpenMode mode : {OpenMode::kReadWrite, OpenMode::kReplace}) {
    EXPECT_EQ(CodeOf([&] { disk.Open("LINK.FIL", mode); }), 75);
  }
  EXPECT_EQ(ReadWholeFile(disk, "LINK.FIL"), "inside");
  EXPECT_EQ(ReadWholeFile(disk, "ALIAS\\REAL.FIL"), "inside");
  std::vector<DirEntry> entries = disk.List("*.*");
  std::vector<std::string> names;
  for (const DirEntry& e : entries) names.push_back(e.name);
  // Only LINK.FIL is listed: the dangling DANGLE.TXT and the directories inner, OUT and ALIAS are
  // left out.
  EXPECT_EQ(names, std::vector<std::string>{"LINK.FIL"});

  // A mapped drive is closed at its own root, even towards the start
  // directory.
  dir.Write("DEVICES", "A:=inner\n");
  // UP lies inside A:'s root, inner, but leads back to the start directory, which is outside A:.
  fs::create_directory_symlink(dir.path(), dir / "inner/UP");
  HostDisk mapped(dir.path());
  EXPECT_EQ(CodeOf([&] { mapped.Open("A:\\UP\\DEVICES", OpenMode::kRead); }),
            75);
}

TEST(HostDiskTest, ListsOnlyRegularFilesWithDosNames) {
  TempDir dir;
  dir.Write("GAME1.FIL", "1");
  dir.Write("verylongname.fil", "x");
  dir.Write("a.b.fil", "x");
  dir.Write(".hidden.fil", "x");
  dir.Write("with space.fil", "x");
  fs::create_directory(dir / "DIR.FIL");
  ::mkfifo((dir / "PIPE.FIL").c_str(), 0666);
  HostDisk disk(dir.path());
  std::vector<DirEntry> entries = disk.List("*.FIL");
  // Of the names ending in .FIL, only GAME1.FIL is listed. The others are longer than eight
  // characters, hold two dots, start with a dot, contain a space, or are a directory or a FIFO.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "GAME1.FIL");
  // A special file is no file to the program, and opening it never blocks:
  // read, it is not there; written, it is refused.
  EXPECT_EQ(CodeOf([&] { disk.Open("PIPE.FIL", OpenMode::kRead); }), 53);
  EXPECT_EQ(CodeOf([&] { disk.Open("DIR.FIL", OpenMode::kRead); }), 53);
  EXPECT_EQ(CodeOf([&] { disk.Open("PIPE.FIL", OpenMode::kReplace); }), 75);
  EXPECT_EQ(CodeOf([&] { disk.Open("DIR.FIL", OpenMode::kReadWrite); }), 75);
}

TEST(HostDiskTest, ADevicesFileThatIsNoRegularFileIsIgnoredWithAWarning) {
  struct Case {
    const char* what;
    std::function<void(const TempDir&)> make;
  } cases[] = {
      // A FIFO with no writer would hold a plain open() for ever.
      {"fifo", [](const TempDir& d) { ::mkfifo((d / "DEVICES").c_str(), 0666); }},
      {"directory", [](const TempDir& d) { fs::create_directory(d / "devices"); }},
      {"device", [](const TempDir& d) { fs::create_symlink("/dev/zero", d / "DEVICES"); }},
  };
  for (const Case& c : cases) {
    TempDir dir;
    c.make(dir);
    HostDisk disk(dir.path());
    // Each case gives exactly one warning and no mapping, so C: stays the start directory and
    // writes still work.
    ASSERT_EQ(disk.Warnings().size(), 1u) << c.what;
    EXPECT_NE(disk.Warnings()[0].find("is not a regular file"), std::string::npos);
    EXPECT_EQ(disk.DriveRoot(2), disk.DriveRoot(-1)) << c.what;
    WriteWholeFile(disk, "GAME1", "x");
    EXPECT_EQ(dir.Read("GAME1"), "x");
  }
  TempDir plain;
  plain.Write("DEVICES", "LPT1=/dev/null\n");
  HostDisk disk(plain.path());
  EXPECT_TRUE(disk.Warnings().empty());
  EXPECT_EQ(disk.DeviceSetting("LPT1"), "/dev/null");
}

TEST(HostDiskTest, AFileWithOtherNamesIsNeverWritten) {
  TempDir outside;
  outside.Write("OUTSIDE", "keep me");
  TempDir dir;
  fs::create_hard_link(outside / "OUTSIDE", dir / "GAME1.FIL");
  fs::create_hard_link(outside / "OUTSIDE", dir / "GAME1.$$$");
  HostDisk disk(dir.path());
  for (OpenMode mode : {OpenMode::kReadWrite, OpenMode::kReplace}) {
    // GAME1.FIL shares its inode with OUTSIDE, so it has two names and both writing modes fail
    // with 75.
    EXPECT_EQ(CodeOf([&] { disk.Open("GAME1.FIL", mode); }), 75);
  }
  // The save of a position writes GAME1.$$$ afresh: the other name found
  // there is taken away, not written through.
  WriteFileAtomically(disk, "GAME1", "position");
  EXPECT_EQ(outside.Read("OUTSIDE"), "keep me");
  EXPECT_EQ(dir.Read("GAME1"), "position");
  // Reading through it changes nothing and is allowed.
  EXPECT_EQ(ReadWholeFile(disk, "GAME1.FIL"), "keep me");
  // Once the other name is gone the file is the game's own.
  fs::remove(outside / "OUTSIDE");
  // With OUTSIDE removed the file has a single name, and the same write now succeeds.
  WriteWholeFile(disk, "GAME1.FIL", "mine");
  EXPECT_EQ(dir.Read("GAME1.FIL"), "mine");
}

// Whatever stands at a name the program replaces - a link planted at the
// temporary name, or a link at the file's own name - the file it leads to
// is never written: the temporary file is created afresh and the rename
// replaces the link itself.
TEST(HostDiskTest, LinksAtTheNamesOfAnAtomicWriteAreNeverFollowed) {
  struct Case {
    const char* link;    // where the link is planted
    const char* target;  // what it leads to (inside the drive, or nowhere)
  };
  // The cases are a link at the temporary name to an inside file, a link at the target name to an
  // inside file, and a dangling link at the temporary name. After each save, only DEALREC and a
  // plain GAME1 remain.
  for (Case c : {Case{"GAME1.$$$", "DEALREC"}, Case{"GAME1", "DEALREC"},
                 Case{"GAME1.$$$", "NOWHERE"}}) {
    SCOPED_TRACE(std::string(c.link) + " -> " + c.target);
    TempDir dir;
    dir.Write("DEALREC", "library");
    fs::create_symlink(c.target, dir / c.link);
    HostDisk disk(dir.path());
    WriteFileAtomically(disk, "GAME1", "position");
    EXPECT_EQ(dir.Read("DEALREC"), "library");
    EXPECT_FALSE(fs::exists(dir / "NOWHERE"));
    EXPECT_FALSE(fs::is_symlink(dir / "GAME1"));
    EXPECT_EQ(dir.Read("GAME1"), "position");
    EXPECT_EQ(HostNames(dir.path()), (std::vector<std::string>{"DEALREC", "GAME1"}));
  }
}

TEST(HostDiskTest, AHugeSparseFileIsNeverReadWhole) {
  TempDir dir;
  dir.Write("GAME1", "");
  // int64_t{3} << 30 makes a 3 GiB file of holes. Reads stop one byte past the limit:
  // kWholeFileLimit + 1 by default, and 11 for an explicit limit of 10.
  fs::resize_file(dir / "GAME1", int64_t{3} << 30);
  HostDisk disk(dir.path());
  EXPECT_EQ(ReadWholeFile(disk, "GAME1").size(), kWholeFileLimit + 1);
  EXPECT_EQ(ReadWholeFile(disk, "GAME1", FaultSite::Here(), 10).size(), 11u);
}

TEST(HostDiskTest, CreateRefusesEveryExistingEntry) {
  TempDir dir;
  dir.Write("FILE", "kept");
  fs::create_symlink("NOWHERE", dir / "DANGLE");
  fs::create_directory(dir / "DIR");
  HostDisk disk(dir.path());
  for (const char* name : {"FILE", "DANGLE", "DIR"}) {
    // kCreate fails with 75 on a regular file, a dangling link and a directory alike. It leaves
    // the file and the link's absent target untouched.
    EXPECT_EQ(CodeOf([&] { disk.Open(name, OpenMode::kCreate); }), 75) << name;
  }
  EXPECT_EQ(dir.Read("FILE"), "kept");
  EXPECT_FALSE(fs::exists(dir / "NOWHERE"));
  disk.Open("NEW", OpenMode::kCreate)->WriteAt(0, "x", 1);
  EXPECT_EQ(dir.Read("NEW"), "x");
}

// The program runs in its start directory, however deep: the host's calls
// refuse absolute paths beyond PATH_MAX, so the disk reaches files below it
// relatively.
TEST(HostDiskTest, AStartDirectoryLongerThanTheHostsPathLimitWorks) {
  TempDir dir;
  const std::string step(200, 'd');
  const std::string previous = fs::current_path().string();
  ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  // Worked sizes: each step adds 201 characters, 200 plus a slash, until the counted length passes
  // PATH_MAX + 200. Every mkdir and chdir is relative, so no call ever takes the full path.
  for (size_t length = dir.path().size(); length <= PATH_MAX + 200;
       length += step.size() + 1) {
    ASSERT_EQ(::mkdir(step.c_str(), 0777), 0) << std::strerror(errno);
    ASSERT_EQ(::chdir(step.c_str()), 0);
  }
  // getcwd with a null buffer and size 0 allocates the result, hence the free that follows.
  char* cwd = ::getcwd(nullptr, 0);
  ASSERT_NE(cwd, nullptr);
  const std::string start(cwd);
  std::free(cwd);
  EXPECT_GT(start.size(), static_cast<size_t>(PATH_MAX));
  {
    HostDisk disk(start);
    ::mkdir("bridge", 0777);
    WriteWholeFile(disk, "DEALREC", "deal");
    WriteFileAtomically(disk, "BRIDGE\\GAME1", "position");
    EXPECT_EQ(ReadWholeFile(disk, "dealrec"), "deal");
    EXPECT_EQ(ReadWholeFile(disk, "C:\\BRIDGE\\GAME1"), "position");
    // Only DEALREC is listed, since bridge is a directory and GAME1 lies inside it.
    EXPECT_EQ(disk.List("*.*").size(), 1u);
    EXPECT_GT(disk.FreeSpace(""), 0);
    disk.Remove("DEALREC");
    EXPECT_FALSE(disk.Exists("DEALREC"));
  }
  ASSERT_EQ(::chdir(previous.c_str()), 0);
  // TempDir cannot remove what lies beyond the limit by its absolute path.
  std::error_code ignored;
  ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  // The error_code overload keeps a failed cleanup from throwing out of the test.
  fs::remove_all(step, ignored);
  ASSERT_EQ(::chdir(previous.c_str()), 0);
}

TEST(HostDiskTest, HostErrorsBecomeProgramCodes) {
  struct Case {
    int host_errno;
    int code;
  } cases[] = {
      {ENOENT, 53}, {ENOTDIR, 76}, {ENOSPC, 61}, {EDQUOT, 61}, {EFBIG, 61},
      {EACCES, 75}, {EPERM, 75},   {EROFS, 70},  {EMFILE, 67}, {ENFILE, 67},
      {EIO, 57},    {ENXIO, 71},   {ENOMEDIUM, 71}, {EISDIR, 75},
      {ENAMETOOLONG, 64}, {EINVAL, 57},
  };
  // Several errno values share a code: ENOSPC, EDQUOT and EFBIG all give 61, and EACCES, EPERM and
  // EISDIR all give 75.
  for (const Case& c : cases) {
    EXPECT_EQ(FaultCodeForErrno(c.host_errno), c.code) << c.host_errno;
  }
}

// A real full disk: a 64 KiB tmpfs, where the sandbox allows mounting one.
class HostFullDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Mounting a tmpfs needs privileges. Where it fails, the test is skipped and mounted_ stays
    // false, so TearDown unmounts nothing.
    if (::mount("tmpfs", dir_.path().c_str(), "tmpfs", 0, "size=64k") != 0) {
      GTEST_SKIP() << "cannot mount a small tmpfs here: "
                   << std::strerror(errno);
    }
    mounted_ = true;
  }
  void TearDown() override {
    // The detached unmount runs before dir_ is destroyed, so TempDir removes the underlying
    // directory, not the mount.
    if (mounted_) ::umount2(dir_.path().c_str(), MNT_DETACH);
  }

  TempDir dir_;
  bool mounted_ = false;
};

TEST_F(HostFullDiskTest, FullDiskGivesCode61AndAtomicWriteKeepsTheOldFile) {
  HostDisk disk(dir_.path());
  int64_t free_before = disk.FreeSpace("");
  EXPECT_GT(free_before, 0);
  EXPECT_LE(free_before, 64 * 1024);
  WriteFileAtomically(disk, "GAME1", "old position\r\n");

  // 256 KiB is four times the 64 KiB mount, so this save cannot fit and must leave the earlier
  // GAME1 in place.
  std::string big(256 * 1024, 'x');
  try {
    WriteFileAtomically(disk, "GAME1", big);
    FAIL() << "a 256 KiB file fitted on a 64 KiB disk";
  } catch (const RuntimeFault& fault) {
    EXPECT_EQ(fault.code, 61);
  }
  EXPECT_EQ(ReadWholeFile(disk, "GAME1"), "old position\r\n");
  EXPECT_FALSE(disk.Exists("GAME1.$$$"));

  RecordFile records = RecordFile::Open(disk, "GAME1.FIL", OpenMode::kReadWrite, 6);
  int code = 0;
  // Worked bound: 20000 records of 6 bytes make 120000 bytes, almost twice the mount's size, so
  // the loop must meet code 61 before it ends.
  for (int n = 1; n <= 20000 && code == 0; ++n) {
    code = CodeOf([&] { records.Write(n, "      "); });
  }
  EXPECT_EQ(code, 61);
}

}  // namespace
}  // namespace korvale
