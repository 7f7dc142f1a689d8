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

}  // namespace korvale::testing
