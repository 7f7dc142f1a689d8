/*
 * Assembles report lines column by column with ColumnLine. The listing builders place formatted
 * numbers at fixed columns. PrinterHeading stacks six such lines, each ended with CR LF, choosing
 * the column titles by report type.
 */
#include "records/report_lines.h"

#include "frame/number_format.h"

namespace korvale {

ColumnLine& ColumnLine::At(int column, std::string_view text) {
  // Column 1 or less starts at 0. Column 10 pads to nine characters, so the text starts at the
  // tenth. A line already past the column gets the text appended with no separating blank.
  const size_t start = column > 1 ? static_cast<size_t>(column - 1) : 0;
  if (text_.size() < start) text_.resize(start, ' ');
  text_ += text;
  return *this;
}

std::string CompleteSummaryLine(const CountedDeal& deal) {
  ColumnLine line;
  line.At(10, FormatNumber("####", deal.deal))
      .At(24, deal.contract)
      .At(39, FormatNumber("##", deal.points));
  // Only a deal completing a set carries the set total; otherwise the line skips from points to
  // the average.
  if (deal.completes_set) line.At(50, FormatNumber("##", deal.set_points));
  // The average is scaled by ten, so 5.75 per deal prints as 57.50.
  line.At(63, FormatNumber("###.##", 10.0 * deal.average));
  return line.text();
}

std::string TenDealLine(const CountedDeal& deal) {
  ColumnLine line;
  line.At(21, FormatNumber("####", deal.deal))
      .At(41, FormatNumber("###.#", deal.set_points))
      .At(53, FormatNumber("###.##", 10.0 * deal.average));
  return line.text();
}

std::string PrinterHeading(ReportType type, std::string_view file_name) {
  std::string heading;
  auto end = [&](const ColumnLine& line) {
    heading += line.text();
    heading += kPrinterLineEnd;
  };
  end(ColumnLine().At(10, "KORVALE by VORNEX SOFTWARE"));
  end(ColumnLine().At(10, "SUMMARY OF BIDDING RESULTS FOR FILE " +
                              std::string(file_name) + ":"));
  end(ColumnLine());
  if (type == ReportType::kComplete) {
    end(ColumnLine().At(36, "CONTRACT").At(48, "10 DEAL").At(60, "CUMULATIVE"));
    end(ColumnLine()
            .At(10, "DEAL #")
            .At(19, "FINAL CONTRACT")
            .At(37, "AWARD")
            .At(49, "TOTAL")
            .At(60, " AVERAGE   "));
    // Sixty-four '=' from column 10 run to column 73, under the five titles above.
    end(ColumnLine().At(10, std::string(64, '=')));
  } else {
    end(ColumnLine()
            .At(18, "SET OF 10 DEALS")
            .At(40, "10 DEAL")
            .At(51, "CUMULATIVE"));
    end(ColumnLine()
            .At(18, "ENDING AT DEAL #")
            .At(41, "TOTAL")
            .At(51, " AVERAGE  "));
    end(ColumnLine().At(18, std::string(43, '=')));
  }
  return heading;
}

}  // namespace korvale
