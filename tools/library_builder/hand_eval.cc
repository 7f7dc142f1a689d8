#include "library_builder/hand_eval.h"

#include <algorithm>

namespace korvale::libtool {

HandEval Evaluate(const FullDeal& deal, int seat) {
  HandEval hand;
  hand.hcp = Hcp(deal, seat);
  for (int suit = 0; suit < 4; ++suit) {  // spades first: the higher wins ties
    const int n = Length(deal, seat, suit);
    hand.lengths[suit] = n;
    if (n > hand.length) {
      hand.length = n;
      hand.longest = suit;
    }
    hand.shortest = std::min(hand.shortest, n);
    hand.doubletons += n == 2;
  }
  for (int suit = 0; suit < 4; ++suit) {
    if (suit != hand.longest) hand.second = std::max(hand.second, hand.lengths[suit]);
  }
  return hand;
}

bool Balanced(const HandEval& hand) {
  return hand.shortest >= 2 && hand.doubletons <= 1;
}

bool RuleOf20(const HandEval& hand) {
  return hand.hcp + hand.length + hand.second >= 20;
}

bool OpeningStrength(const HandEval& hand) {
  return hand.hcp >= 12 || RuleOf20(hand);
}

bool PreemptShape(const HandEval& hand) {
  if (hand.hcp < 5 || hand.hcp > 10) return false;
  return hand.length >= 7 || (hand.length == 6 && hand.longest != 3);
}

bool WouldOpen(const HandEval& hand) {
  return OpeningStrength(hand) || PreemptShape(hand);
}

int OpeningSuit(const HandEval& hand) {
  if (hand.length >= 5) return hand.longest;
  const int diamonds = hand.lengths[2], clubs = hand.lengths[3];
  if (diamonds != clubs) return diamonds > clubs ? 2 : 3;
  return diamonds >= 4 ? 2 : 3;
}

int TopHonours(const FullDeal& deal, int seat, int suit) {
  int count = 0;
  for (int rank = 10; rank <= 14; ++rank) {
    if (deal.hands[seat][suit] & (1u << rank)) ++count;
  }
  return count;
}

}  // namespace korvale::libtool
