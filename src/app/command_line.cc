#include "app/command_line.h"

#ifndef KORVALE_VERSION
#define KORVALE_VERSION "unknown"
#endif

namespace korvale {

Invocation ReadCommandLine(const std::vector<std::string>& args, std::string& error) {
  if (args.empty()) return Invocation::kPlay;
  if (args[0] == "--help" || args[0] == "-h") return Invocation::kHelp;
  if (args[0] == "--version" || args[0] == "-V") return Invocation::kVersion;
  error = args[0].size() > 1 && args[0][0] == '-' ? "unknown option " + args[0]
                                                  : "unexpected argument \"" + args[0] + "\"";
  return Invocation::kUsageError;
}

const char* UsageText() {
  return R"(korvale - a full-screen tutor for practising contract-bridge bidding

USAGE
  korvale            start the tutor in the current directory
  korvale --help     this text
  korvale --version  the version

You bid East and West on a library of pre-set deals while the program plays
North and South; each final contract is scored against the expert panel's
award table. Named games keep their results and can be left (Alt+S) and
resumed at any time. The terminal must be at least 80 x 25. Escape at the
main menu ends the program.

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
  terminal, no play directory); 2 a usage error.

SEE ALSO
  korvale-library(6), which builds the deal library and exports played
  games as PBN. The manual page korvale(6) lists the run-time error codes.
)";
}

std::string VersionText() { return std::string("korvale ") + KORVALE_VERSION + "\n"; }

}  // namespace korvale
