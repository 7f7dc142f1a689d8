/*
 * Works out the contract the reference bidder reaches on one deal. It starts from East-West's
 * points and suit lengths, then lets a scripted North-South bid stand over that contract when the
 * bid ranks higher. ReferenceContract first decides whether East-West bid at all, then picks
 * strain, level and declarer, and only then compares the result with the scripted call. The
 * helpers count fits and shortness and rank contracts in bidding order.
 */
#include "library_builder/reference_bidder.h"

#include <algorithm>

#include "library_builder/contract_awards.h"

namespace korvale::libtool {
namespace {

// True when the seat holds a singleton or void in any suit; such a pair skips no trump for a minor
// fit when one exists.
bool HasShortness(const FullDeal& deal, int seat) {
  for (int suit = 0; suit < 4; ++suit) {
    if (Length(deal, seat, suit) <= 1) return true;
  }
  return false;
}

// The pair's combined length in one suit; 8 or more counts as a fit.
int Fit(const FullDeal& deal, int suit) {
  return Length(deal, kWest, suit) + Length(deal, kEast, suit);
}

// Which of West and East calls first after the dealer.
int FirstToCall(char dealer) {
  return dealer == 'W' || dealer == 'S' ? kWest : kEast;
}

// Ranks (level, strain) in bidding order; strain index 0 spades .. 4 NT.
int Rank(int level, int strain) {
  // kOrder gives each strain index its place in bidding order, so 1NT ranks 1*5+4 = 9 and 2C ranks
  // 2*5+0 = 10: every contract outranks all those at lower levels.
  static const int kOrder[] = {3, 2, 1, 0, 4};  // C < D < H < S < NT
  return level * 5 + kOrder[strain];
}

}  // namespace

std::string ReferenceContract(const FullDeal& deal, std::string_view scripted) {
  const int west = Hcp(deal, kWest), east = Hcp(deal, kEast);
  const int points = west + east;
  // When false, level stays 0 and East-West end in PASS unless the scripted bid takes over.
  const bool east_west_bid = points >= 20 || west >= 12 || east >= 12;

  int level = 0, strain = kNoTrump, declarer = kWest;
  if (east_west_bid) {
    const int s = Fit(deal, 0), h = Fit(deal, 1);
    const int d = Fit(deal, 2), c = Fit(deal, 3);
    const bool shortness = HasShortness(deal, kWest) || HasShortness(deal, kEast);
    if (std::max(s, h) >= 8) {
      strain = s >= h ? 0 : 1;
    } else if (!shortness) {
      strain = kNoTrump;
    } else if (std::max(d, c) >= 8) {
      strain = d >= c ? 2 : 3;
    }
    int total = points;
    // A suit strain is chosen only with an 8+ fit, so this never lowers the total: a 9-card spade
    // fit with 24 points gives 26, enough for 4S.
    if (strain != kNoTrump) total += 2 * (Fit(deal, strain) - 8);
    const bool minor = strain == 2 || strain == 3;
    if (total >= 37) {
      level = 7;
    } else if (total >= 33) {
      level = 6;
    } else if (strain == kNoTrump) {
      // For example, T = 24 in no trump gives 2NT and T = 22 gives 1NT.
      level = total >= 25 ? 3 : (total >= 23 ? 2 : 1);
    } else if (!minor && total >= 25) {
      level = 4;
    } else if (minor && total >= 28) {
      level = 5;
    } else {
      level = total >= 23 ? 3 : 2;
    }
    const int first = FirstToCall(deal.dealer);
    const int other = first == kWest ? kEast : kWest;
    const int a = strain == kNoTrump ? Hcp(deal, first)
                                     : Length(deal, first, strain);
    const int b = strain == kNoTrump ? Hcp(deal, other)
                                     : Length(deal, other, strain);
    // Equal lengths or points go to the first caller: with 4-4 trumps that hand declares.
    declarer = b > a ? other : first;
  }

  // Four blanks mean no scripted call; a double (X as the third character) never replaces
  // East-West's contract here.
  const bool has_call = scripted.size() == 4 && scripted != "    ";
  if (has_call && scripted[2] != 'X') {
    const int seat = SeatOf(scripted[0]);
    const int ns_strain = StrainOf(scripted[2]);
    // A non-digit level is a cheapest-level bid. It counts as 2 when East-West bid and 1
    // otherwise; a raise then adds one, so a raised cheapest bid over East-West is taken at 3.
    int ns_level = scripted[1] >= '1' && scripted[1] <= '7'
                       ? scripted[1] - '0'
                       : (east_west_bid ? 2 : 1);
    if (scripted[3] == 'R') ++ns_level;
    // The bid stands only with a non-negative seat and strain, a level of at most 7, and when
    // East-West have no contract or a lower-ranked one; otherwise East-West's contract is
    // returned.
    if (seat >= 0 && ns_strain >= 0 && ns_level <= 7 &&
        (level == 0 || Rank(level, strain) < Rank(ns_level, ns_strain))) {
      // The result is level digit, strain letter, X or blank, and bidder's seat letter, e.g.
      // "2HXN" when the pair hold 23+ points.
      return {static_cast<char>('0' + ns_level), StrainLetter(ns_strain),
              points >= 23 ? 'X' : ' ', SeatLetter(seat)};
    }
  }
  if (level == 0) return "PASS";
  return {static_cast<char>('0' + level), StrainLetter(strain), ' ',
          SeatLetter(declarer)};
}

}  // namespace korvale::libtool
