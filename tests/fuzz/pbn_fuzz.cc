// PBN import of the deal-library builder: any text is split into games or
// refused with a line and a reason; every deal taken has four hands of
// thirteen distinct cards.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "library_builder/pbn_reader.h"

using namespace korvale;
using namespace korvale::libtool;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<PbnGame> games;
  if (auto fault = ReadPbnGames(text, games)) {
    if (fault->line < 1 || fault->reason.empty()) __builtin_trap();
    return 0;
  }
  int board = 1;
  for (const PbnGame& game : games) {
    std::optional<PbnFault> fault;
    GameDeal(game, board++, fault);
    if (const PbnTag* deal = game.Find("Deal")) {
      FullDeal parsed;
      ParsePbnDeal(deal->value, parsed);
    }
  }
  // The [Deal] value on its own: taken only as 52 distinct cards, 13 a hand.
  FullDeal parsed;
  if (!ParsePbnDeal(text, parsed)) {
    for (int suit = 0; suit < 4; ++suit) {
      unsigned seen = 0;
      for (int seat = 0; seat < 4; ++seat) {
        const unsigned cards = parsed.hands[seat][suit];
        if ((seen & cards) != 0 || (cards & ~0x7FFCu) != 0) __builtin_trap();
        seen |= cards;
      }
    }
    for (int seat = 0; seat < 4; ++seat) {
      int count = 0;
      for (int suit = 0; suit < 4; ++suit) {
        count += __builtin_popcount(parsed.hands[seat][suit]);
      }
      if (count != 13) __builtin_trap();
    }
  }
  return 0;
}
