#pragma once
// Layouts of a deal: East-West's hands kept, North-South's 26 cards dealt
// again so that the North-South hands still tell the deal's story (the same
// scripted call with a partner who passes, or two hands neither of which
// would open). The first layout is the deal itself.

#include <cstdint>
#include <string_view>
#include <vector>

#include "library_builder/full_deal.h"

namespace korvale::libtool {

struct Layouts {
  std::vector<FullDeal> deals;
  // Layouts for which no agreeing North-South hands were found in the
  // allowed number of tries and the deal's own hands were used again.
  int repeats = 0;
};

// `count` layouts (at least 1). The shuffle is seeded from the deal's cards,
// so a deal gets the same layouts wherever it stands in a library.
Layouts NorthSouthLayouts(const FullDeal& deal, std::string_view scripted_call,
                          int count);

}  // namespace korvale::libtool
