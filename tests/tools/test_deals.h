#pragma once
// Hand-made deals and trick tables for the builder's tests.

#include <array>
#include <string>

#include "library_builder/contract_awards.h"
#include "library_builder/full_deal.h"
#include "library_builder/pbn_reader.h"

namespace korvale::libtool {

// A trick table from East-West's tricks per strain (spades, hearts,
// diamonds, clubs, no trump) for West and East; North-South take the rest.
inline DdTable Tricks(std::array<int, 5> west, std::array<int, 5> east) {
  DdTable table;
  for (int s = 0; s < 5; ++s) {
    table.tricks[s][kWest] = west[s];
    table.tricks[s][kEast] = east[s];
    table.tricks[s][kNorth] = 13 - west[s];
    table.tricks[s][kSouth] = 13 - east[s];
  }
  return table;
}

inline FullDeal DealFromPbn(const std::string& text, char dealer = 'N',
                            char vulnerability = 'N') {
  FullDeal deal;
  ParsePbnDeal(text, deal);
  deal.dealer = dealer;
  deal.vulnerability = vulnerability;
  return deal;
}

// A deal of four hands: West 873.Q7.AQ32.AKJ8, East AK6.AK94.K76.Q65.
inline const char* kSampleDeal =
    "N:QT42.J65.T98.T94 AK6.AK94.K76.Q65 J95.T832.J54.732 873.Q7.AQ32.AKJ8";

// West AQJ74.K83.K92.Q5, East K965.AQ2.Q84.J63: nine spades, six hearts,
// six diamonds, five clubs; North and South would not open.
inline const char* kSpadeFit =
    "N:T3.J964.J75.AT84 K965.AQ2.Q84.J63 82.T75.AT63.K972 AQJ74.K83.K92.Q5";

// The first deal generated with seed 1.
inline const char* kSeed1Deal1 =
    "N:AQ853.63.AK4.854 T62.AJ84.T97.AK6 974.T972.Q62.QT3 KJ.KQ5.J853.J972";

}  // namespace korvale::libtool
