#pragma once
// A full deal of four hands with its dealer and vulnerability, in the form
// the double-dummy solver takes: one 16-bit rank mask per hand and suit.

#include <array>
#include <cstdint>
#include <string>

#include "library/deal_record.h"

namespace korvale::libtool {

// Hands in the solver's order; suits spades, hearts, diamonds, clubs (0-3);
// strain 4 is no trump.
enum Seat { kNorth = 0, kEast = 1, kSouth = 2, kWest = 3 };
inline constexpr int kNoTrump = 4;

// Rank masks: bit r is rank r, 2 (deuce) to 14 (ace).
using HandCards = std::array<std::uint16_t, 4>;

struct FullDeal {
  std::array<HandCards, 4> hands{};
  char dealer = 'N';         // "N", "E", "S", "W"
  char vulnerability = 'N';  // DEALREC code: "N" none, "S" N-S, "E" E-W, "B" both

  bool operator==(const FullDeal&) const = default;
};

char SeatLetter(int seat);
int SeatOf(char letter);  // -1 for anything but N, E, S, W
char StrainLetter(int strain);  // "S", "H", "D", "C", "N"
int Partner(int seat);
bool IsEastWest(int seat);

int Hcp(const FullDeal& deal, int seat);
int Length(const FullDeal& deal, int seat, int suit);

// Ranks highest first with the ten as "T" ("AKT2"); "" for a void.
std::string HoldingText(std::uint16_t mask);

// PBN deal text from North: "N:AK.QJ.T9.8765 ...".
std::string PbnDealText(const FullDeal& deal);

// The DEALREC form of the deal: its East-West cards and codes.
DealRecord ToDealRecord(const FullDeal& deal, const std::string& scripted_call);

// The sixteen-board rotation of dealer and vulnerability (board from 1).
char RotationDealer(int board);
char RotationVulnerability(int board);

bool Vulnerable(char vulnerability, bool east_west);
int SolverVulnerability(char vulnerability);  // 0 none, 1 both, 2 N-S, 3 E-W
std::string PbnVulnerability(char vulnerability);  // "None", "NS", "EW", "All"

}  // namespace korvale::libtool
