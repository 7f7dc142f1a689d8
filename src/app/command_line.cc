/*
 * Turns the arguments after the program name into one CommandLine and holds the fixed texts for
 * --help and --version. ReadCommandLine picks the invocation from the first argument alone, takes
 * a second one only as the value of a separate --theme, and reports anything left over as a usage
 * error, so at most one option is honoured. A failure comes back as a value with kUsageError and a
 * reason, not by throwing.
 */
#include "app/command_line.h"

#include <utility>

#ifndef KORVALE_VERSION
// With no version defined by the build, --version prints "korvale unknown".
#define KORVALE_VERSION "unknown"
#endif

namespace korvale {

namespace {

// Accepts 1 to 40 ASCII letters, digits, hyphens or underscores; a slash or dot cannot pass, so a
// name such as "../x" or "a/b" is refused before it becomes part of a path.
bool ValidThemeName(const std::string& name) {
  if (name.empty() || name.size() > 40) return false;
  for (const char c : name) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                    (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

// A usage-error result carries an empty theme and the reason as its message.
CommandLine UsageError(std::string why) { return {Invocation::kUsageError, "", std::move(why)}; }

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& args) {
  // No arguments gives the default CommandLine: kPlay with an empty theme, the shipped library.
  if (args.empty()) return {};
  const std::string& first = args[0];
  CommandLine line;
  // The count of arguments the chosen option consumed; any argument at this index or later is
  // surplus.
  std::size_t used = 1;
  if (first == "--help" || first == "-h") {
    line.invocation = Invocation::kHelp;
  } else if (first == "--version" || first == "-V") {
    line.invocation = Invocation::kVersion;
  } else if (first == "--themes") {
    line.invocation = Invocation::kListThemes;
  } else if (first == "--theme" || first.rfind("--theme=", 0) == 0) {
    if (first == "--theme") {
      if (args.size() < 2) return UsageError("--theme needs a theme name");
      line.theme = args[1];
      used = 2;
    } else {
      // 8 is the length of "--theme=", so "--theme=slams" yields "slams", and a bare "--theme="
      // yields "" and falls into the empty-name error below.
      line.theme = first.substr(8);
    }
    if (line.theme.empty()) return UsageError("--theme needs a theme name");
    if (!ValidThemeName(line.theme)) {
      return UsageError("no theme \"" + line.theme + "\"; korvale --themes lists them");
    }
  } else {
    // A lone "-" has size 1 and so is reported as an unexpected argument, like any word not
    // starting with "-"; "-x" gives "unknown option -x".
    return UsageError(first.size() > 1 && first[0] == '-' ? "unknown option " + first
                                                          : "unexpected argument \"" + first + "\"");
  }
  // For example "--help extra" or "--theme slams more" fail here, naming the first surplus
  // argument.
  if (args.size() > used) return UsageError("unexpected argument \"" + args[used] + "\"");
  return line;
}

const char* UsageText() {
  return R"(korvale - a full-screen tutor for practising contract-bridge bidding

USAGE
  korvale               start the tutor in the current directory
  korvale --theme NAME  start it on the themed library NAME
  korvale --themes      list the installed themes
  korvale --help        this text
  korvale --version     the version

You bid East and West on a library of pre-set deals while the program plays
North and South. Each final contract is scored against the deal's award
table: the expected result of each contract over many layouts of the unseen
North-South cards, graded as an expert panel grades, with the top award
going to the best contract that a reference bidder's sound auctions reach.
Named games keep their results and can be left (Alt+S) and resumed at any
time. The terminal must be at least 80 x 25. Escape at the main menu ends
the program.

WHERE FILES GO
  The directory korvale is started in is its current directory and drive
  C:. It reads the deal library (DEALREC, AWARDS), MISCDATA, COMMENT, the
  help file VOVOZOZI.LST, SPECS, THANK.YOU and P from there, and keeps game
  files (*.FIL), saved positions, STARTDL and PRINTER.TXT in the personal
  directory (by default the same directory; see option J).

  An installed korvale started in a directory without deal files (and
  without a DEVICES file) plays in $XDG_DATA_HOME/korvale, by default
  ~/.local/share/korvale: on first use that directory is created and the
  shipped library is copied there, once; later runs play there again.

THEMES
  A theme is a library of deals that trains one kind of auction: notrump
  openings, slams, competitive bidding and others (korvale --themes lists
  those installed, each with its description). korvale --theme NAME plays
  it, wherever it is started, in its own play directory
  $XDG_DATA_HOME/korvale/themes/NAME (by default
  ~/.local/share/korvale/themes/NAME), prepared on first use as the main
  one is, so that its games and positions are kept apart from the others.
  In a source tree, bash scripts/play.sh NAME plays data/themes/NAME.

THE DEVICES FILE
  An optional DEVICES file in the start directory maps drives and devices,
  one NAME=VALUE a line:
    C:=/srv/bridge            drive C: (unmapped: the start directory)
    A:=/media/floppy          drives A: and B: (unmapped: not ready)
    LPT1=/dev/usb/lp0         printer: a device, a file to append to, or a
                              print command (unmapped: PRINTER.TXT)
    COM1=tcp:partner.example:7000
                              serial link for remote games: a serial device
                              (default /dev/ttyS0, /dev/ttyS1 for COM2),
                              tcp:HOST:PORT to call a partner, or
                              listen:PORT to wait for one

ENVIRONMENT
  NO_COLOR        when set and not empty, no colours are sent: the display
                  is taken as monochrome and gets the monochrome colours
                  (bright text as bold, a light background as inverse)
  TERM            the terminal type, read through terminfo
  XDG_DATA_HOME   where an installed korvale keeps its play directory
  HOME            used when XDG_DATA_HOME is not set

EXIT STATUS
  0 the program was ended from the main menu; 1 it could not start (no
  terminal, no play directory); 2 a usage error or an unknown theme.

SEE ALSO
  korvale-library(6), which builds the deal library and exports played
  games as PBN. The manual page korvale(6) lists the run-time error codes.
)";
}

std::string VersionText() { return std::string("korvale ") + KORVALE_VERSION + "\n"; }

}  // namespace korvale
