#pragma once
// The played deals of a named game as PBN 2.1, for hand viewers, double-dummy
// analysers and scoring programs. A deal is played when the game file holds
// its result or the saved position holds a finished auction for it (the
// cycle in progress, not yet written to the game file); the saved position's
// result is the newer one. Each deal carries the four hands (from the
// library's LIBRARY.PBN), dealer and vulnerability, the auction where the
// saved position still holds it (North-South's scripted calls noted), the
// contract, declarer and award ([KorvaleAward]), and the library's
// double-dummy table and par. Pure: bytes in, text out.

#include <optional>
#include <string>
#include <vector>

namespace korvale::libtool {

struct GameSources {
  std::string game_name;    // "GAME1"
  std::string dealrec;      // the library's DEALREC
  std::string awards;       // its AWARDS (fixes the deal count)
  std::string library_pbn;  // its LIBRARY.PBN; "" when missing
  std::string game_file;    // GAME1.FIL
  std::optional<std::string> position;  // the saved position, when there is one
};

struct GameExport {
  std::string pbn;  // CR LF line ends
  int deals = 0;
  int with_auction = 0;
  // What could not be exported in full, one line each.
  std::vector<std::string> warnings;
};

// The export of the game, or nullopt with `error` set when the game file is
// not a game file of this library (no end marker where the deal count
// places it).
std::optional<GameExport> ExportGame(const GameSources& sources, std::string& error);

// A PBN call from an auction cell ("1 HW" -> "1H", "3 NT*N" -> "3NT",
// "D'bleN" -> "X", "ReDblE" -> "XX", "PassS" -> "Pass"); "" for a cell that
// is none of these.
std::string PbnCall(const std::string& cell);

// korvale-library export GAME [--dir DIR] [--library DIR] [--out FILE].
int RunExport(const std::vector<std::string>& args);

}  // namespace korvale::libtool
