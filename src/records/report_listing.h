#pragma once
// The listing of one game file in reports 1 and 2: the file heading, the
// listing lines with the screen's scroll from the nineteenth line, and, when
// printing, the printer job of the file with its page control.

#include <string>

#include "records/report_lines.h"
#include "records/report_walk.h"

namespace korvale {

class Console;
class Printer;

class ReportListing {
 public:
  // REQUIRES: type is kComplete or kTenDeal.
  // Printed output goes to `printer`; an unmapped printer appends to
  // PRINTER.TXT in `directory`.
  ReportListing(Console& p, Printer& printer, std::string directory,
                ReportType type, std::string file_name, bool printing);

  // The screen heading; when printing, the file's printer job starts with
  // an empty line and the printer heading.
  void Heading();
  // One counted deal: its listing line (report 2: only a deal that ends a
  // set), page control and scroll.
  void List(const CountedDeal& deal);
  // The wait for any key, then, when printing, a form feed and the end of
  // the printer job.
  void EndOfFile();

 private:
  // Printed text goes out a page at a time (and before the wait at the end
  // of the file): one write per page rather than one per line.
  void Print(const std::string& bytes);
  void Flush();
  void ScreenLine(int count, const std::string& text);

  Console& p_;
  Printer& printer_;
  std::string directory_;
  ReportType type_;
  std::string file_name_;
  bool printing_;
  int file_deals_ = 0;
  int set_lines_ = 0;
  int page_ = 1;
  std::string pending_;
};

}  // namespace korvale
