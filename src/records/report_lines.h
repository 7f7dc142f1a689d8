#pragma once
// The text of the results reports' listings and printer headings. A line is
// built by columns: blanks advance it to the column where a field begins
// (nothing is added when it is already there or past it). The same listing
// text goes to the screen (from column 1) and, with CR LF, to the printer.

#include <string>
#include <string_view>

#include "records/report_walk.h"

namespace korvale {

inline constexpr std::string_view kPrinterLineEnd = "\r\n";
inline constexpr char kFormFeed = 12;
// Listing lines per printed page, the heading not counted.
inline constexpr int kPrinterPageLines = 55;

enum class ReportType { kComplete = 1, kTenDeal = 2, kPerformance = 3 };

// Builds one line field by field.
class ColumnLine {
 public:
  // Advances to `column` (from 1) with blanks, then appends the text.
  ColumnLine& At(int column, std::string_view text);
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// Report 1: deal "####" at 10, contract at 24, points "##" at 39, set
// points "##" at 50 when the deal completes a set, 10 x average "###.##" at
// 63.
std::string CompleteSummaryLine(const CountedDeal& deal);
// Report 2 (for a deal that completes a set): the set's last deal "####" at
// 21, its points "###.#" at 41, 10 x average "###.##" at 53.
std::string TenDealLine(const CountedDeal& deal);

// The six lines of the printer heading of a file, each ended by CR LF.
std::string PrinterHeading(ReportType type, std::string_view file_name);

}  // namespace korvale
