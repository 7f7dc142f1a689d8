/*
 * Plays out one auction for a full deal: East and West bid by the first rule of a bidding system
 * that matches the auction as each sees it, while North and South follow a four-character scripted
 * call. A Bidder holds the deal, the four hand evaluations and the rule list. A State holds the
 * calls so far and what each seat has shown. Decide filters each rule, matches its auction pattern
 * in MatchFrom, then binds free suit variables and tests conditions in Finish. Apply records the
 * chosen call and lets Learn narrow that seat's shown ranges. BidReference also replays every
 * point where shifting East-West strength by one point changes the call, and collects the
 * different contracts those replays reach.
 */
#include "library_builder/ew_bidder.h"

#include <algorithm>
#include <array>
#include <bit>

#include "library_builder/bidding_system.h"
#include "library_builder/hand_eval.h"

namespace korvale::libtool {
namespace {

enum class Kind { kPass, kDouble, kRedouble, kBid };

// One call with its seat. A default Made is a pass by North; meaning carries the rule's or
// script's note into the printed steps.
struct Made {
  explicit Made(int seat_ = kNorth, Kind kind_ = Kind::kPass, int level_ = 0, int strain_ = 0)
      : seat(seat_), kind(kind_), level(level_), strain(strain_) {}
  int seat;
  Kind kind;
  int level;
  int strain;  // 0 spades .. 3 clubs, 4 no trump
  std::string meaning;
};

// Bidding rank: clubs lowest, no trump highest within a level.
int Rank(int level, int strain) {
  // Maps strain index to order within a level. For example, 1S is 1*5+3 = 8 and 2C is 2*5+0 = 10,
  // so 2C outranks 1S.
  static constexpr int kOrder[] = {3, 2, 1, 0, 4};
  return level * 5 + kOrder[strain];
}

// By this parity test, seats 0 and 2 are partners and seats 0 and 1 are opponents.
bool Opponents(int a, int b) { return (a + b) % 2 == 1; }

// What a player's calls have shown, as the partner reads them.
struct Shown {
  // Ranges start as wide as possible and only Learn narrows them; the partner's view of this seat
  // is read from here.
  int hcp_low = 0, hcp_high = 40;
  std::array<int, 4> length_low{0, 0, 0, 0};
  std::array<int, 4> length_high{13, 13, 13, 13};
  unsigned keycards = 0x3f;  // bit n: n key cards possible
};

struct State {
  std::vector<Made> calls;
  std::array<Shown, 4> shown{};
  bool scripted_done = false;  // the scripted seat has acted
  bool raise_due = false;      // its partner raises at the next turn
  // Counts bids only, not doubles or passes, so Finished can tell a passed-out deal from an
  // auction that ended after a bid.
  int bids_made = 0;
};

// The auction as one East-West player sees it: from the first bid on, the
// opponents' passes left out.
struct Token {
  bool theirs = false;
  Kind kind = Kind::kPass;
  int level = 0;
  int strain = 0;
};

// The call, the rule that produced it and the suit binding used. A rule of nullptr means no rule
// matched, so Apply learns nothing from the call.
struct Decision {
  Made call;
  const Rule* rule = nullptr;
  std::array<int, kVarCount> binding{};
};

class Bidder {
 public:
  // All four hands are evaluated once here. The deal, the script text and the rule list are held
  // by reference and must outlive the Bidder.
  Bidder(const FullDeal& deal, std::string_view scripted, const BiddingSystem& system)
      : deal_(deal), scripted_(scripted), rules_(system.rules().list) {
    for (int seat = 0; seat < 4; ++seat) hands_[seat] = Evaluate(deal, seat);
  }

  // Calls go round from the dealer. For example, with dealer seat 3 and five calls made, seat
  // (3+5)%4 = 0 calls next.
  int SeatToCall(const State& state) const {
    return (SeatOf(deal_.dealer) + static_cast<int>(state.calls.size())) % 4;
  }

  // The auction ends after three passes that follow a bid, or after four opening passes.
  static bool Finished(const State& state) {
    const std::size_t n = state.calls.size();
    if (n < 4) return false;
    for (std::size_t i = n - 3; i < n; ++i) {
      if (state.calls[i].kind != Kind::kPass) return false;
    }
    // With no bid made every call is a pass, because doubles need a bid; so the fourth-last pass
    // settles a passed-out deal.
    return state.bids_made > 0 || state.calls[n - 4].kind == Kind::kPass;
  }

  void Apply(State& state, const Made& call, const Rule* rule,
             const std::array<int, kVarCount>& binding) const {
    if (rule) Learn(state, call.seat, *rule, binding);
    if (call.kind == Kind::kBid) ++state.bids_made;
    state.calls.push_back(call);
  }

  Made NorthSouthCall(State& state, int seat) const;
  Decision Decide(const State& state, int seat, int adjust) const;
  std::string Contract(const State& state) const;

 private:
  bool Legal(const State& state, const Made& call) const;
  std::vector<Token> View(const State& state, int seat) const;
  int AgreedSuit(const State& state, int seat) const;
  bool MatchFrom(const Rule& rule, std::size_t at, const std::vector<Token>& view,
                 std::size_t pos, std::array<int, kVarCount>& binding,
                 const State& state, int seat, int adjust, Decision& out) const;
  bool Finish(const Rule& rule, std::array<int, kVarCount>& binding, const State& state,
              int seat, int adjust, Decision& out) const;
  bool Holds(const Term& term, const std::array<int, kVarCount>& binding,
             const State& state, int seat, int adjust) const;
  void Learn(State& state, int seat, const Rule& rule,
             const std::array<int, kVarCount>& binding) const;
  int Keycards(int seat, int trumps) const;

  const FullDeal& deal_;
  std::string_view scripted_;
  const std::vector<Rule>& rules_;
  std::array<HandEval, 4> hands_{};
};

// A suit reference resolved with a binding; -1 when it cannot be.
int Resolve(const SuitRef& ref, const std::array<int, kVarCount>& binding) {
  if (ref.suit >= 0) return ref.suit;
  if (ref.variable < 0) return -1;
  const int suit = binding[static_cast<std::size_t>(ref.variable)];
  if (suit < 0 || !ref.other) return suit;
  return suit == 0 ? 1 : 0;
}

// Majors are suits 0 and 1, minors 2 and 3; every other variable accepts any suit.
bool InDomain(int variable, int suit) {
  if (variable == kVarMajor) return suit <= 1;
  if (variable == kVarMinor) return suit >= 2;
  return true;
}

// Binds `ref` to `suit` if it can be: the same suit as before, or a free
// variable whose domain holds the suit and no other variable has it.
bool Bind(const SuitRef& ref, int suit, std::array<int, kVarCount>& binding) {
  if (ref.suit >= 0) return ref.suit == suit;
  const auto v = static_cast<std::size_t>(ref.variable);
  // For `other`, the variable takes the other of the two suits 0 and 1. A bid in suit 2 or 3
  // cannot bind it.
  const int wanted = ref.other ? (suit == 0 ? 1 : suit == 1 ? 0 : -1) : suit;
  if (wanted < 0) return false;
  if (binding[v] >= 0) return binding[v] == wanted;
  if (!InDomain(ref.variable, wanted)) return false;
  // Only variables below kVarTrumps are checked for clashes, so the trump variable may hold the
  // same suit as another variable.
  for (int other = 0; other < kVarTrumps; ++other) {
    if (binding[static_cast<std::size_t>(other)] == wanted) return false;
  }
  binding[v] = wanted;
  return true;
}

// Matches one rule shape to one token. Only a suit bid can bind, and the caller passes a copy, so
// a failed fit leaves its binding unchanged. kAnyCalls is handled by MatchFrom before this is
// reached.
bool Fits(const CallShape& shape, const Token& token, std::array<int, kVarCount>& binding) {
  if (shape.theirs != token.theirs) return false;
  switch (shape.kind) {
    case CallShape::kAnyCall: return true;
    case CallShape::kAnyBid: return token.kind == Kind::kBid;
    case CallShape::kPass: return token.kind == Kind::kPass;
    case CallShape::kDouble: return token.kind == Kind::kDouble;
    case CallShape::kRedouble: return token.kind == Kind::kRedouble;
    case CallShape::kAnyCalls: return false;
    case CallShape::kBid:
      if (token.kind != Kind::kBid || token.level != shape.level) return false;
      if (shape.no_trump) return token.strain == kNoTrump;
      return token.strain != kNoTrump && Bind(shape.suit, token.strain, binding);
  }
  return false;
}

// For example, with calls N pass, E 1H, S pass, W 1S, West's view is [1H ours, 1S ours]. North's
// opening pass falls before the first non-pass, and South's pass belongs to the opponents. Own and
// partner passes after the start are kept.
std::vector<Token> Bidder::View(const State& state, int seat) const {
  std::vector<Token> view;
  bool started = false;
  for (const Made& call : state.calls) {
    started = started || call.kind != Kind::kPass;
    if (!started) continue;
    const bool theirs = Opponents(call.seat, seat);
    if (theirs && call.kind == Kind::kPass) continue;
    view.push_back({theirs, call.kind, call.level, call.strain});
  }
  return view;
}

// The agreed suit: of the suits our side has bid, the last one in which
// this hand and what partner has shown make eight cards. Artificial bids
// (Stayman, a transfer, a waiting 2D, a key-card answer) show no length in
// their suit, so they agree nothing.
int Bidder::AgreedSuit(const State& state, int seat) const {
  const HandEval& hand = hands_[static_cast<std::size_t>(seat)];
  const Shown& partner = state.shown[static_cast<std::size_t>(Partner(seat))];
  for (auto it = state.calls.rbegin(); it != state.calls.rend(); ++it) {
    if (it->kind != Kind::kBid || it->strain == kNoTrump || Opponents(it->seat, seat)) {
      continue;
    }
    const auto suit = static_cast<std::size_t>(it->strain);
    // Partner's length is the shown minimum, not the real holding. For example, five hearts here
    // and at least three shown by partner agree hearts.
    if (hand.lengths[suit] + partner.length_low[suit] >= 8) return it->strain;
  }
  return -1;
}

// Double and redouble depend on the last non-pass call. A bid only needs to outrank the last bid
// of any seat, so 2C after 1S passes (10 > 8) but 1C does not.
bool Bidder::Legal(const State& state, const Made& call) const {
  const Made* last = nullptr;
  for (auto it = state.calls.rbegin(); it != state.calls.rend(); ++it) {
    if (it->kind != Kind::kPass) {
      last = &*it;
      break;
    }
  }
  switch (call.kind) {
    case Kind::kPass: return true;
    case Kind::kDouble:
      return last && last->kind == Kind::kBid && Opponents(last->seat, call.seat);
    case Kind::kRedouble:
      return last && last->kind == Kind::kDouble && Opponents(last->seat, call.seat);
    case Kind::kBid:
      for (auto it = state.calls.rbegin(); it != state.calls.rend(); ++it) {
        if (it->kind == Kind::kBid) {
          return Rank(call.level, call.strain) > Rank(it->level, it->strain);
        }
      }
      return true;
  }
  return false;
}

// Adds bit 14 of all four suits to bit 13 of the trump suit, giving 0 to 5, the same span as the
// six bits of Shown::keycards.
int Bidder::Keycards(int seat, int trumps) const {
  int count = 0;
  for (int suit = 0; suit < 4; ++suit) count += (deal_.hands[seat][suit] >> 14) & 1;
  return count + ((deal_.hands[seat][trumps] >> 13) & 1);
}

// Each lower bit needs one more card to count: bit 14 alone, bit 13 with two cards, bit 12 with
// three, bit 11 with four. So bit 12 in a doubleton is no stopper.
bool Stopper(std::uint16_t cards, int length) {
  const auto has = [cards](int rank) { return (cards >> rank) & 1; };
  return has(14) || (has(13) && length >= 2) || (has(12) && length >= 3) ||
         (has(11) && length >= 4);
}

// Tests one term for `seat`. `adjust` shifts only this hand's own points, in kHcp and kRuleOf20.
// kPartners terms test partner's shown range, and kOurs terms add partner's shown minimum to this
// hand.
bool Bidder::Holds(const Term& term, const std::array<int, kVarCount>& binding,
                   const State& state, int seat, int adjust) const {
  const HandEval& hand = hands_[static_cast<std::size_t>(seat)];
  const Shown& partner = state.shown[static_cast<std::size_t>(Partner(seat))];
  const int suit = Resolve(term.suit, binding);
  // A shown range satisfies a term only if it lies wholly inside it. Partner shown 15-17 meets a
  // 15-18 term; 12-17 does not. A value set needs the range pinned to one listed value.
  const auto subset = [&term](int low, int high) {
    if (term.range.values) return low == high && term.range.Holds(low);
    return low >= term.range.low && high <= term.range.high;
  };
  bool result = false;
  switch (term.kind) {
    case Term::kHcp: {
      const int mine = hand.hcp + adjust;
      if (term.whose == Term::kPartners) {
        result = subset(partner.hcp_low, partner.hcp_high);
      } else {
        // For example, 10 own points plus partner's shown minimum of 15 give 25 for a
        // combined-strength term.
        result = term.range.Holds(mine + (term.whose == Term::kOurs ? partner.hcp_low : 0));
      }
      break;
    }
    case Term::kLength: {
      const auto s = static_cast<std::size_t>(suit);
      if (term.whose == Term::kPartners) {
        result = subset(partner.length_low[s], partner.length_high[s]);
      } else {
        result = term.range.Holds(hand.lengths[s] +
                                  (term.whose == Term::kOurs ? partner.length_low[s] : 0));
      }
      break;
    }
    case Term::kBalanced: result = Balanced(hand); break;
    // `adjust` applies here too, so a one-point branch can change whether a hand opens by this
    // test.
    case Term::kRuleOf20: result = hand.hcp + adjust + hand.length + hand.second >= 20; break;
    case Term::kVulnerable:
      result = Vulnerable(deal_.vulnerability, IsEastWest(seat));
      break;
    case Term::kStopper:
      result = Stopper(deal_.hands[seat][suit], hand.lengths[suit]);
      break;
    case Term::kQueen: result = (deal_.hands[seat][suit] >> 12) & 1; break;
    case Term::kTop3:
      result = term.range.Holds(((deal_.hands[seat][suit] >> 14) & 1) +
                                ((deal_.hands[seat][suit] >> 13) & 1) +
                                ((deal_.hands[seat][suit] >> 12) & 1));
      break;
    case Term::kTop5: result = term.range.Holds(TopHonours(deal_, seat, suit)); break;
    case Term::kLongest: result = hand.lengths[suit] == hand.length; break;
    case Term::kRanksBelow: result = suit > Resolve(term.other, binding); break;
    case Term::kLonger:
    case Term::kLongerOrEqual: {
      const int a = hand.lengths[suit];
      const int b = hand.lengths[Resolve(term.other, binding)];
      result = term.kind == Term::kLonger ? a > b : a >= b;
      break;
    }
    case Term::kKeycards: {
      int count = Keycards(seat, binding[kVarTrumps]);
      if (term.whose == Term::kOurs) {
        // Partner's answer may stand for two counts (1 or 4); the one that
        // fits beside our own is meant, the higher when both do: a hand
        // that asks has the values for it.
        int theirs = 0;
        // Keeps the highest count partner may hold that keeps the total at most 5. For example,
        // with own count 2 and partner {1,4}, 2+4 exceeds 5, so 1 is used and the total is 3. With
        // own count 1, both fit and 4 gives 5.
        for (int n = 0; n <= 5; ++n) {
          if (((partner.keycards >> n) & 1) && count + n <= 5) theirs = n;
        }
        count += theirs;
      }
      result = term.range.Holds(count);
      break;
    }
  }
  // A negated term inverts the result here, after any range test.
  return result != term.negated;
}

// Free variables the rule uses but its auction left unbound are bound first, by recursion over
// copies; the first suit that leads to a full success wins. Only the first unbound variable is
// looped here; deeper calls bind the rest.
bool Bidder::Finish(const Rule& rule, std::array<int, kVarCount>& binding, const State& state,
                    int seat, int adjust, Decision& out) const {
  // Free variables take suits in bidding order, clubs first.
  for (int v = 0; v < kVarTrumps; ++v) {
    if (!((rule.variables >> v) & 1u) || binding[static_cast<std::size_t>(v)] >= 0) continue;
    for (int suit = 3; suit >= 0; --suit) {
      std::array<int, kVarCount> tried = binding;
      if (Bind({-1, v, false}, suit, tried) && Finish(rule, tried, state, seat, adjust, out)) {
        return true;
      }
    }
    return false;
  }
  // Kinds other than double, redouble and bid leave the default pass.
  Made call{seat};
  switch (rule.call.kind) {
    case CallShape::kDouble: call.kind = Kind::kDouble; break;
    case CallShape::kRedouble: call.kind = Kind::kRedouble; break;
    case CallShape::kBid:
      call.kind = Kind::kBid;
      call.level = rule.call.level;
      call.strain = rule.call.no_trump ? kNoTrump : Resolve(rule.call.suit, binding);
      if (call.strain < 0) return false;
      break;
    default: break;
  }
  if (!Legal(state, call)) return false;
  // Every clause must hold, and a clause holds when any one of its terms does. `out` is written
  // only on success.
  for (const Clause& clause : rule.conditions) {
    if (std::none_of(clause.begin(), clause.end(), [&](const Term& term) {
          return Holds(term, binding, state, seat, adjust);
        })) {
      return false;
    }
  }
  call.meaning = rule.meaning;
  out = {call, &rule, binding};
  return true;
}

// `at` indexes the rule's shapes and `pos` indexes the view. A match needs both to run out
// together. kAnyCalls takes zero or more tokens, the fewest first.
bool Bidder::MatchFrom(const Rule& rule, std::size_t at, const std::vector<Token>& view,
                       std::size_t pos, std::array<int, kVarCount>& binding,
                       const State& state, int seat, int adjust, Decision& out) const {
  if (at == rule.auction.size()) {
    if (pos != view.size()) return false;
    std::array<int, kVarCount> copy = binding;
    return Finish(rule, copy, state, seat, adjust, out);
  }
  const CallShape& shape = rule.auction[at];
  if (shape.kind == CallShape::kAnyCalls) {
    for (std::size_t skip = pos; skip <= view.size(); ++skip) {
      std::array<int, kVarCount> copy = binding;
      if (MatchFrom(rule, at + 1, view, skip, copy, state, seat, adjust, out)) return true;
    }
    return false;
  }
  if (pos == view.size()) return false;
  std::array<int, kVarCount> copy = binding;
  return Fits(shape, view[pos], copy) &&
         MatchFrom(rule, at + 1, view, pos + 1, copy, state, seat, adjust, out);
}

// Rules are tried in list order and the first match decides. A closed rule must have exactly one
// shape per token, and a rule using trumps needs an agreed suit. No match gives a pass with no
// rule.
Decision Bidder::Decide(const State& state, int seat, int adjust) const {
  const std::vector<Token> view = View(state, seat);
  const int agreed = AgreedSuit(state, seat);
  for (const Rule& rule : rules_) {
    if (!rule.open_ended && rule.auction.size() != view.size()) continue;
    if (((rule.variables >> kVarTrumps) & 1u) && agreed < 0) continue;
    std::array<int, kVarCount> binding;
    binding.fill(-1);
    binding[kVarTrumps] = agreed;
    Decision decision;
    if (MatchFrom(rule, 0, view, 0, binding, state, seat, adjust, decision)) return decision;
  }
  Decision pass;
  pass.call.seat = seat;
  return pass;
}

// Only clauses of one plain, non-negated term teach anything, since a disjunction leaves open
// which term held. kPartners terms describe partner, not this seat, and are skipped.
void Bidder::Learn(State& state, int seat, const Rule& rule,
                   const std::array<int, kVarCount>& binding) const {
  Shown& shown = state.shown[static_cast<std::size_t>(seat)];
  const Shown& partner = state.shown[static_cast<std::size_t>(Partner(seat))];
  const auto narrow = [](int& low, int& high, int new_low, int new_high) {
    const int l = std::max(low, new_low), h = std::min(high, new_high);
    // A hand bid one point up or down in a close decision can show a range
    // it misses; the range it showed is what the partner goes by.
    if (l > h) {
      low = new_low;
      high = new_high;
    } else {
      low = l;
      high = h;
    }
  };
  for (const Clause& clause : rule.conditions) {
    if (clause.size() != 1 || clause[0].negated) continue;
    const Term& term = clause[0];
    if (term.whose == Term::kPartners) continue;
    int low = term.range.low, high = std::min(term.range.high, 40);
    if (term.range.values) {
      // A value set becomes its lowest and highest member; for example, {1,4} gives 1 to 4.
      low = std::countr_zero(term.range.values);
      high = 31 - std::countl_zero(term.range.values);
    }
    const bool ours = term.whose == Term::kOurs;
    switch (term.kind) {
      case Term::kHcp:
        if (ours) {
          low -= partner.hcp_low;
          // A combined range is turned into this hand's share by taking off partner's shown
          // minimum. For example, 25-40 with partner's minimum at 15 shows 10-40. An open top
          // stays 40.
          high = high >= 40 ? 40 : high - partner.hcp_low;
        }
        narrow(shown.hcp_low, shown.hcp_high, std::max(low, 0), std::max(high, 0));
        break;
      case Term::kLength: {
        const auto s = static_cast<std::size_t>(Resolve(term.suit, binding));
        if (ours) {
          low -= partner.length_low[s];
          high = high >= 13 ? 13 : high - partner.length_low[s];
        }
        narrow(shown.length_low[s], shown.length_high[s], std::max(low, 0),
               std::clamp(high, 0, 13));
        break;
      }
      // A balanced hand is recorded as 2 to 5 cards in each suit.
      case Term::kBalanced:
        for (std::size_t s = 0; s < 4; ++s) {
          narrow(shown.length_low[s], shown.length_high[s], 2, 5);
        }
        break;
      case Term::kKeycards:
        // Only a hand's own count is recorded. The new set is intersected with the old one when
        // they share a value and replaces it otherwise; from 0x3f, {1,4} leaves bits 1 and 4.
        if (!ours) {
          unsigned values = term.range.values;
          if (!values) {
            for (int n = term.range.low; n <= std::min(term.range.high, 5); ++n) values |= 1u << n;
          }
          shown.keycards = (shown.keycards & values) ? shown.keycards & values : values;
        }
        break;
      default: break;
    }
  }
}

// North and South as the program plays them: the scripted seat's first turn
// makes the call, its partner raises once for kind "R", all else passes.
Made Bidder::NorthSouthCall(State& state, int seat) const {
  Made pass{seat};
  // An empty or all-blank script means North and South only pass.
  const bool has_call = scripted_.size() == 4 && scripted_ != "    ";
  if (!has_call) return pass;
  const int caller = SeatOf(scripted_[0]);
  // Raises the caller's last bid one level in the same strain, once, on the partner's next turn.
  // If that is illegal or the bid is already at level 7, the partner passes.
  if (state.raise_due && seat == Partner(caller)) {
    state.raise_due = false;
    const Made* bid = nullptr;
    for (const Made& call : state.calls) {
      if (call.seat == caller && call.kind == Kind::kBid) bid = &call;
    }
    if (!bid || bid->level >= 7) return pass;
    Made raise{seat, Kind::kBid, bid->level + 1, bid->strain};
    return Legal(state, raise) ? raise : pass;
  }
  if (seat != caller || state.scripted_done) return pass;
  static constexpr std::string_view kNotes[] = {"Weak", "Natural", "Intermediate"};
  const std::size_t note = std::string_view("WNI").find(scripted_[3]);
  Made call{seat};
  if (note != std::string_view::npos) call.meaning = kNotes[note];
  if (scripted_[2] == 'X') {
    // The double waits for an East-West bid to double.
    call.kind = Kind::kDouble;
    if (!Legal(state, call)) return pass;
    state.scripted_done = true;
    return call;
  }
  // From here the caller has acted for good; an unknown strain letter still leaves North and South
  // passing afterwards.
  state.scripted_done = true;
  state.raise_due = scripted_[3] == 'R';
  // The position in "SHDCN" matches the strain numbering, with 0 for spades and 4 for no trump.
  const std::size_t strain = std::string_view("SHDCN").find(scripted_[2]);
  if (strain == std::string_view::npos) return pass;
  call.kind = Kind::kBid;
  call.strain = static_cast<int>(strain);
  if (scripted_[1] >= '1' && scripted_[1] <= '7') {
    call.level = scripted_[1] - '0';
    return Legal(state, call) ? call : pass;
  }
  // The cheapest level: from the right-hand opponent's bid, else the
  // left-hand opponent's, else 1; one higher when that is not enough; never
  // above 2.
  const std::size_t n = state.calls.size();
  // Seat n-1 is the right-hand opponent and n-3 the left-hand one. For example, clubs over a 1H
  // bid give 1C, which is illegal, so 2C. Hearts over 2S would need 3H, which is above 2, so the
  // seat passes.
  call.level = 1;
  if (n >= 1 && state.calls[n - 1].kind == Kind::kBid) {
    call.level = state.calls[n - 1].level;
  } else if (n >= 3 && state.calls[n - 3].kind == Kind::kBid) {
    call.level = state.calls[n - 3].level;
  }
  if (!Legal(state, call)) ++call.level;
  return call.level <= 2 && Legal(state, call) ? call : pass;
}

// Builds four characters: level, strain letter, 'X' or a space, and the declarer's letter. A new
// bid clears the double mark, and a redouble also sets it.
std::string Bidder::Contract(const State& state) const {
  const Made* last = nullptr;
  bool doubled = false;
  for (const Made& call : state.calls) {
    if (call.kind == Kind::kBid) {
      last = &call;
      doubled = false;
    } else if (call.kind != Kind::kPass) {
      doubled = true;
    }
  }
  if (!last) return "PASS";
  int declarer = last->seat;
  // The declarer is the first player of the final bidder's side to name the final strain. For
  // example, after E 1H and W 3H, East declares.
  for (const Made& call : state.calls) {
    if (call.kind == Kind::kBid && call.strain == last->strain &&
        !Opponents(call.seat, last->seat)) {
      declarer = call.seat;
      break;
    }
  }
  return {static_cast<char>('0' + last->level), StrainLetter(last->strain),
          doubled ? 'X' : ' ', SeatLetter(declarer)};
}

std::string CallText(const Made& call) {
  switch (call.kind) {
    case Kind::kPass: return "P";
    case Kind::kDouble: return "X";
    case Kind::kRedouble: return "XX";
    case Kind::kBid:
      return std::to_string(call.level) +
             (call.strain == kNoTrump ? std::string("NT") : std::string(1, StrainLetter(call.strain)));
  }
  return "P";
}

std::vector<BidStep> Steps(const State& state) {
  std::vector<BidStep> steps;
  for (const Made& call : state.calls) {
    steps.push_back({SeatLetter(call.seat), CallText(call), call.meaning});
  }
  return steps;
}

// Strain is compared only for bids; other calls match on kind and on level, which is 0 for them.
bool SameCall(const Made& a, const Made& b) {
  return a.kind == b.kind && a.level == b.level && (a.kind != Kind::kBid || a.strain == b.strain);
}

// The longest auction the laws allow is far shorter; this only stops a
// system whose rules pass the bidding round for ever.
constexpr std::size_t kMaxCalls = 80;

// North and South follow the script. East and West call with adjust 0. When `branches` is given,
// each different call made one point weaker or stronger is saved with a copy of the state before
// the call, once per auction length and call.
void BidOn(const Bidder& bidder, State& state,
           std::vector<std::pair<State, Decision>>* branches) {
  while (!Bidder::Finished(state) && state.calls.size() < kMaxCalls) {
    const int seat = bidder.SeatToCall(state);
    if (!IsEastWest(seat)) {
      const Made call = bidder.NorthSouthCall(state, seat);
      bidder.Apply(state, call, nullptr, {});
      continue;
    }
    const Decision decision = bidder.Decide(state, seat, 0);
    if (branches) {
      for (int adjust : {-1, 1}) {
        const Decision other = bidder.Decide(state, seat, adjust);
        if (SameCall(other.call, decision.call)) continue;
        const bool seen = std::any_of(branches->begin(), branches->end(), [&](const auto& b) {
          return b.first.calls.size() == state.calls.size() && SameCall(b.second.call, other.call);
        });
        if (!seen) branches->emplace_back(state, other);
      }
    }
    bidder.Apply(state, decision.call, decision.rule, decision.binding);
  }
}

}  // namespace

// The main auction records its branches. Each branch then plays its other call and continues
// without further branching, so alternatives differ by one decision. Only contracts unlike the
// main one and each other are kept, with their calls.
ReferenceAuction BidReference(const FullDeal& deal, std::string_view scripted_call,
                              const BiddingSystem& system) {
  const Bidder bidder(deal, scripted_call, system);
  State state;
  std::vector<std::pair<State, Decision>> branches;
  BidOn(bidder, state, &branches);

  ReferenceAuction auction;
  auction.calls = Steps(state);
  auction.contract = bidder.Contract(state);
  for (auto& [branch, decision] : branches) {
    bidder.Apply(branch, decision.call, decision.rule, decision.binding);
    BidOn(bidder, branch, nullptr);
    const std::string contract = bidder.Contract(branch);
    if (contract != auction.contract &&
        std::find(auction.alternatives.begin(), auction.alternatives.end(), contract) ==
            auction.alternatives.end()) {
      auction.alternatives.push_back(contract);
      auction.alternative_calls.push_back(Steps(branch));
    }
  }
  return auction;
}

}  // namespace korvale::libtool
