#pragma once
// The summaries of bid deals: the contract summary pages of a cycle or of a
// ten-deal set, and the comparison of a ten-deal total with the experts'
// distribution.

#include "frame/console.h"
#include "frame/program_state.h"
#include "platform/screen.h"

namespace korvale {

class Disk;
class OpenFiles;
class Program;

// The band of a ten-deal total: 1 above 90, 2 for 86-90, ... 11 for 41-45,
// 12 for 40 or less.
int ScoreBand(int total);

// Clears the screen and draws the heading of a summary page for deals
// first_deal to last_deal, its column titles from `column` - 1 on row 3.
void SummaryHeading(Screen& screen, const Palette& palette, int first_deal,
                    int last_deal, int column);
// "TOTAL = " in the highlight colour, then the total inverse.
void ShowTotal(Screen& screen, const Palette& palette, int row, int column,
               int total);

// One summary page of slots first to last listed from `column`; returns the
// total of their points.
int ContractSummary(Screen& screen, const Palette& palette,
                    const Cycle& cycle, int first,
                    int last, int column);

// Counts the ten-deal total in its band and shows the experts' distribution
// (MISCDATA) beside the user's, with the band's comment (COMMENT).
void ExpertComparison(Console& p, Disk& disk, OpenFiles& files,
                      Statistics& stats, int total);

}  // namespace korvale
