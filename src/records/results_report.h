#pragma once
// Main-menu option I: the results reports over one to five game files, on
// the screen and, when asked, on the printer.
//
// Report state lives in ProgramState: FilesToAnalyse (1-5, "" unused),
// AnalysisFileList, ReportType, PrintingOn, and ReportFile, the file whose
// printing resumes after a printer failure (0 outside a report).

#include "frame/run_loop.h"

namespace korvale {

class Program;

// The file selection over the saved-game list, the print question and the
// report menu; Escape there, or an empty first name, returns to the menu.
Step ResultsSummary(Program& p);

// Walks the chosen files from ReportFile on (the files before it are
// counted without being shown again), lists them for reports 1 and 2 and
// ends with the performance screen and the closing prompt. A printer
// failure closes the game file and leaves ReportFile at the file being
// printed; any other failure ends the report.
Step ReportWalk(Program& p);

// Where the printer recovery's "Y" continues: the file being printed, from
// its heading, when a report was printing; otherwise the menu.
Step ReportPrintRetry(Program& p);

inline constexpr Step kResultsSummary{"ResultsSummary", ResultsSummary};
inline constexpr Step kReportWalk{"ReportWalk", ReportWalk};
inline constexpr Step kReportPrintRetry{"ReportPrintRetry", ReportPrintRetry};

}  // namespace korvale
