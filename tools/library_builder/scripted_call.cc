#include "library_builder/scripted_call.h"

#include "library_builder/hand_eval.h"

namespace korvale::libtool {
namespace {

std::string Call(int seat, char level, int suit, char kind) {
  return {SeatLetter(seat), level, StrainLetter(suit), kind};
}

std::string BidFor(const FullDeal& deal, int seat, bool dealer) {
  const HandEval me = Evaluate(deal, seat);
  const int suit = me.longest;
  if (PreemptShape(me)) {
    return Call(seat, me.length >= 7 ? '3' : '2', suit, 'W');
  }
  if (!dealer && me.length >= 6 && me.hcp >= 11 && me.hcp <= 15) {
    return Call(seat, '2', suit, 'I');
  }
  if (Balanced(me) && me.hcp >= 15 && me.hcp <= 17) {
    return Call(seat, '1', kNoTrump, ' ');
  }
  if (!OpeningStrength(me)) return "    ";
  const HandEval partner = Evaluate(deal, Partner(seat));
  if (me.length >= 5 && me.hcp <= 16 && partner.lengths[suit] >= 4 &&
      partner.hcp >= 6 && partner.hcp <= 10) {
    return Call(seat, 'U', suit, 'R');
  }
  if (me.length >= 5 &&
      (dealer || (TopHonours(deal, seat, suit) >= 2 && me.hcp <= 16))) {
    return Call(seat, 'U', suit, 'N');
  }
  if (dealer && me.length < 5) return Call(seat, 'U', OpeningSuit(me), ' ');
  return "    ";
}

std::string DoubleFor(const FullDeal& deal) {
  const int doubler = ScriptedDoubleSeat(deal.dealer);
  const int before = (doubler + 3) & 3;  // the East-West player on his right
  const HandEval opener = Evaluate(deal, before);
  if (!OpeningStrength(opener)) return "    ";
  const int their_suit = OpeningSuit(opener);
  const HandEval me = Evaluate(deal, doubler);
  if (me.hcp < 12 || me.lengths[their_suit] > 2) return "    ";
  for (int suit = 0; suit < 4; ++suit) {
    if (suit != their_suit && me.lengths[suit] < 3) return "    ";
  }
  return {SeatLetter(doubler), '1', 'X', ' '};
}

// The caller's partner passes throughout: too weak to act, no fit to raise.
bool PartnerQuiet(const FullDeal& deal, std::string_view call) {
  const HandEval partner = Evaluate(deal, Partner(SeatOf(call[0])));
  if (call[2] == 'X') return partner.hcp <= 7 && !PreemptShape(partner);
  if (call[3] == 'R') return true;  // the raise rule fixed the partner
  const int strain = call[2] == 'N' ? kNoTrump : std::string_view("SHDC").find(call[2]);
  if (strain != kNoTrump && partner.lengths[strain] >= 4) return false;
  return partner.hcp <= 7 && !PreemptShape(partner);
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
  const std::string bid = BidFor(deal, seat, SeatLetter(seat) == deal.dealer);
  if (bid != "    ") return bid;
  return DoubleFor(deal);
}

bool NorthSouthAgree(const FullDeal& deal, std::string_view call) {
  if (call == "    ") {
    return !WouldOpen(Evaluate(deal, kNorth)) && !WouldOpen(Evaluate(deal, kSouth));
  }
  return call.size() == 4 && ChooseScriptedCall(deal) == call && PartnerQuiet(deal, call);
}

}  // namespace korvale::libtool
