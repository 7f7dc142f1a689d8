#pragma once
// Auctions for the table tests, written as the calls shown in the grid.

#include <vector>
#include <string>
#include <string_view>

#include "table/contract.h"

namespace korvale::testing {

// The cells of an auction dealt by `dealer` ('W', 'N', 'E', 'S') with the
// given calls in order ("1 H", "Pass", "D'ble", "2 H*"); each gets the seat
// letter of its caller.
inline AuctionCellArray Cells(char dealer,
                              const std::vector<std::string_view>& calls) {
  AuctionCellArray cells{};
  int cell = SeatNumber(dealer);
  for (std::string_view call : calls) {
    cells[static_cast<std::size_t>(cell)] =
        std::string(call) + SeatLetter((cell - 1) % 4 + 1);
    ++cell;
  }
  return cells;
}

// The cell after the last call of such an auction.
inline int NextCell(char dealer, const std::vector<std::string_view>& calls) {
  return SeatNumber(dealer) + static_cast<int>(calls.size());
}

// 36 calls without three passes: West and East bid one step up each time
// from 1 C, North and South pass.
inline AuctionCellArray FullAuction() {
  static const char* const kSteps[] = {"C", "D", "H", "S", "NT"};
  AuctionCellArray cells{};
  for (int cell = 1, step = 0; cell <= kLastCell; ++cell) {
    const char seat = SeatLetter((cell - 1) % 4 + 1);
    if (IsNorthSouth(seat)) {
      cells[static_cast<std::size_t>(cell)] = std::string("Pass") + seat;
    } else {
      cells[static_cast<std::size_t>(cell)] =
          std::to_string(1 + step / 5) + " " + kSteps[step % 5] + seat;
      ++step;
    }
  }
  return cells;
}

}  // namespace korvale::testing
