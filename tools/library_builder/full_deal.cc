/*
 * Converts a four-hand deal, held as one rank mask per hand and suit, into the seat letters, point
 * counts, text forms and vulnerability codes that the rest of the builder, the PBN output and the
 * solver use. Seats are indexed North, East, South, West (0 to 3), and suits spades to clubs (0 to
 * 3). PbnDealText and ToDealRecord both build their holdings through HoldingText. The rotation
 * helpers take a board number counted from 1.
 */
#include "library_builder/full_deal.h"

#include <bit>

namespace korvale::libtool {

// The mask with 3 maps any integer onto a seat; for example, 5 gives 'E'.
char SeatLetter(int seat) { return "NESW"[seat & 3]; }

int SeatOf(char letter) {
  switch (letter) {
    case 'N': return kNorth;
    case 'E': return kEast;
    case 'S': return kSouth;
    case 'W': return kWest;
    default: return -1;
  }
}

char StrainLetter(int strain) { return "SHDCN"[strain]; }

// Seats are numbered clockwise, so adding two wraps to the seat opposite: East (1) gives West (3),
// and South (2) gives North (0).
int Partner(int seat) { return (seat + 2) & 3; }

bool IsEastWest(int seat) { return seat == kEast || seat == kWest; }

int Hcp(const FullDeal& deal, int seat) {
  int points = 0;
  for (std::uint16_t mask : deal.hands[seat]) {
    for (int rank = 11; rank <= 14; ++rank) {
      // Ranks 11 to 14 score 1 to 4 points. A suit of A-K-J scores 4 + 3 + 1 = 8.
      if (mask & (1u << rank)) points += rank - 10;
    }
  }
  return points;
}

int Length(const FullDeal& deal, int seat, int suit) {
  return std::popcount(static_cast<unsigned>(deal.hands[seat][suit]));
}

std::string HoldingText(std::uint16_t mask) {
  // The table is indexed by rank, so rank 10 prints 'T' and rank 14 prints 'A'. The loop stops at
  // rank 2, so bits 0 and 1 of a mask are never printed.
  static const char kRanks[] = "??23456789TJQKA";
  std::string text;
  for (int rank = 14; rank >= 2; --rank) {
    if (mask & (1u << rank)) text += kRanks[rank];
  }
  return text;
}

std::string PbnDealText(const FullDeal& deal) {
  std::string text = "N:";
  // The hands are written North, East, South, West after the "N:" prefix, each hand as
  // spades.hearts.diamonds.clubs, so a void leaves two dots next to each other.
  for (int seat = kNorth; seat <= kWest; ++seat) {
    if (seat != kNorth) text += ' ';
    for (int suit = 0; suit < 4; ++suit) {
      if (suit) text += '.';
      text += HoldingText(deal.hands[seat][suit]);
    }
  }
  return text;
}

DealRecord ToDealRecord(const FullDeal& deal, const std::string& scripted_call) {
  DealRecord record;
  record.vulnerability = deal.vulnerability;
  record.dealer = deal.dealer;
  record.scripted_call = scripted_call;
  for (int suit = 0; suit < 4; ++suit) {
    // Holdings 0 to 3 are West's suits and 4 to 7 are East's. North and South's cards are not part
    // of the record.
    record.holdings[suit] = HoldingText(deal.hands[kWest][suit]);
    record.holdings[4 + suit] = HoldingText(deal.hands[kEast][suit]);
  }
  return record;
}

// The dealer cycles every four boards: board 1 gives N, board 4 gives W and board 5 gives N again.
char RotationDealer(int board) { return "NESW"[(board - 1) % 4]; }

char RotationVulnerability(int board) {
  // Boards 1-16: None, N-S, E-W, Both, then the pattern shifts by one.
  static const char kPattern[] = "NSEBSEBNEBNSBNSE";
  return kPattern[(board - 1) % 16];
}

bool Vulnerable(char vulnerability, bool east_west) {
  // 'E' makes only East-West vulnerable and 'S' only North-South. Any other code except 'B' makes
  // neither side vulnerable.
  return vulnerability == 'B' || vulnerability == (east_west ? 'E' : 'S');
}

int SolverVulnerability(char vulnerability) {
  switch (vulnerability) {
    case 'B': return 1;
    case 'S': return 2;
    case 'E': return 3;
    default: return 0;
  }
}

std::string PbnVulnerability(char vulnerability) {
  switch (vulnerability) {
    case 'B': return "All";
    case 'S': return "NS";
    case 'E': return "EW";
    default: return "None";
  }
}

}  // namespace korvale::libtool
