/*
 * Draws the performance screen that closes every results report, and then the final prompt.
 * ShowPerformance lays out a header whose height depends on the file list. It then draws one table
 * row per award 0 to 12: the user's deal counts and percentages from the points histogram, and,
 * for awards 1 to 12, the user's complete sets beside the expert table's band label, sets and
 * percentage. Totals, an optional mistakes summary, the experts' median and the user's per-set
 * average follow, each placed relative to the row before it. ClosingPrompt is called after the
 * screen is drawn and blocks until the space bar is pressed.
 */
#include "records/report_performance.h"

#include <initializer_list>
#include <string>

#include "frame/keys.h"
#include "frame/number_format.h"
#include "frame/program.h"
#include "frame/screen_services.h"

namespace korvale {

namespace {

constexpr size_t kLongFileList = 27;

void Colour(Console& p, int colour) {
  p.screen.Colour(colour, p.palette.BackColour);
}

// Callers test that whole is above 0 first. The factor 100.0 makes the division floating point, so
// 3 of 8 gives 37.5.
double Percent(int part, int whole) { return 100.0 * part / whole; }

// Text in alternating colours, printed on from the cursor.
struct Piece {
  int colour;
  std::string text;
};
// Each piece sets its own foreground on the palette's background before printing, so the pieces
// run on one after another from the cursor.
void PrintPieces(Console& p, std::initializer_list<Piece> pieces) {
  for (const Piece& piece : pieces) {
    Colour(p, piece.colour);
    p.screen.Print(piece.text);
  }
}

}  // namespace

void ShowPerformance(Console& p, const PerformanceFigures& f,
                     const ExpertTable& experts) {
  Screen& s = p.screen;
  NormalColours(p);
  s.Clear();
  InverseColours(p);
  CentreText(p, "KORVALE", 1, 1);

  Colour(p, p.palette.HighlightColour);
  p.screen.PrintAt(2, 1, "ANALYSIS FOR FILE(s): ");
  Colour(p, p.palette.TextColour);
  s.Print(f.file_list);
  if (f.file_list.size() > kLongFileList) s.PrintLineEnd();
  const int top = s.CursorRow();  // 2, or 3 after a long file list
  p.screen.PrintAt(top, 49, " SALVORA MAGAZINE  ");
  p.screen.PrintAt(top + 1, 1, "POINTS    ");
  Colour(p, p.palette.HighlightColour);
  p.screen.PrintAt(top + 1, 49, " `PANELQUEST' ");
  Colour(p, p.palette.TextColour);
  p.screen.PrintAt(top + 2, 1, "SCORED     # OF    ");
  p.screen.PrintAt(top + 2, 34, "10-DEAL");
  p.screen.PrintAt(top + 2, 48, "YOUR SCORES");
  p.screen.PrintAt(top + 2, 64, "EXPERT SCORES");
  p.screen.PrintAt(top + 3, 1, "/DEAL     DEALS    (%)");
  p.screen.PrintAt(top + 3, 35, "RANGE");
  p.screen.PrintAt(top + 3, 46, "# OF SETS");
  p.screen.PrintAt(top + 3, 58, "(%)");
  p.screen.PrintAt(top + 3, 63, "# OF SETS");
  p.screen.PrintAt(top + 3, 74, "(%)");

  // Row `zero` holds the deals that scored 0; the bands follow on the rows
  // of awards 1 to 12.
  const int zero = top + 4;
  Colour(p, p.palette.HighlightColour);
  int expert_sets = 0;
  // The expert table is indexed by band 1 to 12, the same index as the user's set_counts, so each
  // expert row shares the row of the award with that number; index 0 is never read.
  for (int band = 1; band <= 12; ++band) {
    const ExpertBand& e = experts[band];
    p.screen.PrintAt(zero + band, 34, e.label);
    p.screen.PrintAt(zero + band, 65, e.sets);
    p.screen.PrintAt(zero + band, 72, e.percentage);
    expert_sets += ExpertSets(e);
  }
  // This sums the histogram in use. For a single file with a saved position that is the position's
  // histogram, so it can differ from tally.deals_counted used further down.
  int deals = 0;
  for (int count : f.points_histogram) deals += count;
  const int sets = f.tally.SetsTotal();
  for (int points = 0; points <= 12; ++points) {
    const int row = zero + points;
    const int count = f.points_histogram[points];
    p.screen.PrintAt(row, 1, points == 0 ? "  0" : FormatNumber("###", points));
    p.screen.PrintAt(row, 10, FormatNumber("####", count));
    if (deals > 0) p.screen.PrintAt(row, 18, FormatNumber("###.#", Percent(count, deals)));
    // Award 0 has no score band, so its row stops after the deal columns.
    if (points == 0) continue;
    const int band_sets = f.tally.set_counts[points];
    p.screen.PrintAt(row, 48, FormatNumber("###", band_sets));
    if (sets > 0) p.screen.PrintAt(row, 55, FormatNumber("###.#", Percent(band_sets, sets)));
  }

  // Worked: with top 2, zero is 6, the award rows run from 6 to 18 and the totals go on row 19.
  const int totals = zero + 13;
  Colour(p, p.palette.TextColour);
  p.screen.PrintAt(totals, 10, FormatNumber("####", deals) + " Deals");
  p.screen.PrintAt(totals, 47, FormatNumber("####", sets) + " Sets");
  p.screen.PrintAt(totals, 63, FormatNumber("####", expert_sets) + " Sets");

  int row = totals + 1;
  const int counted = f.tally.deals_counted;
  const int high = p.palette.HighlightColour;
  const int text = p.palette.TextColour;
  // The mistakes lines use two rows, which puts the median three rows below the totals; without
  // them the median goes two rows below, after one blank row.
  if (f.show_mistakes && counted > 0) {
    s.Locate(row, 1);
    PrintPieces(p, {{high, "You have recorded"},
                    {text, Screen::NumberForm(f.mistake_count)},
                    {high, "bidding errors on"},
                    {text, Screen::NumberForm(counted)},
                    {high, "deals on which you made"},
                    {text, Screen::NumberForm(static_cast<long>(f.bid_count))},
                    {high, "Bids."}});
    s.Locate(row + 1, 1);
    PrintPieces(p, {{high, "This is equivalent to"},
                    {text, FormatNumber("##.#", f.mistake_count / (counted / 26.0))},
                    {high, " mistakes per session of bridge."}});
    row += 2;
  } else {
    row += 1;
  }

  // The median of the experts' sets as the table in use has them; without
  // any set there is no median to show.
  if (std::optional<int> median = ExpertMedian(experts)) {
    s.Locate(row, 1);
    PrintPieces(p, {{high, "The expert median score for a 10-Deal set after 20 years is"},
                    {text, " " + std::to_string(*median) + ". "}});
  }
  // The average stays on row + 1 whether or not a median was shown, so a missing median leaves its
  // row blank.
  s.Locate(row + 1, 1);
  PrintPieces(p, {{high, "Your average score for"},
                  {text, Screen::NumberForm(counted)},
                  {high, "deals is "},
                  {text, FormatNumber("##.##", 10.0 * f.tally.average)},
                  {high, " per 10 deal set."}});
}

void ClosingPrompt(Console& p) {
  const int text = AttributeFor(p.palette, p.palette.TextColour);
  const int high = AttributeFor(p.palette, p.palette.HighlightColour);
  ClearToLineEnd(p, 25, 1);
  // Each piece is placed by column rather than printed from the cursor. The column advances by
  // each piece's length, so "Space Bar" starts at column 12, after the 11 characters of "Strike
  // the ".
  int column = 1;
  for (auto [piece, attribute] :
       {std::pair<std::string_view, int>{"Strike the ", text},
        {"Space Bar", high},
        {" to Continue - ", text},
        {"`PrtSc'", high},
        {" for a Hardcopy.", text}}) {
    PutTextDirect(p, 0, piece, 25, column, attribute);
    column += static_cast<int>(piece.size());
  }
  ChooseKey(p, " ", 1);
}

}  // namespace korvale
