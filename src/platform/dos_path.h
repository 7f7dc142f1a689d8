#pragma once
// DOS paths and 8.3 names: parsing, validation, case folding and wildcard
// matching. Pure functions, no I/O; both disks build on them.
//
// A path is an optional drive ("C:"), an optional leading backslash (the root
// of the drive), directory components separated by backslashes and a last
// component, the name. "C:\BRIDGE\GAME1.FIL", "A:DEALREC", "DEALREC",
// "\GAME1" and "c:game1.fil" are all paths; "C:\BRIDGE\" and "C:" name
// directories (their name is empty).
//
// A component is a valid 8.3 name: one to eight characters, optionally a full
// stop and one to three more; no control characters, blanks or any of
// " * + , / : ; < = > ? [ \ ] |. "." and ".." are refused, so a path can never
// climb out of its drive. A trailing full stop is dropped ("GAME1." is GAME1),
// as DOS does. Bytes 128-255 (CP437 letters) are accepted and kept as they
// are.
//
// Case: names compare without regard to case, and new names are upper-cased.
// Only ASCII a-z are folded to A-Z; CP437 accented letters keep their case,
// so "é" and "É" are different names.

#include <string>
#include <string_view>
#include <vector>

namespace korvale {

struct DosPath {
  int drive = -1;      // 0 = A:, 1 = B:, 2 = C: ...; -1 when no drive was given
  bool rooted = false; // began (after the drive) with a backslash
  std::vector<std::string> directories;  // as written, validated
  std::string name;  // as written, validated; "" when the path names a directory

  // The path in DOS form, as parsed: "C:\BRIDGE\GAME1.FIL".
  std::string ToString() const;
};

// Parses a path whose components are all valid 8.3 names.
// Throws RuntimeFault 64 (bad file name) for anything else, including "".
DosPath ParseDosPath(std::string_view path);

// Like ParseDosPath, but the name may hold the wildcards * and ?; an empty
// name ("C:\BRIDGE\", "B:") means every file ("*.*").
DosPath ParseDosPattern(std::string_view pattern);

// True when `name` is one canonical 8.3 name (no trailing full stop, no
// wildcards). Used to decide which host files a DOS program can see.
bool IsValidDosName(std::string_view name);

// ASCII a-z to A-Z; every other byte unchanged.
std::string DosUpper(std::string_view text);

// Compares two names the way the disk matches existing files.
bool SameDosName(std::string_view a, std::string_view b);

// DOS wildcard match of an 8.3 name: the pattern and the name are each split
// into an eight-character name part and a three-character extension padded
// with blanks; "*" fills the rest of its part with "?", and "?" matches any
// character, a blank included. So "*.FIL" matches GAME1.FIL, "GAME?.*"
// matches GAME.TXT and GAME1, "*.*" matches every name, and "*" only names
// without an extension. Case is ignored.
bool MatchesDosPattern(std::string_view pattern, std::string_view name);

// The components of a parsed path counted from the root of its drive: the
// current directory of the drive ("BRIDGE\SUB", "" for the root) comes first
// unless the path is rooted. The name, when not empty, is last.
std::vector<std::string> ComponentsFromRoot(const DosPath& path,
                                            std::string_view current_directory);

// The drive a path begins with (0 = A: ...), or -1 when it has none. Does not
// validate the rest of the path.
int DriveOfPath(std::string_view path);

}  // namespace korvale
