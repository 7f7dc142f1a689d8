/*
 * Builds a deal's layouts by shuffling North-South's cards with a generator seeded from a hash of
 * the deal. Each shuffle that NorthSouthAgree accepts for the call is kept as a layout. A search
 * that runs out of tries adds the deal itself again and counts a repeat.
 */
#include "library_builder/layouts.h"

#include "library_builder/rng.h"
#include "library_builder/scripted_call.h"

namespace korvale::libtool {
namespace {

// Agreeing hands are rare only for a tight call over a strong East-West
// pair; far fewer tries than this find one.
constexpr int kMaxTries = 200000;

// FNV-1a over the low and high byte of every suit mask, then the dealer and vulnerability letters,
// so equal deals give equal seeds.
std::uint64_t DealSeed(const FullDeal& deal) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (const HandCards& hand : deal.hands) {
    for (std::uint16_t mask : hand) {
      h = (h ^ (mask & 0xFF)) * 1099511628211ull;
      h = (h ^ (mask >> 8)) * 1099511628211ull;
    }
  }
  h = (h ^ static_cast<unsigned char>(deal.dealer)) * 1099511628211ull;
  return (h ^ static_cast<unsigned char>(deal.vulnerability)) * 1099511628211ull;
}

}  // namespace

Layouts NorthSouthLayouts(const FullDeal& deal, std::string_view call, int count) {
  Layouts result;
  result.deals.push_back(deal);
  // Each card is stored as suit * 16 + rank: the king (13) of suit 1 is 29, and 29 / 16 and 29 %
  // 16 give the suit and rank back.
  int cards[26];
  int n = 0;
  for (int seat : {kNorth, kSouth}) {
    for (int suit = 0; suit < 4; ++suit) {
      for (int rank = 2; rank <= 14; ++rank) {
        if (deal.hands[seat][suit] & (1u << rank)) cards[n++] = suit * 16 + rank;
      }
    }
  }
  // One generator serves every layout, so each search goes on from the previous shuffle and the
  // whole sequence can be repeated.
  Rng rng(DealSeed(deal));
  while (static_cast<int>(result.deals.size()) < count) {
    bool found = false;
    for (int tries = 0; tries < kMaxTries && !found; ++tries) {
      Shuffle(cards, rng);
      FullDeal layout = deal;
      layout.hands[kNorth] = {};
      layout.hands[kSouth] = {};
      for (int i = 0; i < 26; ++i) {
        const int seat = i < 13 ? kNorth : kSouth;
        layout.hands[seat][cards[i] / 16] |= static_cast<std::uint16_t>(1u << (cards[i] % 16));
      }
      if (NorthSouthAgree(layout, call)) {
        result.deals.push_back(layout);
        found = true;
      }
    }
    if (!found) {
      result.deals.push_back(deal);
      ++result.repeats;
    }
  }
  return result;
}

}  // namespace korvale::libtool
