#include "library_builder/scripted_call.h"

#include <bit>

#include "library_builder/hand_eval.h"

namespace korvale::libtool {
namespace {

constexpr int kNoSuit = -1;

std::string Call(int seat, char level, int suit, char kind) {
  return {SeatLetter(seat), level, StrainLetter(suit), kind};
}

bool NorthSouthVulnerable(const FullDeal& deal) {
  return Vulnerable(deal.vulnerability, false);
}

// The suit the East-West player on the caller's right opens, when he has
// called before the caller and opens a suit: a one-level suit or a weak two
// or pre-empt (a 1NT opening names none).
int TheirSuit(const FullDeal& deal, int caller) {
  const int before = (caller + 3) & 3;
  if (SeatLetter(caller) == deal.dealer) return kNoSuit;
  const HandEval them = Evaluate(deal, before);
  if (OpeningStrength(them)) {
    if (Balanced(them) && them.hcp >= 15 && them.hcp <= 17) return kNoSuit;
    return OpeningSuit(them);
  }
  if (SoundPreempt(them, Vulnerable(deal.vulnerability, true))) return them.longest;
  return kNoSuit;
}

std::string BidFor(const FullDeal& deal, int seat, bool dealer) {
  const HandEval me = Evaluate(deal, seat);
  const bool vulnerable = NorthSouthVulnerable(deal);
  const int suit = me.longest;
  const int theirs = TheirSuit(deal, seat);
  // A sound player never bids the suit his right-hand opponent opened as
  // his own: he passes or doubles.
  const bool free_suit = suit != theirs;
  if (SoundPreempt(me, vulnerable)) {
    return free_suit ? Call(seat, me.length >= 7 ? '3' : '2', suit, 'W') : "    ";
  }
  if (!dealer && me.length >= 6 && me.hcp >= 11 && me.hcp <= 15 &&
      GoodSuit(me, suit, vulnerable)) {
    return free_suit ? Call(seat, '2', suit, 'I') : "    ";
  }
  if (Balanced(me) && me.hcp >= 15 && me.hcp <= 17 &&
      (theirs == kNoSuit || Stopper(me, theirs))) {
    return Call(seat, '1', kNoTrump, ' ');
  }
  if (!OpeningStrength(me) || !free_suit) return "    ";
  const HandEval partner = Evaluate(deal, Partner(seat));
  if (me.length >= 5 && me.hcp <= 16 && partner.lengths[suit] >= 4 &&
      partner.hcp >= 6 && partner.hcp <= 10) {
    return Call(seat, 'U', suit, 'R');
  }
  if (me.length >= 5 && (dealer || (TopHonours(deal, seat, suit) >= 2 && me.hcp <= 16))) {
    return Call(seat, 'U', suit, 'N');
  }
  if (dealer && me.length < 5) return Call(seat, 'U', OpeningSuit(me), ' ');
  return "    ";
}

// The doubler's partner has nothing to say: too weak to bid, no long suit.
bool NothingToSay(const HandEval& hand, int their_suit) {
  if (hand.hcp > 7) return false;
  for (int suit = 0; suit < 4; ++suit) {
    if (suit != their_suit && hand.lengths[suit] >= 5) return false;
  }
  return true;
}

// Five or more of the opener's suit with three of its top five honours:
// trumps good enough to pass partner's take-out double for penalties.
bool PenaltyPass(const HandEval& hand, int their_suit) {
  return hand.lengths[their_suit] >= 5 &&
         std::popcount(static_cast<unsigned>(hand.honours[their_suit])) >= 3;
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
  // With a good five-card major a sound player overcalls instead.
  for (int major : {0, 1}) {
    if (major != their_suit && me.lengths[major] >= 5 && TopHonours(deal, doubler, major) >= 2) {
      return "    ";
    }
  }
  // North-South make one call, so the doubler's partner must pass the double
  // whatever the opener's partner does next: he passes it for penalties, or
  // the opener's partner has the values to bid over it and the doubler's
  // partner has nothing to say.
  const HandEval partner = Evaluate(deal, Partner(doubler));
  const HandEval responder = Evaluate(deal, Partner(before));
  if (!PenaltyPass(partner, their_suit) &&
      !(responder.hcp >= 6 && NothingToSay(partner, their_suit))) {
    return "    ";
  }
  return {SeatLetter(doubler), '1', 'X', ' '};
}

// The caller's partner passes throughout: too weak to act, no fit to raise.
bool PartnerQuiet(const FullDeal& deal, std::string_view call) {
  const HandEval partner = Evaluate(deal, Partner(SeatOf(call[0])));
  const bool vulnerable = NorthSouthVulnerable(deal);
  if (call[2] == 'X') return true;  // the double's rule fixed the partner
  if (call[3] == 'R') return true;  // the raise rule fixed the partner
  const int strain = call[2] == 'N' ? kNoTrump : std::string_view("SHDC").find(call[2]);
  if (strain != kNoTrump && partner.lengths[strain] >= 4) return false;
  return partner.hcp <= 7 && !SoundPreempt(partner, vulnerable);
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
    const bool vulnerable = NorthSouthVulnerable(deal);
    return !WouldOpen(Evaluate(deal, kNorth), vulnerable) &&
           !WouldOpen(Evaluate(deal, kSouth), vulnerable);
  }
  return call.size() == 4 && ChooseScriptedCall(deal) == call && PartnerQuiet(deal, call);
}

}  // namespace korvale::libtool
