/*
 * Draws one game file's listing for the complete and ten-deal reports and, when printing, sends
 * the same lines to the printer. Heading must come first: it clears the screen, puts the cursor on
 * the first listing row and begins the printer job. List is then called once per counted deal, in
 * deal order, and EndOfFile closes the job. Printer text collects in pending_ and Flush writes it
 * only at page breaks and at the end of the file. The counters file_deals_ and set_lines_ choose
 * both the screen row and the page breaks, and page_ holds the number of the page being filled.
 */
#include "records/report_listing.h"

#include <span>

#include "frame/keys.h"
#include "frame/program.h"
#include "frame/screen_services.h"

namespace korvale {

namespace {

// Listing lines fill rows 5 to 22; from the nineteenth on, each is written
// on row 23 and the window scrolls.
constexpr int kFirstRow = 5;
constexpr int kLastRow = 23;
constexpr int kRowsBeforeScroll = 18;

// The column headings of the screen, rows 3 and 4, in inverse colours.
struct HeadingText {
  int row;
  int column;
  const char* text;
};
constexpr HeadingText kCompleteHeading[] = {
    {3, 36, " CONTRACT"}, {3, 48, "10 DEAL"},        {3, 60, "CUMULATIVE "},
    {4, 9, " DEAL #"},    {4, 19, "FINAL CONTRACT"}, {4, 38, "AWARD"},
    {4, 49, "TOTAL"},     {4, 60, " AVERAGE   "},
};
constexpr HeadingText kSetHeading[] = {
    {3, 17, " SET OF 10 DEALS"}, {3, 40, "10 DEAL"}, {3, 51, "CUMULATIVE "},
    {4, 17, " ENDING AT DEAL #"}, {4, 41, "TOTAL"},  {4, 51, " AVERAGE   "},
};

// kTenDeal, the only other type the constructor accepts, gets the set heading.
std::span<const HeadingText> HeadingFor(ReportType type) {
  if (type == ReportType::kComplete) return kCompleteHeading;
  return kSetHeading;
}

}  // namespace

ReportListing::ReportListing(Console& p, Printer& printer,
                             std::string directory, ReportType type,
                             std::string file_name, bool printing)
    : p_(p),
      printer_(printer),
      directory_(std::move(directory)),
      type_(type),
      file_name_(std::move(file_name)),
      printing_(printing) {}

void ReportListing::Heading() {
  NormalColours(p_);
  p_.screen.Clear();
  InverseColours(p_);
  CentreText(p_, "KORVALE", 1, 1);
  HighlightColours(p_);
  p_.screen.PrintAt(2, 1, "SUMMARY OF RESULTS FOR FILE " + file_name_ + ":");
  InverseColours(p_);
  for (const HeadingText& text : HeadingFor(type_)) {
    p_.screen.PrintAt(text.row, text.column, text.text);
  }
  HighlightColours(p_);
  p_.screen.SetCursorVisible(false);
  p_.screen.Locate(kFirstRow, 1);
  if (printing_) {
    // The job begins before anything is queued, and the first queued text is a line end, so the
    // printout opens with an empty line above the heading.
    printer_.BeginJob(directory_ + "PRINTER.TXT");
    Print(std::string(kPrinterLineEnd) + PrinterHeading(type_, file_name_));
  }
}

void ReportListing::List(const CountedDeal& deal) {
  if (type_ == ReportType::kComplete) {
    ++file_deals_;
    const std::string line = CompleteSummaryLine(deal);
    ScreenLine(file_deals_, line);
    if (printing_) {
      Print(line + std::string(kPrinterLineEnd));
      // page_ times kPrinterPageLines counts every line a full set of pages holds, so this test
      // fires once per page; the form feed and fresh heading are then flushed together with that
      // page's lines.
      if (file_deals_ == page_ * kPrinterPageLines) {
        ++page_;
        Print(std::string(1, kFormFeed) + PrinterHeading(type_, file_name_));
        Flush();
      }
    }
    return;
  }
  // The line is built for every counted deal, but it is printed and shown only when the deal ends
  // a set.
  const std::string line = TenDealLine(deal);
  if (printing_) {
    if (deal.completes_set) Print(line + std::string(kPrinterLineEnd));
    // Tested on every counted deal, so the page breaks before the next set
    // line, never after a file's last one.
    if (set_lines_ == page_ * kPrinterPageLines) {
      ++page_;
      // Unlike the complete report, a line end follows the form feed, so every set page matches
      // the first page's empty line above its heading.
      Print(std::string(1, kFormFeed) + std::string(kPrinterLineEnd) +
            PrinterHeading(type_, file_name_));
      Flush();
    }
  }
  if (deal.completes_set) {
    // This is incremented after the page test above, so that test sees only the set lines already
    // printed, not this one.
    ++set_lines_;
    ScreenLine(set_lines_, line);
  }
}

void ReportListing::ScreenLine(int count, const std::string& text) {
  // Worked: the third line goes on row 7 (5 - 1 + 3); the nineteenth and every later line goes on
  // row 23.
  const int row = count <= kRowsBeforeScroll ? kFirstRow - 1 + count : kLastRow;
  HighlightColours(p_);
  p_.screen.PrintAt(row, 1, text);
  if (count > kRowsBeforeScroll) {
    ScrollWindow(p_, kFirstRow, kLastRow, 1, 80, 1, p_.palette.HighlightColour);
    p_.screen.Locate(kLastRow, 1);
  } else {
    p_.screen.Locate(row + 1, 1);
  }
}

void ReportListing::EndOfFile() {
  // The queued lines of the last, partial page are written before the key wait.
  Flush();
  WaitAnyKey(p_);
  if (printing_) {
    // The closing form feed is flushed on its own before the job ends.
    Print(std::string(1, kFormFeed));
    Flush();
    printer_.EndJob();
  }
}

void ReportListing::Print(const std::string& bytes) { pending_ += bytes; }

void ReportListing::Flush() {
  // An empty queue skips the write, so a flush right after a page break, or with printing off,
  // sends nothing.
  if (pending_.empty()) return;
  printer_.Write(pending_);
  pending_.clear();
}

}  // namespace korvale
