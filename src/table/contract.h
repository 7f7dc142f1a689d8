#pragma once
// The rules of call texts in an auction, and the final contract.
//
// An auction is the 37 cells of a slot: cell = 4 x row + seat, rows 0 to 8,
// seats 1 West, 2 North, 3 East, 4 South; cell 0 is never used. A made call
// is its display text followed by the caller's seat letter: "PassW", "D'bleN",
// "ReDblE", "1 HW", "3 NTE", and a scripted bid with a note "2 H*N". A cell
// is a pass when its first four characters are "Pass", a bid when its first
// character is a digit; the strain letter of a bid is its character 3 ("N"
// for no trump) and the seat of a call is its last character.
//
// Pure functions over the cells. Damaged texts (short cells, strange
// characters, as a partner's link may deliver) are read as if padded with
// blanks and never crash.

#include <array>
#include <string>
#include <string_view>

#include "frame/program_state.h"

namespace korvale {

using AuctionCellArray = std::array<std::string, kAuctionCells>;

inline constexpr int kLastCell = kAuctionCells - 1;  // 36
inline constexpr int kWest = 1, kNorth = 2, kEast = 3, kSouth = 4;

// "W", "N", "E", "S" for seats 1-4.
char SeatLetter(int seat);
// 1-4 for "W", "N", "E", "S"; 0 for anything else.
int SeatNumber(char letter);
// 1-4 for "West", "North", "East", "South"; 0 for anything else.
int SeatFromName(std::string_view name);
bool IsNorthSouth(char letter);

bool IsPass(std::string_view call);
bool IsBid(std::string_view call);
bool IsDouble(std::string_view call);    // starts "D'ble"
bool IsRedouble(std::string_view call);  // starts "ReDbl"
// Character 3 of a bid: "C", "D", "H", "S" or "N".
char StrainLetter(std::string_view call);
// The last character; a blank for an empty text.
char CallSeat(std::string_view call);
// The seat letter of the caller of `cell`; a blank below cell 1.
char SeatOfCell(int cell);
// Same side: West with East, North with South.
bool SameSide(char seat_a, char seat_b);
// Opposite sides; false when either letter is not a seat.
bool Opponents(char seat_a, char seat_b);

// The cell of the most recent bid before `cell`, looking back at most nine
// cells and never below cell 1; 0 when there is none.
int PreviousBidCell(const AuctionCellArray& cells, int cell);

// Whether the bid in `cell` beats the most recent earlier bid: a higher level,
// or at the same level no trump over a suit, or a suit of higher character
// code (C < D < H < S). With no earlier bid every bid is sufficient.
bool BidIsSufficient(const AuctionCellArray& cells, int cell);

// The level a function-key bid starts from: the level of the most recent
// earlier bid, or '1' when there is none.
char DefaultLevel(const AuctionCellArray& cells, int cell);

// The cell of the last call before `cell` that is not a pass, looking back
// to the start of the auction (the first empty cell); 0 when there is none.
int LastCallCell(const AuctionCellArray& cells, int cell);

// The laws of bridge for the caller of `cell`: a double only of an
// opponent's bid that is the last call other than a pass; a redouble only of
// an opponent's double of our side's bid that is the last call other than a
// pass (so never twice).
bool DoubleAllowed(const AuctionCellArray& cells, int cell);
bool RedoubleAllowed(const AuctionCellArray& cells, int cell);

// Whether the call in `cell` closes the auction: it and the two calls before
// it are passes and the cell three back holds a call. Cells below 4 never
// close it, nor cell 4 when cell 1 is empty (the dealer was not West).
bool ClosesAuction(const AuctionCellArray& cells, int cell);

// The final contract of an auction whose third closing pass is in `cell`:
// "PASS" when all four players passed; otherwise the last bid's level digit
// and strain letter, "X" when a double followed that bid (redoubled reads as
// doubled; a blank otherwise) and the declarer's seat letter: the first
// player of the contract side to name its strain in a bid ("4S W", "3NXE").
// An auction with no bid to play in (a double of nothing, or a damaged
// call where the last call should be) is passed out.
std::string DetermineContract(const AuctionCellArray& cells, int cell);

// The final contract of an auction that filled all 36 cells without
// closing: the last bid made, doubled when a double followed it,
// with the declarer found as above; "PASS" when no bid was made.
std::string OverflowContract(const AuctionCellArray& cells);

}  // namespace korvale
