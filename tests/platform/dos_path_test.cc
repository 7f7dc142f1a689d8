/*
 * Checks the DOS path rules the disks rely on. ParseDosPath splits a path into drive, rooted flag,
 * directory list and name, and refuses bad names with a RuntimeFault of code kBadFileName.
 * ParseDosPattern allows wildcards in the last part only. MatchesDosPattern, DosUpper and
 * SameDosName compare names the DOS way, and ComponentsFromRoot resolves a parsed path against a
 * current directory.
 */
#include "platform/dos_path.h"

#include <gtest/gtest.h>

#include "platform/fault.h"

namespace korvale {
namespace {

struct ParseCase {
  const char* text;
  int drive;
  bool rooted;
  std::vector<std::string> directories;
  const char* name;
};

TEST(DosPathTest, ParsesDrivesDirectoriesAndNames) {
  // Drives count from A: as 0, so C: is 2, and -1 means no letter; a trailing backslash leaves an
  // empty name, and names keep the case they were typed in.
  const ParseCase cases[] = {
      {"C:\\BRIDGE\\GAME1.FIL", 2, true, {"BRIDGE"}, "GAME1.FIL"},
      {"A:DEALREC", 0, false, {}, "DEALREC"},
      {"DEALREC", -1, false, {}, "DEALREC"},
      {"\\GAME1", -1, true, {}, "GAME1"},
      {"c:game1.fil", 2, false, {}, "game1.fil"},
      {"C:\\BRIDGE\\", 2, true, {"BRIDGE"}, ""},
      {"B:", 1, false, {}, ""},
      {"\\", -1, true, {}, ""},
      {"DATA\\SUB\\X.Y", -1, false, {"DATA", "SUB"}, "X.Y"},
      {"GAME1.", -1, false, {}, "GAME1"},          // DOS drops the full stop
      {"12345678.123", -1, false, {}, "12345678.123"},
      {"A!#$%&'(.)-@", -1, false, {}, "A!#$%&'(.)-@"},
      {"\x82T\x82.FIL", -1, false, {}, "\x82T\x82.FIL"},  // CP437 letters
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.text);
    DosPath path = ParseDosPath(c.text);
    EXPECT_EQ(path.drive, c.drive);
    EXPECT_EQ(path.rooted, c.rooted);
    EXPECT_EQ(path.directories, c.directories);
    EXPECT_EQ(path.name, c.name);
  }
  // ToString upper-cases only the drive letter and keeps the rest as written.
  EXPECT_EQ(ParseDosPath("c:\\bridge\\game1.fil").ToString(),
            "C:\\bridge\\game1.fil");
}

TEST(DosPathTest, RefusesBadNamesWithCode64) {
  // Names longer than 8.3, dot-only parts, doubled backslashes, drives that are not one letter,
  // and the listed punctuation, spaces and control characters are all refused.
  const char* bad[] = {
      "",             "..",           ".",            "C:\\..\\X",
      "A\\..\\B",     "C:\\.\\X",     "TOOLONGNAME",  "GAME1.FILE",
      "A.B.C",        ".FIL",         "GAME 1",       "GAME/1",
      "GAME*",        "GAME?",        "A\"B",         "A+B",
      "A,B",          "A;B",          "A<B",          "A=B",
      "A>B",          "A[B",          "A]B",          "A|B",
      "X:Y:Z",        "1:GAME",       "C:\\\\GAME",   "C:\\BRIDGE\\\\X",
      "GAME\t1",      "GAME\x01",     "...",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    try {
      ParseDosPath(text);
      ADD_FAILURE() << "accepted";
    } catch (const RuntimeFault& fault) {
      EXPECT_EQ(fault.code, fault::kBadFileName);
    }
  }
}

TEST(DosPathTest, PatternsAllowWildcardsInTheNameOnly) {
  EXPECT_EQ(ParseDosPattern("C:\\BRIDGE\\*.FIL").name, "*.FIL");
  EXPECT_EQ(ParseDosPattern("B:").name, "");
  // Even the pattern parser refuses a wildcard in a directory part, and ParseDosPath refuses any
  // wildcard at all.
  EXPECT_THROW(ParseDosPattern("C:\\BR*\\*.FIL"), RuntimeFault);
  EXPECT_THROW(ParseDosPath("*.FIL"), RuntimeFault);
}

TEST(DosPathTest, WildcardsMatchLikeDos) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"*.FIL", "GAME1.FIL", true},  {"*.FIL", "game1.fil", true},
      {"*.FIL", "GAME1", false},     {"*.FIL", "GAME1.FI", false},
      {"*.FIL", "STARTDL", false},   {"*.*", "GAME1", true},
      {"*.*", "A.B", true},          {"*", "GAME1", true},
      {"*", "GAME1.FIL", false},     {"GAME?.*", "GAME.TXT", true},
      {"GAME?.*", "GAME12.TXT", false}, {"G*1.FIL", "GXYZ.FIL", true},
      {"????????.???", "ABCDEFGH.IJK", true}, {"", "ANY.THG", true},
  };
  // "*" matches only names without an extension, and "?" may match no character (GAME.TXT) but not
  // two. The "1" after "*" in G*1.FIL is not required, since GXYZ.FIL matches, and an empty
  // pattern matches everything.
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesDosPattern(c.pattern, c.name), c.match)
        << c.pattern << " vs " << c.name;
  }
}

TEST(DosPathTest, NamesCompareWithoutCaseForAsciiOnly) {
  EXPECT_EQ(DosUpper("game1.fil"), "GAME1.FIL");
  // Only ASCII letters change case, so SameDosName treats \x82 and \x90 as different names below.
  EXPECT_EQ(DosUpper("\x82t\x90"), "\x82T\x90");  // é, É untouched
  EXPECT_TRUE(SameDosName("Game1.Fil", "GAME1.FIL"));
  EXPECT_FALSE(SameDosName("GAME1.FIL", "GAME1.FI"));
  EXPECT_FALSE(SameDosName("\x82", "\x90"));
  EXPECT_TRUE(IsValidDosName("GAME1.FIL"));
  // A trailing full stop is dropped by the parser but refused by IsValidDosName.
  EXPECT_FALSE(IsValidDosName("GAME1."));
  EXPECT_FALSE(IsValidDosName("verylongname.txt"));
  EXPECT_FALSE(IsValidDosName(".hidden"));
}

TEST(DosPathTest, RelativePathsStartFromTheCurrentDirectory) {
  using V = std::vector<std::string>;
  // A relative path goes after the current directory's parts, a rooted path ignores them, and a
  // trailing backslash adds no empty name.
  EXPECT_EQ(ComponentsFromRoot(ParseDosPath("GAME1"), "BRIDGE\\SUB"),
            (V{"BRIDGE", "SUB", "GAME1"}));
  EXPECT_EQ(ComponentsFromRoot(ParseDosPath("\\GAME1"), "BRIDGE"),
            (V{"GAME1"}));
  EXPECT_EQ(ComponentsFromRoot(ParseDosPath("C:X\\"), ""), (V{"X"}));
  // DriveOfPath gives the same numbering as ParseDosPath, with -1 when no letter is present.
  EXPECT_EQ(DriveOfPath("b:\\x"), 1);
  EXPECT_EQ(DriveOfPath("\\x"), -1);
}

}  // namespace
}  // namespace korvale
