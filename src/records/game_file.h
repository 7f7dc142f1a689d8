#pragma once
// The game file of a named game and the starting-deal register.
//
// Game file: PersonalDirectory + GameFileName, open as file 6 while the game
// is played. Fixed records of 6 bytes, no header; record k is the result of
// deal k: the contract text left-justified in 4 bytes (blank-padded), then
// the points as a little-endian signed 16-bit integer. A deal not played yet
// holds six blanks. Record DealCount + 1 is the end marker " END" and two
// blanks; a file without it is a new game file.
//
// Register: "STARTDL" in the personal directory, shared by every game file
// there, opened as file 4 only inside each register operation. Records of 24
// bytes: the game file name blank-padded to 20, the starting deal as a
// little-endian signed 16-bit integer, two blanks. Records are used from 1
// without gaps; the first whose starting deal reads as 0 (normally the NULs
// past the end of the file) ends the register.
//
// Every write of a result is synced before the call returns, so a result is
// on the disk before the next prompt. Faults (RuntimeFault) go to the error
// trap, except inside RegisterStartingDeal.

#include <optional>
#include <string>
#include <string_view>

#include "frame/file_roles.h"

namespace korvale {

class Disk;
class OpenFiles;
class Program;
struct Cycle;
struct GameSettings;

// Game files written while the library held 2400 deals keep their end marker
// in this record.
inline constexpr int kLegacyMarkerRecord = 2401;
inline constexpr std::string_view kEndMarker = " END";

enum class GameFileState {
  kExisting,  // open as file 6, its results ready
  kNew,       // no game file yet (or an empty one): the set-up creates it
  kDamaged,   // a file without its end marker; closed and left untouched
};

// Looks at PersonalDirectory + GameFileName; a file 6 left open by an
// earlier game is closed first. An absent file is not created here: a new
// game's file comes into being only when its set-up completes. An existing
// file is opened as file 6 with 6-byte records and is a game when:
//  - record DealCount + 1 holds the end marker;
//  - or record 2401 holds it (a file written for 2400 deals): with a larger
//    library the marker moves to record DealCount + 1 (record 2401 becomes a
//    blank playable record, its points bytes kept, and the marker takes
//    those points bytes); with a smaller one the file is used as it is;
//  - or its last record holds it past DealCount + 1 (a file written for a
//    larger library), used as it is.
// Records past DealCount are never written. An empty file is new; any other
// file is damaged. ErrorLocation is "STARTFIL" while this runs and "" once
// it returns; a fault leaves it at "STARTFIL" for the error screen.
GameFileState OpenGameFile(Program& p);

// Writes records 1..DealCount as six blanks and record DealCount + 1 as the
// end marker, in one write of the whole block, and syncs it. Records beyond
// the marker are left as they are. The game file is opened as file 6 first
// when it is not open; an absent one is created whole, through a temporary
// file renamed into place, so that it never exists without its marker.
void InitialiseGameFile(Disk& disk, OpenFiles& files, const GameSettings& game);

// Moves a damaged file aside so that nothing in it is lost: renamed to
// `stem` + ".BAD" in the same directory, or, when that is taken, to the
// first free of `stem` + ".BA1" ... ".BA9", ".B10" ... ".B99". Returns the
// new name (without directory). Faults of the rename go to the caller.
std::string KeepDamagedFile(Disk& disk, const std::string& directory,
                            const std::string& file_name,
                            const std::string& stem);

// Records GameFileName's starting deal NextDeal in the register: the record
// that already names this game file is overwritten, otherwise the first
// unused record is taken. NextDeal 0 becomes 1 first. Runs under its own
// trap: any fault is swallowed and the register is closed, so the set-up
// always goes on with its new cycle.
void RegisterStartingDeal(OpenFiles& files, Disk& disk, const GameSettings& game,
                          Cycle& cycle);

// The starting deal registered for a game file name (with ".FIL"), or none.
// A missing register has no entries (and is not created). Names are matched
// without regard to ASCII case. The value is returned as stored; a damaged
// register may hold a deal outside 1..DealCount.
std::optional<int> LookupStartingDeal(OpenFiles& files, Disk& disk,
                                      const std::string& directory,
                                      std::string_view game_file_name);

// Writes SlotContract and SlotPoints of the slot as record SlotDealNumber and
// syncs. "Pass Out" is stored as "Pass"; points outside 16 bits wrap. A slot
// whose deal number lies outside 1..DealCount is not written, so the end
// marker can never be overwritten. REQUIRES: the game file is open.
void WriteResult(OpenFiles& files, const Cycle& cycle, int deal_count,
                 int slot);

// WriteResult for every slot 1..SlotCount, with one sync at the end: the
// results of a finished cycle.
void WriteCycleResults(OpenFiles& files, const Cycle& cycle, int deal_count);

struct ResultRecord {
  std::string contract;  // the 4 bytes as stored (blanks or NULs included)
  int points = 0;        // signed 16-bit; a blank record reads 8224
};

// The record of a deal, unchanged; past the end of the file it reads as four
// NULs and 0 points. REQUIRES: the game file is open; deal >= 1 (63 else).
ResultRecord ReadResult(OpenFiles& files, int deal);

// Why a typed name cannot name a game, as one line for row 24; "" when it
// can. A name must be 1 to 8 characters that, with ".FIL" added, form a
// valid DOS file name, without backslash, colon, full stop, blank, wildcard
// or control character. The game's position is saved under the bare name,
// so the names of the program's own files (DEALREC, AWARDS, MISCDATA,
// COMMENT, STARTDL, SPECS, DEVICES, P, PRINTER, THANK, VOVOZOZI) and the DOS
// device names (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9) are refused, in
// any case.
std::string GameNameProblem(std::string_view name);
bool IsValidGameName(std::string_view name);

}  // namespace korvale
