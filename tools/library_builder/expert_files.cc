/*
 * Builds the bytes of two library files: MISCDATA, a table of how many ten-deal set totals fall in
 * each of the twelve score bands, and COMMENT, twelve fixed texts laid out as 165-byte screen
 * records. ScoreBand maps a total to its band, and BandLabel names that band in the table.
 * MiscDataText counts the totals per band and writes one CR LF line per band. CommentRecords takes
 * each band's text from BandComment, lays it out with WrapComment and pads it to kCommentSize, in
 * band order 1 to 12. No state is shared between calls.
 */
#include "library_builder/expert_files.h"

#include <cstdio>
#include <sstream>

namespace korvale::libtool {

// Bands are five points wide, counted down from 90 with integer division. For example, 90 and 86
// both give 2 + 0 = 2, 85 gives 2 + 1 = 3, and 41 gives 2 + 49 / 5 = 11. Any total of 40 or less,
// negative ones included, falls in band 12.
int ScoreBand(int total) {
  if (total > 90) return 1;
  if (total <= 40) return 12;
  return 2 + (90 - total) / 5;
}

std::string BandLabel(int band) {
  if (band == 1) return "ABOVE 90";
  if (band == 12) return "40 OR LESS";
  // This inverts ScoreBand for bands 2 to 11. Band 2 gives a high of 90 and the label "86-90";
  // band 11 gives 90 - 45 = 45 and the label "41-45".
  const int high = 90 - 5 * (band - 2);
  return std::to_string(high - 4) + "-" + std::to_string(high);
}

std::string MiscDataText(const std::vector<int>& set_totals) {
  // Index 0 is never counted, so the band number indexes the array directly.
  int counts[kBandCount + 1] = {};
  for (int total : set_totals) ++counts[ScoreBand(total)];
  const int sets = static_cast<int>(set_totals.size());
  std::string text;
  for (int band = 1; band <= kBandCount; ++band) {
    char percent[16];
    // With no sets, every percent is written as 0.0 rather than dividing by zero. Otherwise one
    // decimal is kept: one set out of three prints "33.3".
    std::snprintf(percent, sizeof percent, "%.1f",
                  sets ? 100.0 * counts[band] / sets : 0.0);
    text += "\"" + BandLabel(band) + "\"," + std::to_string(counts[band]) +
            ",\"" + percent + "\"\r\n";
  }
  return text;
}

const char* BandComment(int band) {
  static const char* const kComments[kBandCount] = {
      "An outstanding set. You found the best contract on nearly every deal, "
      "judged part-scores, games and slams like a panel expert and let "
      "nothing slip away.",
      "A superb set. Only a deal or so fell short of the best contract. Your "
      "judgement of game and slam values was sound, and the panel would sign "
      "most auctions.",
      "A very good set. Most contracts were the panel's choices. Compare the "
      "one or two that cost points with the award tables to see which values "
      "you misjudged.",
      "A good set, above the usual level. A few deals lost points: check "
      "whether the missed contracts were games, slams or the right strain for "
      "a part-score.",
      "A sound set. You often reached the right level, but some deals lost "
      "points to the wrong strain. Look for an eight-card major fit before "
      "settling in no trump.",
      "A fair set, close to the average. Points slipped away on several deals. "
      "Review the game tries and invitations where partner's values were not "
      "shown clearly.",
      "An average set. Several contracts were a level too high or too low. "
      "Count the combined points and the fit again, and decide between game "
      "and part-score.",
      "Below average. Too many auctions stopped short of game or pushed past "
      "it. Show your values in one clear bid, and trust partner's limit bids "
      "when they are made.",
      "A weak set. Several deals missed the best strain or the right level. "
      "Before each call, ask what partner already knows about your hand and "
      "what is still to show.",
      "A poor set. Many contracts scored little. Review the deals one at a "
      "time: find the fit, count the points, and compare your contract with "
      "the best on the panel.",
      "A very poor set. Most auctions went astray. Plan the auction before "
      "the first call, and practise the basic openings, responses and raises "
      "before the next set.",
      "A hard set, but every expert has had one. Back to basics: open with "
      "twelve points, raise partner's major with support, and bid game with "
      "twenty-five.",
  };
  // A band outside 1 to 12 gets an empty comment, which CommentRecords then pads to a record of
  // blanks.
  return band >= 1 && band <= kBandCount ? kComments[band - 1] : "";
}

std::string WrapComment(const std::string& text) {
  // The three row widths add up to 165, the record size, so a filled layout is exactly one record.
  static const int kRows[] = {80, 80, 5};
  std::istringstream words(text);
  std::string word, out, row;
  int r = 0;
  auto flush = [&] {
    row.resize(kRows[r], ' ');
    out += row;
    row.clear();
    ++r;
  };
  // Words are split on any whitespace, so runs of spaces or line breaks in the text collapse to
  // single spaces.
  while (words >> word) {
    for (;;) {
      if (r >= 3) return "";
      // A space is counted only when the row already holds a word. A row of 78 characters cannot
      // take "de", because 78 + 1 + 2 = 81 exceeds 80, so the row is flushed and the word is tried
      // on the next row.
      const std::size_t needed = row.size() + (row.empty() ? 0 : 1) + word.size();
      if (needed <= static_cast<std::size_t>(kRows[r])) {
        if (!row.empty()) row += ' ';
        row += word;
        break;
      }
      // Flushing an empty row still uses up that row, so a word wider than every remaining row
      // runs r to 3 and the whole comment becomes "".
      flush();
    }
  }
  while (r < 3) flush();
  return out;
}

std::string CommentRecords() {
  std::string records;
  for (int band = 1; band <= kBandCount; ++band) {
    std::string record = WrapComment(BandComment(band));
    // If WrapComment returns "", the record comes out as 165 blanks, so the output still holds
    // twelve records of equal size.
    record.resize(kCommentSize, ' ');
    records += record;
  }
  return records;
}

}  // namespace korvale::libtool
