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

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/program_state.h"
#include "frame/run_loop.h"

namespace korvale {

class Program;

// The position of the game as the file holds it.
std::string EncodePosition(const GameSettings& game, const Cycle& cycle,
                           const Statistics& stats, bool with_partner_line);

// What a position file holds.
struct SavedPosition {
  bool with_partner_line = false;
  std::string PartnerName;  // with the partner line only
  std::string PartnerSeat;
  int NextDeal = 0;
  int CurrentSlot = 1;
  bool ContinuousMode = false;
  bool RecordMistakes = false;
  std::vector<Slot> Slots;  // SlotCount + 1 entries; index 0 is unused
  std::array<int, 13> PointsHistogram{};
  std::array<int, 14> SetBandCounts{};
  int GameCalls = 0;
  int MistakeCount = 0;
  float BidCount = 0;

  int SlotCount() const { return static_cast<int>(Slots.size()) - 1; }
};

// The position the bytes hold, or none, with why they are not a whole,
// consistent position. Deal numbers are checked against `deal_count` (the
// library's size) when it is above 0: every slot's deal lies in
// 1..deal_count and NextDeal in 1..deal_count + 1.
std::optional<SavedPosition> DecodePosition(std::string_view bytes,
                                            bool with_partner_line,
                                            int deal_count, std::string* why);
// DecodePosition for a position that may or may not begin with the partner
// line, as a reader that does not know whether the game was remote needs.
std::optional<SavedPosition> DecodeAnyPosition(std::string_view bytes, int deal_count,
                                               std::string* why);

// Makes a decoded position the game's: the partner (when the file has the
// partner line), the settings of the game line, the cycle's slots and the
// statistics the file holds. The rest of each part is left as it was.
void ApplyPosition(SavedPosition position, GameSettings& game, Cycle& cycle,
                   Statistics& stats);

// Reads only the settings of the game line (deals per cycle, continuous
// mode, mistakes) into `game` and `cycle` when that line (and the partner
// line before it, when expected) is intact; false, both untouched,
// otherwise.
bool DecodeGameSettings(std::string_view bytes, bool with_partner_line,
                        GameSettings& game, Cycle& cycle);

// The path of the game's position file.
std::string PositionPath(const GameSettings& game);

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
