#pragma once
// The performance screen that ends every results report: the user's deal
// scores and ten-deal sets beside the experts' distribution, and the
// closing prompt.

#include <array>
#include <optional>
#include <string>

#include "records/report_experts.h"
#include "records/report_walk.h"
#include "frame/console.h"
#include "frame/program_state.h"

namespace korvale {

class Program;

struct PerformanceFigures {
  ReportTally tally;
  // Deals per award 0-12: the saved position's for one file, else the
  // deals walked.
  std::array<int, 13> points_histogram{};
  std::string file_list;  // AnalysisFileList
  // One file whose game records mistakes: the mistakes lines are shown.
  bool show_mistakes = false;
  int mistake_count = 0;
  float bid_count = 0;
};

// Draws the screen. A file list longer than 27 characters pushes the
// magazine's name and every row below it down by one row. Percentages of a
// column whose total is 0 are left out.
void ShowPerformance(Console& p, const PerformanceFigures& figures,
                     const ExpertTable& experts);

// "Strike the Space Bar to Continue - `PrtSc' for a Hardcopy." on row 25;
// waits for the space bar, every other key ignored.
void ClosingPrompt(Console& p);

}  // namespace korvale
