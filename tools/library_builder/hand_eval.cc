/*
 * Reduces one seat's cards to the figures a bidder judges by (points, suit lengths, shape and the
 * top honours per suit), then answers yes/no questions about opening, pre-empting and stoppers.
 * Evaluate builds a HandEval in a single pass over the suits plus a second pass for the
 * second-longest suit. Every other test except TopHonours reads only that HandEval, so Evaluate
 * must be called first.
 */
#include "library_builder/hand_eval.h"

#include <algorithm>
#include <bit>

namespace korvale::libtool {

HandEval Evaluate(const FullDeal& deal, int seat) {
  HandEval hand;
  hand.hcp = Hcp(deal, seat);
  for (int suit = 0; suit < 4; ++suit) {  // spades first: the higher wins ties
    const int n = Length(deal, seat, suit);
    hand.lengths[suit] = n;
    // The strict comparison keeps the first suit found at a given length, so with 5-5 in hearts
    // and clubs the longest suit is hearts.
    if (n > hand.length) {
      hand.length = n;
      hand.longest = suit;
    }
    hand.shortest = std::min(hand.shortest, n);
    hand.doubletons += n == 2;
    // Shifting by 10 puts the ten at bit 0 and the ace at bit 4. A-Q-T becomes 0x10 | 0x04 | 0x01
    // = 0x15.
    hand.honours[suit] = (deal.hands[seat][suit] >> 10) & 0x1F;
  }
  for (int suit = 0; suit < 4; ++suit) {
    // Only the longest suit's index is skipped, so with 5-5 the second-longest length is also 5.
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

bool GoodSuit(const HandEval& hand, int suit, bool vulnerable) {
  const int h = hand.honours[suit];
  // 0x1C is the ace, king and queen. For example, K-J-T (0x0B) has one of those three, but it
  // still passes the three-of-five test because the king is in 0x18.
  if (std::popcount(static_cast<unsigned>(h & 0x1C)) >= 2) return true;
  return std::popcount(static_cast<unsigned>(h)) >= 3 && (!vulnerable || (h & 0x18));
}

bool SoundPreempt(const HandEval& hand, bool vulnerable) {
  if (hand.hcp < (vulnerable ? 7 : 5) || hand.hcp > 10) return false;
  if (OpeningStrength(hand) || hand.second >= 5) return false;
  // A six-card suit in clubs (suit 3) does not pre-empt, while seven or more clubs can.
  if (hand.length < 6 || (hand.length == 6 && hand.longest == 3)) return false;
  return GoodSuit(hand, hand.longest, vulnerable);
}

bool WouldOpen(const HandEval& hand, bool vulnerable) {
  return OpeningStrength(hand) || SoundPreempt(hand, vulnerable);
}

bool Stopper(const HandEval& hand, int suit) {
  const int h = hand.honours[suit], n = hand.lengths[suit];
  return (h & 0x10) || ((h & 0x08) && n >= 2) || ((h & 0x04) && n >= 3) ||
         ((h & 0x02) && n >= 4);
}

int OpeningSuit(const HandEval& hand) {
  if (hand.length >= 5) return hand.longest;
  const int diamonds = hand.lengths[2], clubs = hand.lengths[3];
  if (diamonds != clubs) return diamonds > clubs ? 2 : 3;
  // Equal minors go to diamonds only at four cards each; 3-3, or any equal lengths below four, go
  // to clubs.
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
