#pragma once
// A headless program at the bidding table: one slot open, the key-filter
// table filled, keys given by name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "auction_cells.h"
#include "frame/field_editors.h"
#include "platform/keyboard.h"
#include "support/harness.h"

namespace korvale::testing {

class TableTest : public ::testing::Test {
 protected:
  TableTest() {
    FillKeyFilterTable(h.p());
    h.st().cycle.ResizeSlots(3);
    h.st().cycle.CurrentSlot = 1;
  }

  Slot& slot() { return h.st().cycle.Slots[1]; }
  std::string& cell(int n) {
    return slot().AuctionCells[static_cast<std::size_t>(n)];
  }
  void SetAuction(char dealer, const std::vector<std::string_view>& calls) {
    slot().AuctionCells = Cells(dealer, calls);
  }

  // Keys by name: "F1".."F10", "ESC", "ALT+S", "K114" (scan code 114),
  // "ENTER"; anything else is typed character by character.
  void Press(const std::vector<std::string>& keys) {
    for (const std::string& k : keys) {
      if (k.size() >= 2 && k[0] == 'F' && std::isdigit(k[1])) {
        h.keyboard.TypeExtended(
            static_cast<uint8_t>(scan::kF1 + std::stoi(k.substr(1)) - 1));
      } else if (k == "ESC") {
        h.keyboard.Type(std::string(1, '\x1b'));
      } else if (k == "ALT+S") {
        h.keyboard.TypeExtended(scan::kAltS);
      } else if (k == "K114") {
        h.keyboard.TypeExtended(114);
      } else if (k == "ENTER") {
        h.keyboard.Type("\r");
      } else {
        h.keyboard.TypeText(k);
      }
    }
  }

  Harness h;
};

}  // namespace korvale::testing
