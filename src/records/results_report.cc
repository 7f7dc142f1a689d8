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

constexpr int kReportFile = kWorkFile;  // the game file being walked
constexpr int kMaxFiles = 5;
// The entry rows stay on the screen however long the list of saved games,
// and the report menu below the print question ends on row 24.
constexpr int kLastEntryBase = 14;
constexpr int kLastQuestionRow = 15;

// Whether the named game file holds the end marker. Only looks: a missing
// file is not created, and a name that cannot be a file holds nothing.
bool HoldsRecords(Program& p, const std::string& name) {
  if (!IsValidGameName(name)) return false;
  p.files.Close(kReportFile);
  try {
    p.files.Open(kReportFile,
                 RecordFile::Open(p.disk, p.st.PersonalDirectory + name + ".FIL",
                                  OpenMode::kRead, kResultRecordSize));
    const std::string record = p.files.Get(kReportFile).Read(p.st.DealCount + 1);
    p.files.Close(kReportFile);
    return record.compare(0, kEndMarker.size(), kEndMarker) == 0;
  } catch (const RuntimeFault&) {
    p.files.Close(kReportFile);
    return false;
  }
}

std::string WithoutExtension(const std::string& file_name) {
  return file_name.substr(0, file_name.size() - 4);
}

// The records of deals `first` to DealCount of the open report file, read
// at once; short files read as NULs.
std::string ReadRecords(Program& p, int first) {
  RecordFile& file = p.files.Get(kReportFile);
  const int deals = p.st.DealCount - first + 1;
  if (deals <= 0) return {};
  std::string bytes(static_cast<size_t>(deals) * kResultRecordSize, '\0');
  file.file().ReadAt(static_cast<int64_t>(first - 1) * kResultRecordSize,
                     bytes.data(), bytes.size());
  return bytes;
}

// Walks file k of the report; shown files get their listing.
void WalkFile(Program& p, int k, int start, bool shown, ReportTally& tally) {
  ProgramState& st = p.st;
  const auto type = static_cast<ReportType>(st.ReportType);
  const std::string& name = st.FilesToAnalyse[static_cast<size_t>(k)];
  const bool listed = shown && type != ReportType::kPerformance;
  std::optional<ReportListing> listing;
  if (listed) listing.emplace(p, type, name, st.PrintingOn);
  try {
    if (listing) listing->Heading();
    if (type == ReportType::kPerformance) {
      NormalColours(p);
      p.screen.SetCursorVisible(true);
    }
    p.files.Close(kReportFile);
    p.files.Open(kReportFile,
                 RecordFile::Open(p.disk, st.PersonalDirectory + name,
                                  OpenMode::kRead, kResultRecordSize));
    const int first = std::max(start, 1);
    const std::string records = ReadRecords(p, first);
    auto read = [&](int deal) {
      const size_t at = static_cast<size_t>(deal - first) * kResultRecordSize;
      const auto low = static_cast<uint8_t>(records[at + 4]);
      const auto high = static_cast<uint8_t>(records[at + 5]);
      return WalkRecord{std::string_view(records).substr(at, 4),
                        static_cast<int16_t>(low | (high << 8))};
    };
    WalkGameFile(tally, first, st.DealCount, read, [&](const CountedDeal& d) {
      if (listing) listing->List(d);
    });
    p.files.Close(kReportFile);
    if (listing) listing->EndOfFile();
  } catch (const RuntimeFault& fault) {
    // Closed before the printer question, so that "Y" can open it again.
    p.files.Close(kReportFile);
    p.printer.AbandonJob();
    st.ReportFile = fault.IsPrinterFailure() ? k : 0;
    throw;
  } catch (...) {
    p.files.Close(kReportFile);
    p.printer.AbandonJob();
    st.ReportFile = 0;
    throw;
  }
}

// PointsHistogram, MistakeCount, BidCount and RecordMistakes of the saved
// position of a single file's game, when it has one that can be read.
void AddPositionFigures(Program& p, PerformanceFigures& figures) {
  ProgramState saved = p.st;
  saved.GameName = WithoutExtension(p.st.FilesToAnalyse[1]);
  if (!p.hooks.ReadPosition(p, saved)) return;
  figures.points_histogram = saved.PointsHistogram;
  figures.show_mistakes = saved.RecordMistakes;
  figures.mistake_count = saved.MistakeCount;
  figures.bid_count = saved.BidCount;
}

}  // namespace

Step ResultsSummary(Program& p) {
  ProgramState& st = p.st;
  st.ReportFile = 0;
  st.FilesToAnalyse = {};
  st.AnalysisFileList.clear();
  st.PrintingOn = false;
  NormalColours(p);
  p.screen.Clear();
  InverseColours(p);
  CentreText(p, "SUMMARY OF BIDDING RESULTS", 1, 1);
  HighlightColours(p);
  p.screen.PrintLineEnd();
  const int r = std::min(SavedGameList(p), kLastEntryBase);

  const std::string allowed = st.Digits + st.Letters + st.Punctuation;
  int files = 0;
  while (files < kMaxFiles) {
    const int k = files + 1;
    ShowLine(p, "TYPE NAME OF FILE(s) TO BE SUMMARIZED:  ", r + 1, 1,
             st.HighlightColour);
    p.screen.PrintAt(r + 1, 41, "________.FIL");
    p.screen.Locate(r + 1, 41);
    p.screen.SetCursorVisible(true);
    const std::string name = EditTextField(p, allowed, r + 1, 41, 8);
    if (k == 1) st.GameName = name;
    if (name.empty()) {
      if (k == 1) return kMainMenuFull;
      ClearToLineEnd(p, 24, 1);
      break;
    }
    if (!HoldsRecords(p, name)) {
      p.screen.PrintAt(r + 6, 1, "FILE " + name + ".FIL DOES NOT CONTAIN ANY RECORDS");
      continue;
    }
    st.FilesToAnalyse[static_cast<size_t>(k)] = name + ".FIL";
    st.AnalysisFileList += (k == 1 ? "" : " + ") + name;
    p.screen.PrintAt(r + 4, 1, "ANALYSIS WILL BE FOR FILE(s): " + st.AnalysisFileList);
    files = k;
  }

  const int question =
      std::min(r + 6 + (files >= 2 ? 4 : 0), kLastQuestionRow);
  for (int row = question + 1; row <= 24; ++row) ClearToLineEnd(p, row, 1);
  SetPrompt(p, Prompt::kPrintSummary);
  ShowPrompt(p, question, 1, st.HighlightColour, st.TextColour);
  if (ChooseKey(p, "YN", 1) == "Y") {
    st.PrintingOn = true;
    p.screen.PrintAt(question, 50, "IS THE PRINTER TURNED ON?");
  }

  p.screen.PrintAt(question + 5, 1, "SELECT ONE OF THE FOLLOWING:");
  const char* const reports[] = {"A COMPLETE SUMMARY", "TEN (10) DEAL SUMMARY",
                                 "PERFORMANCE VS EXPERTS"};
  for (int i = 0; i < 3; ++i) {
    p.screen.Colour(st.TextColour, st.BackColour);
    p.screen.PrintAt(question + 7 + i, 15, std::to_string(i + 1) + ".  ");
    p.screen.Colour(st.HighlightColour, st.BackColour);
    p.screen.Print(reports[i]);
  }
  SetPrompt(p, Prompt::kEscExit);
  ShowPrompt(p, 25, 1, st.TextColour, st.HighlightColour);
  const std::string key = ChooseKey(p, "123\x1b", 1);
  if (key == "\x1b") return kMainMenuFull;
  st.ReportType = key[0] - '0';
  st.ReportFile = 1;
  return kReportWalk;
}

Step ReportWalk(Program& p) {
  ProgramState& st = p.st;
  const int resume = st.ReportFile;
  if (resume < 1) return kMainMenuFull;
  const bool single = st.FilesToAnalyse[2].empty();
  ReportTally tally;
  int k = 1;
  for (; k <= kMaxFiles && !st.FilesToAnalyse[static_cast<size_t>(k)].empty();
       ++k) {
    std::optional<int> start =
        LookupStartingDeal(p, st.FilesToAnalyse[static_cast<size_t>(k)]);
    if (!start) {
      ++k;  // the walk ends at a file that has no starting deal
      break;
    }
    WalkFile(p, k, *start, k >= resume, tally);
  }
  st.ReportFile = 0;

  if (tally.SetsTotal() == 0 && tally.total_points == 0) {
    p.screen.Clear();
    p.screen.PrintAt(10, 1,
       "FILE " + st.FilesToAnalyse[static_cast<size_t>(k - 1)] +
           " DOES NOT CONTAIN ANY RECORDS.");
  } else {
    PerformanceFigures figures;
    figures.tally = tally;
    figures.points_histogram = tally.points_histogram;
    figures.file_list = st.AnalysisFileList;
    if (single) AddPositionFigures(p, figures);
    ShowPerformance(p, figures, ReadExpertTable(p));
  }
  ClosingPrompt(p);
  return kMainMenuFull;
}

Step ReportPrintRetry(Program& p) {
  // A device fault outside a printing report (a serial port being set up)
  // has no printing to resume.
  if (p.st.ReportFile < 1 || !p.st.PrintingOn) return kMainMenuKeep;
  return ReportWalk(p);
}

}  // namespace korvale
