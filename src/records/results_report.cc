/*
 * Runs the results reports. ResultsSummary collects up to five game file names, the print choice
 * and the report type into ProgramState, then hands over to ReportWalk. ReportWalk takes each
 * chosen file through WalkFile, which reads the file's records in one block, decodes them for
 * WalkGameFile and, for reports 1 and 2, passes the counted deals to a ReportListing; one
 * ReportTally accumulates across all files. The performance screen is then drawn from the tally,
 * using the saved position's figures when there is a single file. ReportFile links the steps:
 * ResultsSummary sets it to 1, a printer fault leaves it at the failing file, and ReportPrintRetry
 * re-runs the walk from there.
 */
#include "records/results_report.h"

#include <algorithm>
#include <optional>

#include "frame/field_editors.h"
#include "frame/file_roles.h"
#include "frame/keys.h"
#include "frame/main_menu.h"
#include "frame/program.h"
#include "frame/prompts.h"
#include "frame/screen_services.h"
#include "platform/record_file.h"
#include "records/game_file.h"
#include "records/report_experts.h"
#include "records/report_listing.h"
#include "records/report_performance.h"
#include "records/report_walk.h"
#include "records/saved_game_list.h"

namespace korvale {

namespace {

// The report borrows the work file's slot, so every open here closes that slot first.
constexpr int kReportFile = kWorkFile;  // the game file being walked
constexpr int kMaxFiles = 5;
// The entry rows stay on the screen however long the list of saved games,
// and the report menu below the print question ends on row 24.
constexpr int kLastEntryBase = 14;
constexpr int kLastQuestionRow = 15;

// Whether the named game file holds the end marker. Only looks: a missing
// file is not created, and a name that cannot be a file holds nothing.
bool HoldsRecords(Disk& disk, OpenFiles& files, const GameSettings& game, const std::string& name) {
  // The name is checked before any file operation, so an invalid name never reaches the disk.
  if (!IsValidGameName(name)) return false;
  files.Close(kReportFile);
  try {
    files.Open(kReportFile,
                 RecordFile::Open(disk, game.PersonalDirectory + name + ".FIL",
                                  OpenMode::kRead, kResultRecordSize));
    // Record DealCount + 1 follows the last deal. Only its first kEndMarker.size() bytes are
    // compared, so a record shorter than the marker fails the test.
    const std::string record = files.Get(kReportFile).Read(game.DealCount + 1);
    files.Close(kReportFile);
    return record.compare(0, kEndMarker.size(), kEndMarker) == 0;
  } catch (const RuntimeFault&) {
    // The slot is closed on the failure path too, so a failed check leaves no file open in it.
    files.Close(kReportFile);
    return false;
  }
}

std::string WithoutExtension(const std::string& file_name) {
  // Names stored by ResultsSummary end in ".FIL", so dropping the last four characters leaves the
  // game name.
  return file_name.substr(0, file_name.size() - 4);
}

// The records of deals `first` to DealCount of the open report file, read
// at once; short files read as NULs.
std::string ReadRecords(OpenFiles& files, const GameSettings& game, int first) {
  RecordFile& file = files.Get(kReportFile);
  // Worked: with DealCount 100 and first 91, ten records are read starting at byte 90 *
  // kResultRecordSize. A first value past DealCount reads nothing.
  const int deals = game.DealCount - first + 1;
  if (deals <= 0) return {};
  // The buffer is prefilled with NULs, so bytes the read does not reach look like unplayed deals
  // to the walk.
  std::string bytes(static_cast<size_t>(deals) * kResultRecordSize, '\0');
  file.file().ReadAt(static_cast<int64_t>(first - 1) * kResultRecordSize,
                     bytes.data(), bytes.size());
  return bytes;
}

// Walks file k of the report; shown files get their listing.
void WalkFile(Program& p, int k, int start, bool shown, ReportTally& tally) {
  ProgramState& st = p.st;
  const auto type = static_cast<ReportType>(st.report.ReportType);
  const std::string& name = st.report.FilesToAnalyse[static_cast<size_t>(k)];
  // Files before the resume point, and every file of the performance report, are walked only for
  // the tally; no listing is built for them.
  const bool listed = shown && type != ReportType::kPerformance;
  std::optional<ReportListing> listing;
  if (listed) {
    listing.emplace(p, p.printer, st.game.PersonalDirectory, type, name,
                    st.report.PrintingOn);
  }
  try {
    if (listing) listing->Heading();
    if (type == ReportType::kPerformance) {
      NormalColours(p);
      p.screen.SetCursorVisible(true);
    }
    p.files.Close(kReportFile);
    p.files.Open(kReportFile,
                 RecordFile::Open(p.disk, st.game.PersonalDirectory + name,
                                  OpenMode::kRead, kResultRecordSize));
    // This uses the same lower bound as WalkGameFile, so every deal the walk asks for lies inside
    // records.
    const int first = std::max(start, 1);
    const std::string records = ReadRecords(p.files, p.st.game, first);
    auto read = [&](int deal) {
      // The contract is the record's first four bytes, and the points are bytes 4 and 5 read as a
      // little-endian signed 16-bit number; bytes FE FF give -2.
      const size_t at = static_cast<size_t>(deal - first) * kResultRecordSize;
      const auto low = static_cast<uint8_t>(records[at + 4]);
      const auto high = static_cast<uint8_t>(records[at + 5]);
      return WalkRecord{std::string_view(records).substr(at, 4),
                        static_cast<int16_t>(low | (high << 8))};
    };
    // Every counted deal reaches the tally whether listed or not, so files before the resume point
    // still count in the totals.
    WalkGameFile(tally, first, st.game.DealCount, read, [&](const CountedDeal& d) {
      if (listing) listing->List(d);
    });
    p.files.Close(kReportFile);
    if (listing) listing->EndOfFile();
  } catch (const RuntimeFault& fault) {
    // Closed before the printer question, so that "Y" can open it again.
    p.files.Close(kReportFile);
    p.printer.AbandonJob();
    // Only a printer failure keeps the file number, so the retry resumes at this file; any other
    // fault ends the report with ReportFile at 0.
    st.report.ReportFile = fault.IsPrinterFailure() ? k : 0;
    throw;
  } catch (...) {
    p.files.Close(kReportFile);
    p.printer.AbandonJob();
    st.report.ReportFile = 0;
    throw;
  }
}

// PointsHistogram, MistakeCount, BidCount and RecordMistakes of the saved
// position of a single file's game, when it has one that can be read.
void AddPositionFigures(Program& p, PerformanceFigures& figures) {
  // The position is read into a copy of the state, with the game name set to the first file's
  // name.
  ProgramState saved = p.st;
  saved.game.GameName = WithoutExtension(p.st.report.FilesToAnalyse[1]);
  // When the position cannot be read, the figures keep the walk's histogram and no mistakes lines
  // are shown.
  if (!p.hooks.ReadPosition(p, saved)) return;
  figures.points_histogram = saved.stats.PointsHistogram;
  figures.show_mistakes = saved.game.RecordMistakes;
  figures.mistake_count = saved.stats.MistakeCount;
  figures.bid_count = saved.stats.BidCount;
}

}  // namespace

Step ResultsSummary(Program& p) {
  ProgramState& st = p.st;
  // These are cleared first, so a report abandoned here leaves no file for the printer retry to
  // resume.
  st.report.ReportFile = 0;
  st.report.FilesToAnalyse = {};
  st.report.AnalysisFileList.clear();
  st.report.PrintingOn = false;
  NormalColours(p);
  p.screen.Clear();
  InverseColours(p);
  CentreText(p, "SUMMARY OF BIDDING RESULTS", 1, 1);
  HighlightColours(p);
  p.screen.PrintLineEnd();
  // The row is capped at 14, so the entry row, r + 1, is at most 15 however long the list.
  const int r = std::min(SavedGameList(p, p.disk, p.st.game), kLastEntryBase);

  const std::string allowed = p.entry.Digits + p.entry.Letters + p.entry.Punctuation;
  int files = 0;
  while (files < kMaxFiles) {
    const int k = files + 1;
    ShowLine(p, "TYPE NAME OF FILE(s) TO BE SUMMARIZED:  ", r + 1, 1,
             p.palette.HighlightColour);
    p.screen.PrintAt(r + 1, 41, "________.FIL");
    p.screen.Locate(r + 1, 41);
    p.screen.SetCursorVisible(true);
    const std::string name = EditTextField(p, allowed, r + 1, 41, 8);
    // The first name becomes the current game name even when it is empty or rejected below.
    if (k == 1) st.game.GameName = name;
    if (name.empty()) {
      if (k == 1) return kMainMenuFull;
      ClearToLineEnd(p, 24, 1);
      break;
    }
    if (!HoldsRecords(p.disk, p.files, p.st.game, name)) {
      p.screen.PrintAt(r + 6, 1, "FILE " + name + ".FIL DOES NOT CONTAIN ANY RECORDS");
      // A rejected name asks again for the same file number, because files is not advanced.
      continue;
    }
    st.report.FilesToAnalyse[static_cast<size_t>(k)] = name + ".FIL";
    // Example: the files GAME1 and GAME2 give "GAME1 + GAME2".
    st.report.AnalysisFileList += (k == 1 ? "" : " + ") + name;
    p.screen.PrintAt(r + 4, 1, "ANALYSIS WILL BE FOR FILE(s): " + st.report.AnalysisFileList);
    files = k;
  }

  // Worked: r of 8 with two files gives 18, which is capped to 15 and puts the menu items on rows
  // 22 to 24.
  const int question =
      std::min(r + 6 + (files >= 2 ? 4 : 0), kLastQuestionRow);
  for (int row = question + 1; row <= 24; ++row) ClearToLineEnd(p, row, 1);
  SetPrompt(p, Prompt::kPrintSummary);
  ShowPrompt(p, question, 1, p.palette.HighlightColour, p.palette.TextColour);
  if (ChooseKey(p, "YN", 1) == "Y") {
    st.report.PrintingOn = true;
    p.screen.PrintAt(question, 50, "IS THE PRINTER TURNED ON?");
  }

  p.screen.PrintAt(question + 5, 1, "SELECT ONE OF THE FOLLOWING:");
  const char* const reports[] = {"A COMPLETE SUMMARY", "TEN (10) DEAL SUMMARY",
                                 "PERFORMANCE VS EXPERTS"};
  for (int i = 0; i < 3; ++i) {
    p.screen.Colour(p.palette.TextColour, p.palette.BackColour);
    p.screen.PrintAt(question + 7 + i, 15, std::to_string(i + 1) + ".  ");
    p.screen.Colour(p.palette.HighlightColour, p.palette.BackColour);
    p.screen.Print(reports[i]);
  }
  SetPrompt(p, Prompt::kEscExit);
  ShowPrompt(p, 25, 1, p.palette.TextColour, p.palette.HighlightColour);
  const std::string key = ChooseKey(p, "123\x1b", 1);
  if (key == "\x1b") return kMainMenuFull;
  // The key's digit, 1 to 3, becomes the report type.
  st.report.ReportType = key[0] - '0';
  // ReportFile 1 makes ReportWalk show every file from the first.
  st.report.ReportFile = 1;
  return kReportWalk;
}

Step ReportWalk(Program& p) {
  ProgramState& st = p.st;
  const int resume = st.report.ReportFile;
  // A ReportFile below 1 means no report is pending.
  if (resume < 1) return kMainMenuFull;
  // Whether a second name is set decides if the saved position's figures are used.
  const bool single = st.report.FilesToAnalyse[2].empty();
  ReportTally tally;
  int k = 1;
  for (; k <= kMaxFiles && !st.report.FilesToAnalyse[static_cast<size_t>(k)].empty();
       ++k) {
    std::optional<int> start =
        LookupStartingDeal(p.files, p.disk, st.game.PersonalDirectory,
                           st.report.FilesToAnalyse[static_cast<size_t>(k)]);
    if (!start) {
      ++k;  // the walk ends at a file that has no starting deal
      break;
    }
    // A fault in WalkFile leaves this function with ReportFile as WalkFile set it.
    WalkFile(p, k, *start, k >= resume, tally);
  }
  // This is reached only when every file was walked without a fault, so the retry has nothing left
  // to resume.
  st.report.ReportFile = 0;

  // The test looks at sets and points, not deals: five played deals that all score 0 still show
  // the no-records message.
  if (tally.SetsTotal() == 0 && tally.total_points == 0) {
    p.screen.Clear();
    p.screen.PrintAt(10, 1,
       "FILE " + st.report.FilesToAnalyse[static_cast<size_t>(k - 1)] +
           " DOES NOT CONTAIN ANY RECORDS.");
  } else {
    PerformanceFigures figures;
    figures.tally = tally;
    // The walk's histogram is the default; AddPositionFigures replaces it when there is a single
    // file.
    figures.points_histogram = tally.points_histogram;
    figures.file_list = st.report.AnalysisFileList;
    if (single) AddPositionFigures(p, figures);
    ShowPerformance(p, figures, ReadExpertTable(p.disk, p.files));
  }
  // The closing prompt follows either outcome.
  ClosingPrompt(p);
  return kMainMenuFull;
}

Step ReportPrintRetry(Program& p) {
  // A device fault outside a printing report (a serial port being set up)
  // has no printing to resume.
  if (p.st.report.ReportFile < 1 || !p.st.report.PrintingOn) return kMainMenuKeep;
  // The whole walk runs again: files before ReportFile are recounted without being shown, so the
  // tally is complete, and printing restarts at that file's heading.
  return ReportWalk(p);
}

}  // namespace korvale
