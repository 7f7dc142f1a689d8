/*
 * Parses DOS path strings into a drive, a rooted flag, directory components and a final name. Each
 * component is checked against 8.3 rules, and any violation throws RuntimeFault with the
 * bad-file-name code. Names are matched against wildcard patterns by expanding both into
 * eleven-character upper-case templates, where * fills the rest of its part with ?. Further
 * helpers upper-case names, list a path's components from the root using the current directory,
 * and read the drive letter off a raw path.
 */
#include "platform/dos_path.h"

#include <array>

#include "platform/fault.h"

namespace korvale {
namespace {

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Control characters and the listed punctuation are refused in any component; the dot is handled
// separately by ValidComponent.
bool IsForbidden(unsigned char c) {
  if (c < 0x20) return true;
  switch (c) {
    case ' ': case '"': case '*': case '+': case ',': case '/': case ':':
    case ';': case '<': case '=': case '>': case '?': case '[': case '\\':
    case ']': case '|':
      return true;
    default:
      return false;
  }
}

// Checks one component. With `wildcards`, * and ? count as name characters.
bool ValidComponent(std::string_view name, bool wildcards) {
  // Splits at the first dot, so a second dot lands in the extension and is refused below; "A.B.C"
  // fails.
  size_t dot = name.find('.');
  std::string_view base = name.substr(0, dot);
  std::string_view ext =
      dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
  // A name ending in a dot with no extension is refused here; Parse drops one trailing dot before
  // calling, so "NAME." passes there.
  if (dot != std::string_view::npos && ext.empty()) return false;
  for (std::string_view part : {base, ext}) {
    for (char c : part) {
      if (wildcards && (c == '*' || c == '?')) continue;
      if (c == '.' || IsForbidden(static_cast<unsigned char>(c))) return false;
    }
  }
  return true;
}

[[noreturn]] void BadName(std::string_view path) {
  throw RuntimeFault(fault::kBadFileName,
                     "bad file name \"" + std::string(path) + "\"");
}

DosPath Parse(std::string_view text, bool pattern) {
  DosPath path;
  std::string_view rest = text;
  if (rest.size() >= 2 && rest[1] == ':') {
    if (!IsLetter(rest[0])) BadName(text);
    // Clearing bit 0x20 upper-cases the letter, so "c:" and "C:" both give drive 2.
    path.drive = (rest[0] & ~0x20) - 'A';
    rest.remove_prefix(2);
  }
  if (!rest.empty() && rest[0] == '\\') {
    path.rooted = true;
    rest.remove_prefix(1);
  }
  // A string with neither drive nor root and no text names nothing.
  if (rest.empty() && path.drive < 0 && !path.rooted) BadName(text);

  std::vector<std::string> parts;
  while (true) {
    size_t slash = rest.find('\\');
    // Every backslash starts a new part, so "C:\BRIDGE\" yields the directory "BRIDGE" and an
    // empty name.
    parts.emplace_back(rest.substr(0, slash));
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  // The last part is the name; it may be empty ("C:\BRIDGE\", "C:").
  path.name = std::move(parts.back());
  parts.pop_back();
  for (std::string& dir : parts) {
    // One trailing dot is dropped ("GAMES." becomes "GAMES"); "." and ".." keep their dots and
    // then fail ValidComponent because their base is empty.
    if (!dir.empty() && dir.back() == '.' && dir != "." && dir != "..") {
      dir.pop_back();
    }
    if (!ValidComponent(dir, false)) BadName(text);
    path.directories.push_back(std::move(dir));
  }
  if (!path.name.empty()) {
    if (path.name.back() == '.' && path.name != "." && path.name != "..") {
      path.name.pop_back();
    }
    // Only the final name may hold wildcards, and only when a pattern is being parsed.
    if (!ValidComponent(path.name, pattern)) BadName(text);
  }
  return path;
}

// Expands one part of a wildcard pattern or name into `width` characters.
void Expand(std::string_view part, size_t width, std::string& out) {
  size_t used = 0;
  for (char c : part) {
    if (used == width) break;
    if (c == '*') {
      out.append(width - used, '?');
      return;
    }
    out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c);
    ++used;
  }
  out.append(width - used, ' ');
}

// Eight characters for the base, then three for the extension, so "GAME1.FIL" becomes "GAME1" plus
// three spaces plus "FIL".
std::string Template(std::string_view name) {
  size_t dot = name.find('.');
  std::string out;
  Expand(name.substr(0, dot), 8, out);
  Expand(dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1),
         3, out);
  return out;
}

}  // namespace

std::string DosPath::ToString() const {
  std::string out;
  if (drive >= 0) {
    out.push_back(static_cast<char>('A' + drive));
    out.push_back(':');
  }
  if (rooted) out.push_back('\\');
  for (const std::string& dir : directories) {
    out += dir;
    out.push_back('\\');
  }
  out += name;
  return out;
}

DosPath ParseDosPath(std::string_view path) { return Parse(path, false); }

DosPath ParseDosPattern(std::string_view pattern) {
  return Parse(pattern, true);
}

bool IsValidDosName(std::string_view name) {
  return !name.empty() && ValidComponent(name, false);
}

std::string DosUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return out;
}

bool SameDosName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && DosUpper(a) == DosUpper(b);
}

bool MatchesDosPattern(std::string_view pattern, std::string_view name) {
  // An empty pattern matches every name. Both sides are upper-cased, and a ? in the pattern
  // matches any character at its position, so "*.fil" matches "GAME1.FIL" but not "GAME1.BAK".
  std::string want = Template(pattern.empty() ? "*.*" : pattern);
  std::string have = Template(name);
  for (size_t i = 0; i < want.size(); ++i) {
    if (want[i] != '?' && want[i] != have[i]) return false;
  }
  return true;
}

std::vector<std::string> ComponentsFromRoot(const DosPath& path,
                                            std::string_view current_directory) {
  std::vector<std::string> out;
  if (!path.rooted) {
    // A relative path starts from the current directory's components; empty pieces from leading or
    // doubled backslashes are skipped.
    std::string_view rest = current_directory;
    while (!rest.empty()) {
      size_t slash = rest.find('\\');
      if (slash != 0) out.emplace_back(rest.substr(0, slash));
      if (slash == std::string_view::npos) break;
      rest.remove_prefix(slash + 1);
    }
  }
  out.insert(out.end(), path.directories.begin(), path.directories.end());
  if (!path.name.empty()) out.push_back(path.name);
  return out;
}

int DriveOfPath(std::string_view path) {
  // Uses the same letter rule as Parse, but a path without a valid drive gives -1 instead of
  // throwing.
  if (path.size() >= 2 && path[1] == ':' && IsLetter(path[0])) {
    return (path[0] & ~0x20) - 'A';
  }
  return -1;
}

}  // namespace korvale
