/*
 * Produces a seeded sequence of deals. Next draws a target zone of East-West high-card points,
 * reshuffles until a deal lands in it, stamps the board's rotation dealer and vulnerability, and
 * keeps the deal only if the North-South scripted-call checks accept it. GenerateDeals asks Next
 * for a call on a board whenever the running share of deals with a call lags the requested
 * percentage.
 */
#include "library_builder/deal_generator.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "library_builder/scripted_call.h"

namespace korvale::libtool {
namespace {

constexpr int kCallTries = 20000;

int EastWestHcp(const FullDeal& deal) {
  return Hcp(deal, kEast) + Hcp(deal, kWest);
}

bool InZone(const FullDeal& deal, int zone) {
  const int hcp = EastWestHcp(deal);
  switch (zone) {
    case 0: return hcp >= 28;
    case 1: return hcp >= 25 && hcp <= 27;
    case 2: return hcp >= 21 && hcp <= 24;
    default: return hcp >= 15 && hcp <= 20;
  }
}

int DrawZone(Rng& rng) {
  // With x in 0-99: 0-13 gives zone 0, 14-39 zone 1, 40-97 zone 2, and 98-99 zone 3.
  const std::uint32_t x = rng.Below(100);
  if (x < 14) return 0;
  if (x < 40) return 1;
  if (x < 98) return 2;
  return 3;
}

}  // namespace

FullDeal DealGenerator::Shuffled() {
  int cards[52];
  std::iota(cards, cards + 52, 0);
  Shuffle(cards, rng_);
  FullDeal deal;
  for (int i = 0; i < 52; ++i) {
    // Positions 0-12 of the shuffled order go to seat 0, and so on for each seat. A card value c
    // is suit c / 13 and sets rank bit c % 13 + 2.
    const int seat = i / 13;
    const int suit = cards[i] / 13;
    const int rank = cards[i] % 13 + 2;
    deal.hands[seat][suit] |= static_cast<std::uint16_t>(1u << rank);
  }
  return deal;
}

FullDeal DealGenerator::Next(int board, bool with_call) {
  const int zone = DrawZone(rng_);
  for (int tries = 0;;) {
    FullDeal deal = Shuffled();
    if (!InZone(deal, zone)) continue;
    // Only in-zone deals count toward kCallTries. Once that many have been tried, Next stops
    // requiring a call.
    ++tries;
    deal.dealer = RotationDealer(board);
    deal.vulnerability = RotationVulnerability(board);
    const std::string call = ChooseScriptedCall(deal);
    const bool want_call = with_call && tries <= kCallTries;
    if (want_call ? call != "    " && NorthSouthAgree(deal, call)
                  : NorthSouthAgree(deal, "    ")) {
      return deal;
    }
  }
}

std::vector<FullDeal> GenerateDeals(int count, std::uint64_t seed,
                                    int scripted_percent) {
  DealGenerator generator(seed);
  std::vector<FullDeal> deals;
  deals.reserve(count);
  int with_call = 0;
  for (int board = 1; board <= count; ++board) {
    // With 25 percent, board 1 wants a call because 0 < 25. After one call, board 2 does not,
    // because 100 < 50 fails.
    const bool want = with_call * 100 < scripted_percent * board;
    deals.push_back(generator.Next(board, want));
    with_call += ChooseScriptedCall(deals.back()) != "    ";
  }
  return deals;
}

}  // namespace korvale::libtool
