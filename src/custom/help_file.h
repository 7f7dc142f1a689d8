#pragma once
// The help-text file VOVOZOZI.LST: lines of 80 code-page-437 characters,
// line n at byte 80 x (n - 1), no header. The first column of a line decides
// how the pager shows it, and the topics start at fixed lines that the help
// menu, the pager and the file builder share.

#include <array>
#include <string_view>

#include "frame/file_roles.h"

namespace korvale {

enum class HelpLineKind {
  kHeading,     // "!": clears the screen, centred on row 1, remembered
  kTextColour,  // "@": columns 2-79 in the text colour
  kTwoColour,   // any line holding "%": pieces in alternating colours
  kPageEnd,     // "#": the page-end prompt follows
  kSubMenu,     // "$": the catalogue's sub-menu prompt follows
  kOrdinary,    // columns 1-78 in the highlight colour
};

// Kinds are tested in the order above, so a "#" line holding "%" is a
// two-colour line, while "!" and "@" lines may hold "%".
HelpLineKind KindOf(std::string_view line);

// A page end with "*" in column 80 closes its topic.
bool IsLastPageEnd(std::string_view line);

struct HelpTopic {
  char key;
  std::string_view title;
  int first_line;
};

// Topics A to I of the help menu; J is the catalogue.
inline constexpr std::array<HelpTopic, 9> kHelpTopics = {{
    {'A', "OPERATING SYSTEM INSTALLATION ON THE PROGRAM DISKETTE", 1},
    {'B', "CUSTOMIZATION OF SCREEN COLORS", 20},
    {'C', "ASSIGNING FIXED DISK PERSONAL SUBDIRECTORIES", 42},
    {'D', "INTRODUCTION", 65},
    {'E', "SOME MAIN MENU ITEM DESCRIPTIONS", 89},
    {'F', "BID SELECTION AND ENTRY", 137},
    {'G', "DISPLAY/PRINT SUMMARIES OF BIDDING RESULTS", 177},
    {'H', "DELETING A SAVED GAME FILE", 193},
    {'I', "REMOTE TERMINAL PLAY", 207},
}};

// PgDn on the last page of a topic at or after this line leaves the help
// text instead of running into the catalogue.
inline constexpr int kLastTopicLine = 227;
inline constexpr int kCatalogueStart = 228;
// First lines of the catalogue's entries, keys 1 to 6.
inline constexpr std::array<int, 6> kCatalogueEntries = {247, 279, 325,
                                                          349, 393, 431};

// The first line of topic `key` (A to J), or 0 for any other key.
int FirstLineOf(char key);

// Lines a page can show between its top and its page end: below a centred
// heading (row 1), and below a continuation heading and its empty row; row
// 25 is the prompt's.
inline constexpr int kHeadingPageLines = 23;
inline constexpr int kContinuationPageLines = 22;

}  // namespace korvale
