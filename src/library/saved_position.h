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
// bytes are not a whole, consistent position. Deal numbers are checked
// against st.DealCount when it is above 0: every slot's deal lies in
// 1..DealCount and NextDeal in 1..DealCount + 1.
bool DecodePosition(std::string_view bytes, bool with_partner_line,
                    ProgramState& st, std::string* why);
// DecodePosition for a position that may or may not begin with the partner
// line, as a reader that does not know whether the game was remote needs.
bool DecodeAnyPosition(std::string_view bytes, ProgramState& st, std::string* why);

// Reads only the settings of the game line (deals per cycle, continuous
// mode, mistakes) into `st` when that line (and the partner line before it,
// when expected) is intact; false, `st` untouched, otherwise.
bool DecodeGameSettings(std::string_view bytes, bool with_partner_line,
                        ProgramState& st);

// The path of the game's position file.
std::string PositionPath(const ProgramState& st);

// Leaves the game at once: the cell being entered is emptied, a named
// game's position is saved (whole or not at all) and its game file closed,
// and the menu returns. When the position cannot be written (a full disk, a
// directory that is read-only), the user is shown the directory and chooses
// Retry, after making room, or Leave: the earlier position then stays as it
// was and the user is told what was not saved.
Step QuitGame(Program& p);
inline constexpr Step kQuitGame{"QuitGame", QuitGame};

// Reads GameName's saved position into `st` without changing anything on
// the disk (a damaged one is not moved aside); false, with `st` untouched,
// when there is none, it cannot be read or it is damaged.
bool ReadPosition(Program& p, ProgramState& st);

enum class RestoreResult { kRestored, kMissing, kDamaged };
// Loads the saved position of GameName; kMissing when there is none. A
// damaged position is moved aside (to the game name with extension BAD, or
// the next free one, named in `kept_as`) and reported as such; the program
// state is then as before, except for the settings of an intact game line.
RestoreResult RestorePosition(Program& p, std::string* kept_as = nullptr);

}  // namespace korvale
