#pragma once
// The program's files: the number each role is opened as, and the length of
// the records of each record file. Files 1 and 2 stay open for the whole
// run, file 6 while a named game is played; 3, 4 and 5 are opened for one
// operation and closed after it.

namespace korvale {

// File numbers.
inline constexpr int kDealFile = 1;      // DEALREC
inline constexpr int kAwardsFile = 2;    // AWARDS
inline constexpr int kLinkFile = 3;      // the link; SPECS or MISCDATA
inline constexpr int kWorkFile = 4;      // the position being written,
                                         // STARTDL, MISCDATA, COMMENT,
                                         // a report's input
inline constexpr int kTextFile = 5;      // message files, the message board,
                                         // the help text
inline constexpr int kGameFile = 6;      // the game file of a named game
inline constexpr int kPositionFile = 7;  // the position being read

// Record lengths in bytes.
inline constexpr int kDealRecordSize = 39;      // DEALREC: one deal
inline constexpr int kAwardRecordSize = 60;     // AWARDS: a deal's ten awards
inline constexpr int kResultRecordSize = 6;     // game file: one deal's result
inline constexpr int kRegisterRecordSize = 24;  // STARTDL: one game's start
inline constexpr int kCommentRecordSize = 165;  // COMMENT: one band's comment
inline constexpr int kHelpRecordSize = 80;      // VOVOZOZI.LST: one line
inline constexpr int kSpecsRecordSize = 83;     // SPECS: one specification

}  // namespace korvale
