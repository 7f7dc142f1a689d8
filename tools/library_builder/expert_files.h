#pragma once
// MISCDATA and COMMENT: the reference distribution of ten-deal totals over
// the twelve score bands, and one comment of 165 characters per band.

#include <string>
#include <vector>

namespace korvale::libtool {

inline constexpr int kBandCount = 12;
inline constexpr int kCommentSize = 165;

// Band 1 above 90, 2 for 86-90, ... 11 for 41-45, 12 for 40 or less.
int ScoreBand(int total);

// The band's label as MISCDATA shows it: "ABOVE 90", "86-90", "40 OR LESS".
std::string BandLabel(int band);

// Twelve lines "label",sets,"percent" ended by CR LF, from the totals of the
// complete ten-deal sets.
std::string MiscDataText(const std::vector<int>& set_totals);

// Twelve 165-byte records, the comments word-wrapped so that no word is cut
// where the screen's rows of 80 columns break.
std::string CommentRecords();

// The comment of one band (1-12) before wrapping.
const char* BandComment(int band);

// Lays a comment out in rows of 80, 80 and 5 characters, blank-padded.
// Returns "" when the words do not fit.
std::string WrapComment(const std::string& text);

}  // namespace korvale::libtool
