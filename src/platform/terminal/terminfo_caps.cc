/*
 * Fills a TerminalCaps from the terminfo entry of the terminal. setupterm loads the entry, and the
 * small helpers below read flags and strings from it with padding stripped. ReadColours chooses
 * between the two colour-setting pairs, and the cursor moves for every cell of the 25 x 80 screen
 * are expanded ahead of time. The entry is released once everything is copied out, so the returned
 * caps need no terminfo state afterwards.
 */
#include "platform/terminal/terminfo_caps.h"

// term.h defines capability names (lines, columns, bell ...) as macros, so
// this file keeps its own names clear of them.
#include <term.h>

#include <cstdlib>

namespace korvale {
namespace {

// Delays ("$<5>") only matter at serial speeds; the output is sent as is.
std::string WithoutPadding(const char* text) {
  std::string out;
  for (const char* p = text; *p != '\0'; ++p) {
    // Example: "\E[H$<5>" gives "\E[H"; a "$<" with no closing '>' before the end of the text is
    // kept as ordinary characters.
    if (p[0] == '$' && p[1] == '<') {
      const char* close = p + 2;
      while (*close != '\0' && *close != '>') ++close;
      if (*close == '>') {
        p = close;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

const char* Raw(const char* name) {
  const char* value = tigetstr(const_cast<char*>(name));
  // tigetstr gives nullptr for an absent capability and (char*)-1 for a name that is not a string
  // capability; both count as absent here, so callers only test for nullptr.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return nullptr;
  return value;
}

std::string Str(const char* name) {
  const char* value = Raw(name);
  return value == nullptr ? "" : WithoutPadding(value);
}

std::string Param(const char* name, int a, int b = 0) {
  const char* value = Raw(name);
  if (value == nullptr) return "";
  const char* expanded = tiparm(value, a, b);
  return expanded == nullptr ? "" : WithoutPadding(expanded);
}

// tigetflag gives -1 for a name that is not a boolean and 0 for an absent flag, so only a positive
// result counts as set.
bool Flag(const char* name) { return tigetflag(const_cast<char*>(name)) > 0; }

void ReadColours(TerminalCaps& caps) {
  const int count = tigetnum(const_cast<char*>("colors"));
  // setaf/setab number colours the ANSI way; the older setf/setb the PC way.
  const bool ansi = Raw("setaf") != nullptr && Raw("setab") != nullptr;
  const bool pc = Raw("setf") != nullptr && Raw("setb") != nullptr;
  // A negative colors number (absent) or one below 8 leaves the terminal monochrome, and so does a
  // lack of both colour-setting pairs.
  if (count < 8 || (!ansi && !pc)) {
    caps.colours = 0;
    return;
  }
  caps.colours = count;
  caps.bright_by_bold = count < 16;
  const char* fg = ansi ? "setaf" : "setf";
  const char* bg = ansi ? "setab" : "setb";
  auto number = [&](int pc_colour) { return ansi ? AnsiColour(pc_colour) : pc_colour & 7; };
  for (int colour = 0; colour < 16; ++colour) {
    // Bright foregrounds get numbers of their own only on 16-colour terminals. With the
    // PC-numbered setf, colour 12 becomes 12 & 7 = 4, plus 8 = 12 there. On an 8-colour terminal
    // it stays 4, and bright_by_bold supplies the brightness.
    const int bright = (colour >= 8 && count >= 16) ? 8 : 0;
    caps.foreground[colour] = Param(fg, number(colour) + bright);
  }
  for (int colour = 0; colour < 8; ++colour) {
    caps.background[colour] = Param(bg, number(colour));
  }
}

}  // namespace

std::optional<TerminalCaps> LoadTerminfoCaps(const char* term, int fd,
                                             std::string* error) {
  const char* name = term != nullptr ? term : std::getenv("TERM");
  if (name == nullptr || *name == '\0') {
    *error = "the TERM variable is not set";
    return std::nullopt;
  }
  int status = 0;
  // status -1 means the database itself was not found; any other failure is reported as an unknown
  // terminal type.
  if (setupterm(const_cast<char*>(name), fd, &status) != 0) {
    *error = status == -1 ? "the terminfo database cannot be found"
                          : "unknown terminal type \"" + std::string(name) + "\"";
    return std::nullopt;
  }
  TerminalCaps caps;
  if (Raw("cup") == nullptr) {
    *error = "the terminal cannot position the cursor";
    // The loaded entry is freed before returning, as on the success path.
    del_curterm(set_curterm(nullptr));
    return std::nullopt;
  }
  caps.bce = Flag("bce");
  caps.wraps_at_margin = Flag("am");
  caps.margin_wrap_deferred = Flag("xenl");
  caps.start_fullscreen = Str("smcup");
  caps.end_fullscreen = Str("rmcup");
  caps.erase_screen = Str("clear");
  caps.erase_to_line_end = Str("el");
  caps.attributes_off = Str("sgr0");
  caps.bold = Str("bold");
  caps.blink = Str("blink");
  caps.reverse = Str("rev");
  caps.hide_cursor = Str("civis");
  caps.show_cursor = Str("cnorm");
  caps.beep = Str("bel");
  // A terminal without bel still gets the plain BEL byte.
  if (caps.beep.empty()) caps.beep = "\a";
  ReadColours(caps);
  // All 2000 cursor addresses are expanded now, with the 0-based row first and then the column, as
  // cup takes them, so drawing only looks them up through MoveTo.
  caps.move_to.resize(TerminalCaps::kRows * TerminalCaps::kColumns);
  for (int row = 0; row < TerminalCaps::kRows; ++row) {
    for (int column = 0; column < TerminalCaps::kColumns; ++column) {
      caps.move_to[row * TerminalCaps::kColumns + column] = Param("cup", row, column);
    }
  }
  // Index 0 is left empty and counts run 1 to 79; a terminal without cuf leaves every entry empty.
  for (int n = 1; n < TerminalCaps::kColumns; ++n) {
    caps.move_right[n] = Param("cuf", n);
  }
  // Everything needed is copied out; the entry itself is no longer used.
  del_curterm(set_curterm(nullptr));
  return caps;
}

}  // namespace korvale
