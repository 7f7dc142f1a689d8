#include "table/contract.h"

namespace korvale {
namespace {

char At(std::string_view text, std::size_t i) {
  return i < text.size() ? text[i] : ' ';
}

bool StartsWith(std::string_view text, std::string_view head) {
  return text.substr(0, head.size()) == head;
}

// The cell text, or "" for a number outside the auction: the look-backs
// near the start of an auction then see empty cells.
std::string_view CellAt(const AuctionCellArray& cells, int cell) {
  if (cell < 1 || cell > kLastCell) return {};
  return cells[static_cast<std::size_t>(cell)];
}

// The contract of the bid in `bid_cell`, with its doubling mark, completed
// with the declarer: the first bid of its side in its strain.
std::string ContractOf(const AuctionCellArray& cells, int bid_cell,
                       char doubled) {
  std::string_view bid = CellAt(cells, bid_cell);
  const char strain = StrainLetter(bid);
  const char side = CallSeat(bid);
  std::string contract{At(bid, 0), strain, doubled};
  for (int c = 1; c <= kLastCell; ++c) {
    std::string_view call = CellAt(cells, c);
    if (IsBid(call) && SameSide(CallSeat(call), side) &&
        StrainLetter(call) == strain) {
      contract += CallSeat(call);
      return contract;
    }
  }
  contract += side;  // not reached: the bid itself qualifies
  return contract;
}

// The contract of the last bid at or before `cell`: doubled only when a
// double follows that bid. A redouble with no double before it is not a
// doubling (legal entry never makes one, but a damaged position might).
std::string LastBidContract(const AuctionCellArray& cells, int cell) {
  bool doubled = false;
  for (int c = cell; c >= 1; --c) {
    std::string_view call = CellAt(cells, c);
    if (IsDouble(call)) doubled = true;
    if (IsBid(call)) return ContractOf(cells, c, doubled ? 'X' : ' ');
  }
  return "PASS";
}

}  // namespace

char SeatLetter(int seat) {
  return seat >= 1 && seat <= 4 ? "WNES"[seat - 1] : ' ';
}

int SeatNumber(char letter) {
  switch (letter) {
    case 'W': return kWest;
    case 'N': return kNorth;
    case 'E': return kEast;
    case 'S': return kSouth;
    default: return 0;
  }
}

int SeatFromName(std::string_view name) {
  if (name == "West") return kWest;
  if (name == "North") return kNorth;
  if (name == "East") return kEast;
  if (name == "South") return kSouth;
  return 0;
}

bool IsNorthSouth(char letter) { return letter == 'N' || letter == 'S'; }

bool IsPass(std::string_view call) { return StartsWith(call, "Pass"); }

bool IsBid(std::string_view call) {
  return !call.empty() && call[0] >= '0' && call[0] <= '9';
}

bool IsDouble(std::string_view call) { return StartsWith(call, "D'ble"); }

bool IsRedouble(std::string_view call) { return StartsWith(call, "ReDbl"); }

char StrainLetter(std::string_view call) { return At(call, 2); }

char CallSeat(std::string_view call) {
  return call.empty() ? ' ' : call.back();
}

char SeatOfCell(int cell) { return cell >= 1 ? SeatLetter((cell - 1) % 4 + 1) : ' '; }

bool Opponents(char seat_a, char seat_b) {
  const int a = SeatNumber(seat_a), b = SeatNumber(seat_b);
  return a != 0 && b != 0 && a % 2 != b % 2;
}

bool SameSide(char seat_a, char seat_b) {
  const int a = SeatNumber(seat_a), b = SeatNumber(seat_b);
  return a != 0 && b != 0 && a % 2 == b % 2;
}

int PreviousBidCell(const AuctionCellArray& cells, int cell) {
  for (int c = cell - 1; c >= 1 && c >= cell - 9; --c) {
    if (IsBid(CellAt(cells, c))) return c;
  }
  return 0;
}

bool BidIsSufficient(const AuctionCellArray& cells, int cell) {
  const int earlier = PreviousBidCell(cells, cell);
  if (earlier == 0) return true;
  std::string_view bid = CellAt(cells, cell);
  std::string_view old = CellAt(cells, earlier);
  const char level = At(bid, 0), old_level = At(old, 0);
  if (level != old_level) return level > old_level;
  const char strain = StrainLetter(bid), old_strain = StrainLetter(old);
  if (strain == 'N' && old_strain != 'N') return true;
  if (old_strain == 'N') return false;
  return strain > old_strain;
}

char DefaultLevel(const AuctionCellArray& cells, int cell) {
  const int earlier = PreviousBidCell(cells, cell);
  return earlier == 0 ? '1' : cells[static_cast<std::size_t>(earlier)][0];
}

int LastCallCell(const AuctionCellArray& cells, int cell) {
  for (int c = cell - 1; c >= 1; --c) {
    std::string_view call = CellAt(cells, c);
    if (call.empty()) return 0;
    if (!IsPass(call)) return c;
  }
  return 0;
}

bool DoubleAllowed(const AuctionCellArray& cells, int cell) {
  const int last = LastCallCell(cells, cell);
  if (last == 0) return false;
  std::string_view call = CellAt(cells, last);
  return IsBid(call) && Opponents(CallSeat(call), SeatOfCell(cell));
}

bool RedoubleAllowed(const AuctionCellArray& cells, int cell) {
  const int last = LastCallCell(cells, cell);
  if (last == 0) return false;
  std::string_view call = CellAt(cells, last);
  if (!IsDouble(call) || !Opponents(CallSeat(call), SeatOfCell(cell))) {
    return false;
  }
  // The double must stand on our side's bid: the call before it that is not
  // a pass.
  const int doubled = LastCallCell(cells, last);
  return doubled != 0 && IsBid(CellAt(cells, doubled)) &&
         SameSide(CallSeat(CellAt(cells, doubled)), SeatOfCell(cell));
}

bool ClosesAuction(const AuctionCellArray& cells, int cell) {
  if (cell < 4) return false;
  if (cell == 4 && CellAt(cells, 1).empty()) return false;
  return IsPass(CellAt(cells, cell)) && IsPass(CellAt(cells, cell - 1)) &&
         IsPass(CellAt(cells, cell - 2)) && !CellAt(cells, cell - 3).empty();
}

std::string DetermineContract(const AuctionCellArray& cells, int cell) {
  std::string_view last = CellAt(cells, cell - 3);
  if (!IsBid(last) && !IsDouble(last) && !IsRedouble(last)) return "PASS";
  return LastBidContract(cells, cell - 3);
}

std::string OverflowContract(const AuctionCellArray& cells) {
  return LastBidContract(cells, kLastCell);
}

}  // namespace korvale
