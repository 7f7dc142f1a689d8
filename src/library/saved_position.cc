/*
 * Saves and restores a named game's position as a text file of items read and written line by
 * line. EncodePosition writes an optional partner line, the game line, then a summary line and
 * four cell lines for each slot, thirteen statistics lines and a totals line. DecodePosition reads
 * that same shape back through PositionReader, checking each line's item count and each value's
 * range. ApplyPosition then copies the result into the game, cycle and statistics. QuitGame writes
 * the position, and RestorePosition or ReadPosition read it back; RestorePosition keeps a position
 * that fails to decode aside through KeepDamagedFile.
 */
#include "library/saved_position.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "frame/main_menu.h"
#include "frame/open_files.h"
#include "frame/program.h"
#include "frame/keys.h"
#include "frame/screen_services.h"
#include "records/game_file.h"
#include "platform/text_items.h"

namespace korvale {

namespace {

// The auction cells written on each of a slot's four cell lines.
constexpr std::pair<int, int> kCellLines[] = {{1, 10}, {11, 18}, {19, 28}, {29, 36}};

// An item counts only when it is one whole integer: a number followed by other characters, or no
// number at all, gives nothing.
std::optional<long> Integer(const std::string& item) {
  TextItemReader reader(item);
  auto value = reader.NextInteger();
  return reader.AtEnd() ? value : std::nullopt;
}

// Reads the position line by line, checking every line's shape and range.
class PositionReader {
 public:
  explicit PositionReader(std::string_view bytes) : reader_(std::string(bytes)) {}

  // Each line must hold exactly `count` items. line_ counts the lines read so far, so this message
  // names the line it failed to read, while Number and Text name the line just read.
  bool Line(size_t count) {
    if (!reader_.ReadLine(items_) || items_.size() != count) {
      return Fail("line " + std::to_string(line_ + 1) + " is missing or damaged");
    }
    ++line_;
    return true;
  }
  // The range is inclusive and is checked on the long value before it is narrowed. For example,
  // slot points of 40000 fail the -32768..32767 bound.
  bool Number(size_t index, long low, long high, int& out) {
    auto value = Integer(items_[index]);
    if (!value || *value < low || *value > high) {
      return Fail("line " + std::to_string(line_) + " holds a bad number");
    }
    out = static_cast<int>(*value);
    return true;
  }
  // The limit is in characters of the item, so an empty text always passes.
  bool Text(size_t index, size_t max_length, std::string& out) {
    if (items_[index].size() > max_length) {
      return Fail("line " + std::to_string(line_) + " holds a bad text");
    }
    out = items_[index];
    return true;
  }
  // Returning false lets a caller fail and report in a single return r.Fail(...) statement; the
  // reason stays for why().
  bool Fail(std::string why) {
    why_ = std::move(why);
    return false;
  }
  const std::string& why() const { return why_; }

 private:
  TextItemReader reader_;
  std::vector<std::string> items_;
  int line_ = 0;
  std::string why_;
};

// The game line: next deal, current slot, slot count, mode and mistakes.
struct GameLine {
  int next_deal = 0;
  int current_slot = 0;
  int slot_count = 0;
  bool continuous = false;
  bool record_mistakes = false;
};

// The next deal numbers a game line may hold.
struct GameLineBounds {
  int first_next_deal;
  int last_next_deal;
};

// The slot count (item 2) is read before the current slot (item 1) because the current slot's
// bound depends on it. It may be one past the last slot: 1..5 for four slots.
bool ParseGameLine(PositionReader& r, GameLineBounds bounds, GameLine& line) {
  std::string continuous, mistakes;
  if (!r.Line(5) ||
      !r.Number(0, bounds.first_next_deal, bounds.last_next_deal, line.next_deal) ||
      !r.Number(2, 1, kMaxSlots, line.slot_count) ||
      !r.Number(1, 1, line.slot_count + 1, line.current_slot) ||
      !r.Text(3, 10, continuous) || !r.Text(4, 1, mistakes)) {
    return false;
  }
  // The mode must be empty or exactly "Continuous"; any other text makes the line bad.
  if (continuous != "" && continuous != "Continuous") {
    return r.Fail("the game line holds a bad mode");
  }
  line.continuous = continuous == "Continuous";
  // Only "Y" keeps a record; any other single character (the program
  // writes "N") does not.
  line.record_mistakes = mistakes == "Y";
  return true;
}

}  // namespace

// The position file is the bare game name in the personal directory, e.g. "B:" and GAME1 give
// "B:GAME1". An empty directory leaves a name in the current directory.
std::string PositionPath(const GameSettings& game) {
  return game.PersonalDirectory + game.GameName;
}

// The line order here must match what DecodePosition reads. The partner line is written only when
// with_partner_line is set, which QuitGame does for a remote game.
std::string EncodePosition(const GameSettings& game, const Cycle& cycle,
                           const Statistics& stats, bool with_partner_line) {
  TextItemWriter w;
  if (with_partner_line) w.AddString(game.PartnerName).AddString(game.PartnerSeat).EndLine();
  w.AddInteger(cycle.NextDeal)
      .AddInteger(cycle.CurrentSlot)
      .AddInteger(cycle.SlotCount)
      .AddString(game.ContinuousMode ? "Continuous" : "")
      .AddString(game.RecordMistakes ? "Y" : "N")
      .EndLine();
  // Slots are numbered from 1, so index 0 of Slots is never written.
  for (int s = 1; s <= cycle.SlotCount; ++s) {
    const Slot& slot = cycle.Slots[static_cast<size_t>(s)];
    w.AddInteger(slot.ScriptedPending ? 1 : 0)
        .AddInteger(slot.ScriptedBusy ? 1 : 0)
        .AddString(slot.SlotContract)
        .AddInteger(slot.SlotPoints)
        .AddInteger(slot.SlotDealNumber)
        .EndLine();
    // Cells 1 to 36 go on four lines of 10, 8, 10 and 8 items; cell 0 is not saved.
    for (auto [first, last] : kCellLines) {
      for (int c = first; c <= last; ++c) w.AddString(slot.AuctionCells[static_cast<size_t>(c)]);
      w.EndLine();
    }
  }
  // Thirteen lines, for indices 0 to 12 of both arrays.
  for (int k = 0; k <= 12; ++k) {
    w.AddInteger(stats.PointsHistogram[static_cast<size_t>(k)])
        .AddInteger(stats.SetBandCounts[static_cast<size_t>(k)])
        .EndLine();
  }
  w.AddInteger(stats.GameCalls)
      .AddInteger(stats.MistakeCount)
      .AddInteger(static_cast<long>(std::floor(stats.BidCount)))
      .EndLine();
  return w.bytes();
}

// Decodes into a local SavedPosition and gives nothing at the first bad line, so a failed decode
// changes none of the program's state. On failure, `why` (when given) receives the reason.
std::optional<SavedPosition> DecodePosition(std::string_view bytes,
                                            bool with_partner_line,
                                            int deal_count, std::string* why) {
  PositionReader r(bytes);
  SavedPosition next;
  next.with_partner_line = with_partner_line;
  auto fail = [&]() -> std::optional<SavedPosition> {
    if (why) *why = r.why();
    return std::nullopt;
  };
  if (with_partner_line) {
    if (!r.Line(2) || !r.Text(0, 255, next.PartnerName) ||
        !r.Text(1, 1, next.PartnerSeat)) {
      return fail();
    }
  }
  // A library of known size bounds the deal numbers; without one (a tool
  // reading a position alone) any deal number a game can hold is taken.
  const int deals = deal_count > 0 ? deal_count : 32766;
  GameLine game;
  if (!ParseGameLine(r, {deal_count > 0 ? 1 : 0, deals + 1}, game)) return fail();
  const int slot_count = game.slot_count;
  next.NextDeal = game.next_deal;
  next.CurrentSlot = game.current_slot;
  next.ContinuousMode = game.continuous;
  next.RecordMistakes = game.record_mistakes;
  // One extra entry, so that slot s sits at index s.
  next.Slots.assign(static_cast<size_t>(slot_count) + 1, Slot{});
  for (int s = 1; s <= slot_count; ++s) {
    Slot& slot = next.Slots[static_cast<size_t>(s)];
    int pending = 0, busy = 0;
    if (!r.Line(5) || !r.Number(0, 0, 1, pending) || !r.Number(1, 0, 1, busy) ||
        !r.Text(2, 8, slot.SlotContract) ||
        !r.Number(3, -32768, 32767, slot.SlotPoints) ||
        !r.Number(4, 1, deals, slot.SlotDealNumber)) {
      return fail();
    }
    slot.ScriptedPending = pending == 1;
    slot.ScriptedBusy = busy == 1;
    for (auto [first, last] : kCellLines) {
      // Each cell line must hold exactly as many items as it has cells, and each cell may hold at
      // most 6 characters.
      if (!r.Line(static_cast<size_t>(last - first + 1))) return fail();
      for (int c = first; c <= last; ++c) {
        std::string& cell = slot.AuctionCells[static_cast<size_t>(c)];
        if (!r.Text(static_cast<size_t>(c - first), 6, cell)) return fail();
      }
    }
  }
  for (int k = 0; k <= 12; ++k) {
    if (!r.Line(2) ||
        !r.Number(0, 0, 32767, next.PointsHistogram[static_cast<size_t>(k)]) ||
        !r.Number(1, 0, 32767, next.SetBandCounts[static_cast<size_t>(k)])) {
      return fail();
    }
  }
  // The bid count is read as a whole number up to 2147483647 and stored as a float.
  int bids = 0;
  if (!r.Line(3) || !r.Number(0, 0, 32767, next.GameCalls) ||
      !r.Number(1, 0, 32767, next.MistakeCount) || !r.Number(2, 0, 2147483647, bids)) {
    return fail();
  }
  next.BidCount = static_cast<float>(bids);
  return next;
}

// The position is taken by value so its texts and slots can be moved. The partner name and seat
// are replaced only when the position had a partner line; otherwise the current ones stay.
void ApplyPosition(SavedPosition position, GameSettings& game, Cycle& cycle,
                   Statistics& stats) {
  if (position.with_partner_line) {
    game.PartnerName = std::move(position.PartnerName);
    game.PartnerSeat = std::move(position.PartnerSeat);
  }
  game.ContinuousMode = position.ContinuousMode;
  game.RecordMistakes = position.RecordMistakes;
  cycle.NextDeal = position.NextDeal;
  cycle.CurrentSlot = position.CurrentSlot;
  cycle.SlotCount = position.SlotCount();
  cycle.Slots = std::move(position.Slots);
  stats.PointsHistogram = position.PointsHistogram;
  stats.SetBandCounts = position.SetBandCounts;
  stats.GameCalls = position.GameCalls;
  stats.MistakeCount = position.MistakeCount;
  stats.BidCount = position.BidCount;
}

// The shape without a partner line is tried first. When both shapes fail, `why` holds the reason
// from the second attempt.
std::optional<SavedPosition> DecodeAnyPosition(std::string_view bytes, int deal_count,
                                               std::string* why) {
  // The position of a remote game begins with the partner line.
  if (auto position = DecodePosition(bytes, false, deal_count, why)) return position;
  return DecodePosition(bytes, true, deal_count, why);
}

// Used on a position that failed to decode, to recover only the mode, the mistakes setting and the
// slot count. The next deal is bounded only by 0..32767, so the library's size does not matter.
// Nothing changes unless the game line parses.
bool DecodeGameSettings(std::string_view bytes, bool with_partner_line,
                        GameSettings& game, Cycle& cycle) {
  PositionReader r(bytes);
  std::string ignored;
  if (with_partner_line && (!r.Line(2) || !r.Text(0, 255, ignored))) return false;
  GameLine line;
  if (!ParseGameLine(r, {0, 32767}, line)) return false;
  game.ContinuousMode = line.continuous;
  game.RecordMistakes = line.record_mistakes;
  cycle.ResizeSlots(line.slot_count);
  return true;
}

namespace {

// The position could not be written: Retry once room is made, or Leave with
// the earlier position kept. True for Retry.
bool AskRetrySave(Console& p, GameSettings& game, const RuntimeFault& fault) {
  // An empty personal directory means the file was to go in the current directory.
  const std::string where = game.PersonalDirectory.empty()
                                ? std::string("THE CURRENT DIRECTORY")
                                : game.PersonalDirectory;
  std::string line = "POSITION NOT SAVED (ERROR " + std::to_string(fault.code) +
                     ") IN " + where;
  // A long message is cut to 77 characters plus "...", which is exactly 80 columns.
  if (line.size() > 80) line = line.substr(0, 77) + "...";
  ShowLine(p, line, 23, 1, p.palette.TextColour);
  ShowLine(p, "MAKE ROOM THERE AND STRIKE R TO RETRY, OR L TO LEAVE WITHOUT SAVING",
           24, 1, p.palette.TextColour);
  const bool retry = ChooseKey(p, "RL", 1) == "R";
  ClearToLineEnd(p, 23, 1);
  ClearToLineEnd(p, 24, 1);
  return retry;
}

// What leaving without a save loses: the play since the last save, and the
// deals bid in this cycle whose results are not in the game file yet.
void TellNotSaved(Console& p, const GameSettings& game, const Cycle& cycle) {
  // In continuous mode each result is written as its slot is refilled. Only outside that mode do
  // the slots holding a contract have unwritten results.
  int unwritten = 0;
  if (!game.ContinuousMode) {
    for (int s = 1; s <= cycle.SlotCount; ++s) {
      if (!cycle.Slots[static_cast<size_t>(s)].SlotContract.empty()) ++unwritten;
    }
  }
  ShowLine(p, "NOT SAVED: THE PLAY OF " + game.GameName +
                  " SINCE ITS LAST SAVE; THAT POSITION IS KEPT.",
           23, 1, p.palette.TextColour);
  if (unwritten > 0) {
    ShowLine(p, "THE RESULTS OF " + std::to_string(unwritten) +
                    " DEAL(S) BID IN THIS CYCLE ARE NOT RECORDED.",
             24, 1, p.palette.TextColour);
  } else {
    ClearToLineEnd(p, 24, 1);
  }
  WaitAnyKey(p);
}

}  // namespace

Step QuitGame(Program& p) {
  ProgramState& st = p.st;
  // A call being entered is cleared from the cell it would fill (4 × round + seat, e.g. round 2,
  // seat 3 gives cell 11), so that a half-made call is not saved.
  if (st.auction.InAuction && st.cycle.CurrentSlot >= 1 &&
      st.cycle.CurrentSlot <= st.cycle.SlotCount) {
    int cell = 4 * st.auction.AuctionRound + st.auction.AuctionSeat;
    if (cell >= 1 && cell < kAuctionCells) {
      st.cycle.CurrentSlotRef().AuctionCells[static_cast<size_t>(cell)].clear();
    }
  }
  st.auction.InAuction = false;
  // Without a game file (random practice) there is no position to save.
  if (st.game.GameFileName.empty()) return kMainMenuFull;

  st.stats.BidCount = std::floor(st.stats.BidCount);
  const bool remote = st.link.LinkMode;
  if (remote) {
    // Only the side whose user quit tells the partner.
    if (st.link.quit_by == QuitBy::kUser) p.hooks.SendQuit(p);
    p.hooks.CloseLink(p);
  }
  // Written whole beside the old position and renamed over it: a full disk
  // or a crash leaves the previous position as it was.
  const std::string position = EncodePosition(st.game, st.cycle, st.stats, remote);
  for (;;) {
    try {
      WriteFileAtomically(p.disk, PositionPath(st.game), position);
      break;
    } catch (const RuntimeFault& fault) {
      // Running out of memory is passed on; every other fault lets the user retry or leave.
      if (fault.IsOutOfMemory()) throw;
      if (AskRetrySave(p, p.st.game, fault)) continue;
      TellNotSaved(p, p.st.game, p.st.cycle);
      break;
    }
  }
  // The game file is closed whether the save succeeded or the user left without one.
  p.files.Close(kGameFile);
  return kMainMenuFull;
}

// A quiet read: a read fault, an oversized file or a failed decode returns false and changes
// nothing. Either shape of position is accepted.
bool ReadPosition(Program& p, ProgramState& st) {
  std::string bytes;
  try {
    bytes = ReadWholeFile(p.disk, PositionPath(st.game));
  } catch (const RuntimeFault&) {
    return false;
  }
  if (bytes.size() > kWholeFileLimit) return false;
  auto position = DecodeAnyPosition(bytes, st.game.DealCount, nullptr);
  if (!position) return false;
  ApplyPosition(std::move(*position), st.game, st.cycle, st.stats);
  return true;
}

// A missing file gives kMissing, and any other read fault propagates. The shape expected follows
// LinkMode, unlike ReadPosition, which tries both.
RestoreResult RestorePosition(Program& p, std::string* kept_as) {
  ProgramState& st = p.st;
  ClearToLineEnd(p, 25, 1);
  PutTextDirect(p, 0, "Processing....Please wait....", 25, 1,
                AttributeFor(p.palette, p.palette.HighlightColour));
  p.screen.Locate(25, 30);
  p.screen.SetCursorVisible(true);
  const std::string path = PositionPath(st.game);
  std::string bytes;
  try {
    bytes = ReadWholeFile(p.disk, path);
  } catch (const RuntimeFault& fault) {
    if (fault.IsFileNotFound()) return RestoreResult::kMissing;
    throw;
  }
  std::string why;
  std::optional<SavedPosition> position;
  // A file larger than kWholeFileLimit is not decoded and is treated as damaged.
  if (bytes.size() <= kWholeFileLimit) {
    position = DecodePosition(bytes, st.link.LinkMode, st.game.DealCount, &why);
  }
  if (position) {
    ApplyPosition(std::move(*position), st.game, st.cycle, st.stats);
    return RestoreResult::kRestored;
  }
  // Its result is not needed. When even the game line is bad, the settings stay as they were.
  DecodeGameSettings(bytes, st.link.LinkMode, st.game, st.cycle);
  // Kept for whoever wants to look at it; the game goes on without it.
  std::string kept = KeepDamagedFile(p.disk, st.game.PersonalDirectory,
                                     st.game.GameName, st.game.GameName);
  if (kept_as) *kept_as = kept;
  return RestoreResult::kDamaged;
}

}  // namespace korvale
