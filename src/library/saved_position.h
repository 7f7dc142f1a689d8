#pragma once
// The saved position of a named game: the cycle in progress with every
// slot's auction, the game's settings and its statistics, in a text file
// named after the game in the personal directory.
//
// Lines: [partner line: PartnerName, PartnerSeat — remote play only]; game
// line: NextDeal, CurrentSlot, SlotCount, ContinuousMode, RecordMistakes;
// five lines per slot (flags, contract, points, deal; cells 1-10, 11-18,
// 19-28, 29-36); thirteen lines PointsHistogram(k), SetBandCounts(k) for k
// 0-12; the counters line GameCalls, MistakeCount, BidCount. Items are
// comma-separated, strings in double quotes, lines end in CR LF.

#include <string>
#include <string_view>

#include "frame/program_state.h"
#include "frame/run_loop.h"

namespace korvale {

class Program;

// The position of `st` as the file holds it.
std::string EncodePosition(const ProgramState& st, bool with_partner_line);

// Reads a position into `st`, or leaves `st` untouched and says why the
// bytes are not a whole, consistent position.
bool DecodePosition(std::string_view bytes, bool with_partner_line,
                    ProgramState& st, std::string* why);

// The path of the game's position file.
std::string PositionPath(const ProgramState& st);

// Leaves the game at once: the cell being entered is emptied, a named
// game's position is saved (whole or not at all) and its game file closed,
// and the menu returns.
Step QuitGame(Program& p);
inline constexpr Step kQuitGame{"QuitGame", QuitGame};

// Reads GameName's saved position into `st` without changing anything on
// the disk (a damaged one is not moved aside); false, with `st` untouched,
// when there is none, it cannot be read or it is damaged.
bool ReadPosition(Program& p, ProgramState& st);

enum class RestoreResult { kRestored, kDamaged };
// Loads the saved position of GameName. Raises code 53 when there is none.
// A damaged position is moved aside (to the game name with extension BAD)
// and reported as such; the program state is then as before.
RestoreResult RestorePosition(Program& p);

}  // namespace korvale
