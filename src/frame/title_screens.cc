#include "frame/title_screens.h"

#include <array>
#include <memory>
#include <string>

#include "frame/error_trap.h"
#include "frame/keys.h"
#include "frame/prompts.h"
#include "frame/program.h"
#include "frame/screen_services.h"
#include "platform/text_items.h"

namespace korvale {

namespace {

constexpr char kFull = '\xdb';   // 219
constexpr char kLower = '\xdc';  // 220
constexpr char kUpper = '\xdf';  // 223
constexpr char kHeart = 3;
constexpr char kDiamond = 4;
constexpr char kSpade = 6;
constexpr int kRed = 4;
constexpr int kBlack = 0;

using Letter = std::array<const char*, 5>;

// Block letters drawn with '#' full, '^' upper half and '_' lower half.
Letter LetterOf(char c) {
  switch (c) {
    case 'V': return {"##   ##", "##   ##", "^#_ _#^", " ^#_#^ ", "   ^   "};
    case 'O': return {"_#####_", "##   ##", "##   ##", "##   ##", "^#####^"};
    case 'R': return {"######_", "##   ##", "######^", "##  ^#_", "##   ##"};
    case 'N': return {"##_  ##", "###_ ##", "## #_##", "##  ###", "##   ##"};
    case 'E': return {"#######", "##     ", "#####  ", "##     ", "#######"};
    case 'X': return {"##   ##", "^#_ _#^", "  ###  ", "_#^ ^#_", "##   ##"};
    case 'S': return {"_#####_", "##    ^", "^#####_", "_    ##", "^#####^"};
    case 'F': return {"#######", "##     ", "#####  ", "##     ", "##     "};
    case 'T': return {"#######", "  ###  ", "  ###  ", "  ###  ", "  ###  "};
    case 'W': return {"##   ##", "##   ##", "## # ##", "#######", "^#^ ^#^"};
    case 'A': return {"_#####_", "##   ##", "#######", "##   ##", "##   ##"};
    default: return {"       ", "       ", "       ", "       ", "       "};
  }
}

// Five rows of block letters from (row, column), two columns apart.
void Banner(Console& p, std::string_view word, int row, int column) {
  for (int line = 0; line < 5; ++line) {
    std::string text;
    for (char c : word) {
      if (!text.empty()) text += "  ";
      for (const char* cell = LetterOf(c)[line]; *cell != '\0'; ++cell) {
        text += *cell == '#' ? kFull : *cell == '^' ? kUpper : *cell == '_' ? kLower : ' ';
      }
    }
    p.screen.PrintAt(row + line, column, text);
  }
}

// Red, or the text colour on a red background.
int RedOn(const Palette& palette) { return palette.BackColour == kRed ? palette.TextColour : kRed; }
int BlackOn(const Palette& palette) {
  return palette.BackColour == kBlack ? palette.TextColour : kBlack;
}

// Shows the items of one message file on the message screen, then the
// any-key prompt, which comes even when nothing was shown. A file that needs
// the marker and lacks it in its first item shows nothing. Faults travel to
// the caller.
void ShowMessageFile(Console& p, Disk& disk, std::string_view name, bool needs_marker) {
  std::unique_ptr<File> file = disk.Open(name, OpenMode::kRead);
  TextItemReader reader(*file);
  int shown = 0;
  for (int count = 1; !reader.AtEnd(); ++count) {
    const std::string item = reader.NextItem();
    if (count == 1) {
      if (needs_marker && item.find(kThankYouMarker) == std::string::npos) break;
      NormalColours(p);
      p.screen.Clear();
      p.screen.PrintAt(1, 25, "V O R N E X    S O F T W A R E 'S");
      InColour(p, p.palette.HighlightColour)
          .PrintAt(3, 16, "`S O M E O N E   S P E C I A L'   M E S S A G E");
      std::string hearts = "   ";
      for (int i = 0; i < 19; ++i) hearts += std::string(1, kHeart) + "   ";
      NormalColours(p);
      p.screen.PrintAt(5, 1, hearts);
      HighlightColours(p);
    }
    // One row each, rows 7 to 24, as glyphs: a file cannot move the cursor
    // or scroll the screen.
    if (shown < 18) {
      p.screen.WriteCells(7 + shown, 10, std::string_view(item).substr(0, 71),
                          p.screen.CurrentAttr());
      ++shown;
    }
  }
  WaitAnyKey(p);
}

}  // namespace

void TitleScreen(Console& p) {
  NormalColours(p);
  p.screen.Clear();
  p.screen.SetCursorVisible(false);
  Banner(p, "VORNEX", 6, 22);
  Banner(p, "SOFTWARE", 12, 8);
  InColour(p, p.palette.TextColour + 16).PrintAt(20, 34, "P R E S E N T S");
  NormalColours(p);
  p.Pause(2);
}

void CreditsScreen(Console& p) {
  Screen& s = p.screen;
  NormalColours(p);
  s.Clear();
  std::string hearts;
  for (int i = 0; i < 40; ++i) hearts += std::string(1, kHeart) + " ";
  InColour(p, RedOn(p.palette)).PrintAt(1, 1, hearts);
  s.PrintAt(23, 1, hearts);
  InColour(p, BlackOn(p.palette));
  for (int row = 2; row <= 22; ++row) {
    s.PrintAt(row, 1, std::string(1, kSpade));
    s.PrintAt(row, 79, std::string(1, kSpade));
  }
  HighlightColours(p);
  CentreText(p, "Q U E N D R A   S E R I E S", 3, 1);
  CentreText(p, "KORVALE", 6, 1);
  InColour(p, RedOn(p.palette));
  const std::string diamonds(43, kDiamond);
  s.PrintAt(5, 20, diamonds);
  s.PrintAt(7, 20, diamonds);
  for (int row = 5; row <= 7; ++row) {
    s.PrintAt(row, 20, std::string(1, kDiamond));
    s.PrintAt(row, 62, std::string(1, kDiamond));
  }
  NormalColours(p);
  s.PrintAt(9, 5, "BRIDGE DEALS TAKEN FROM:");
  HighlightColours(p);
  s.PrintAt(11, 15, "THE SALVORA MAGAZINE   -  `PANELQUEST'");
  s.PrintAt(13, 18, "12 HARBOUR ROW, PORT SALVORA");
  s.PrintAt(14, 18, "SALVORA SV4 1BD");
  InColour(p, RedOn(p.palette)).PrintAt(16, 25, std::string(29, kDiamond));
  HighlightColours(p);
  s.PrintAt(18, 21, "PROGRAM BY VORNEX SOFTWARE");
  s.PrintAt(19, 21, "DEALS ANALYSED BY THE VORNEX PANEL");
  NormalColours(p);
  WaitAnyKey(p);
}

void PersonalMessages(Program& p) {
  // Under a trap of their own: a file that cannot be opened, read, closed
  // or deleted is passed over in silence.
  try {
    ShowMessageFile(p, p.disk, "THANK.YOU", /*needs_marker=*/true);
    p.disk.Remove("THANK.YOU");
  } catch (const RuntimeFault&) {
  }
  try {
    ShowMessageFile(p, p.disk, "P", /*needs_marker=*/false);
  } catch (const RuntimeFault&) {
  }
  InstallErrorTrap(p);
}

void TitleScreens(Program& p) {
  TitleScreen(p);
  CreditsScreen(p);
  PersonalMessages(p);
}

}  // namespace korvale
