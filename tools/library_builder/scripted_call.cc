#include "library_builder/scripted_call.h"

#include <algorithm>

namespace korvale::libtool {
namespace {

struct Shape {
  int hcp = 0;
  int longest = 0;      // suit index of the longest suit (higher of equals)
  int length = 0;       // its length
  int shortest = 13;
  int doubletons = 0;
};

Shape ShapeOf(const FullDeal& deal, int seat) {
  Shape shape;
  shape.hcp = Hcp(deal, seat);
  for (int suit = 0; suit < 4; ++suit) {  // spades first: the higher wins ties
    const int n = Length(deal, seat, suit);
    if (n > shape.length) {
      shape.length = n;
      shape.longest = suit;
    }
    shape.shortest = std::min(shape.shortest, n);
    shape.doubletons += n == 2;
  }
  return shape;
}

int TopHonours(const FullDeal& deal, int seat, int suit) {
  int count = 0;
  for (int rank = 10; rank <= 14; ++rank) {
    if (deal.hands[seat][suit] & (1u << rank)) ++count;
  }
  return count;
}

std::string Call(int seat, char level, int suit, char kind) {
  return {SeatLetter(seat), level, StrainLetter(suit), kind};
}

}  // namespace

int ScriptedBidSeat(char dealer) {
  return dealer == 'W' || dealer == 'N' ? kNorth : kSouth;
}

int ScriptedDoubleSeat(char dealer) {
  return dealer == 'W' || dealer == 'S' ? kNorth : kSouth;
}

std::string ChooseScriptedCall(const FullDeal& deal) {
  const int seat = ScriptedBidSeat(deal.dealer);
  const bool dealer = SeatLetter(seat) == deal.dealer;
  const Shape me = ShapeOf(deal, seat);
  const int suit = me.longest;
  const bool clubs = suit == 3;

  if (me.hcp >= 5 && me.hcp <= 10) {
    if (me.length >= 7) return Call(seat, '3', suit, 'W');
    if (me.length == 6 && !clubs) return Call(seat, '2', suit, 'W');
  }
  if (!dealer && me.length >= 6 && me.hcp >= 11 && me.hcp <= 15) {
    return Call(seat, '2', suit, 'I');
  }
  const int partner = Partner(seat);
  const int partner_hcp = Hcp(deal, partner);
  if (me.length >= 5 && me.hcp >= 8 && me.hcp <= 15 &&
      Length(deal, partner, suit) >= 4 && partner_hcp >= 6 &&
      partner_hcp <= 10) {
    return Call(seat, 'U', suit, 'R');
  }
  if (me.length >= 5 && me.hcp >= 9 && me.hcp <= 16 &&
      TopHonours(deal, seat, suit) >= 2) {
    return Call(seat, 'U', suit, 'N');
  }
  if (me.shortest >= 2 && me.doubletons <= 1 && me.hcp >= 15 &&
      me.hcp <= 17) {
    return Call(seat, '1', kNoTrump, ' ');
  }
  const int doubler = ScriptedDoubleSeat(deal.dealer);
  const Shape d = ShapeOf(deal, doubler);
  const int before = (doubler + 3) & 3;  // the player on the doubler's right
  if (d.hcp >= 13 && d.length <= 4 && d.shortest >= 1 &&
      Hcp(deal, before) >= 12) {
    return {SeatLetter(doubler), '1', 'X', ' '};
  }
  return "    ";
}

}  // namespace korvale::libtool
