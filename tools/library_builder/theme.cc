/*
 * Parses theme files into hand conditions and allowed call kinds, tests deals against them, and
 * draws boards that meet them. ParseTheme builds a Theme. MeetsTheme checks every condition, then
 * the kind of the scripted North-South call, then that the North-South hands agree with that call.
 * ThemeDeals shuffles with a seeded Rng until each board has a matching deal. MixedDeals
 * interleaves several themes with general deals in a fixed round, passing over any deal whose
 * hands are already used.
 */
#include "library_builder/theme.h"

#include <numeric>
#include <string_view>
#include <set>
#include <sstream>
#include <stdexcept>

#include "library_builder/deal_generator.h"
#include "library_builder/hand_eval.h"
#include "library_builder/rng.h"
#include "library_builder/scripted_call.h"

namespace korvale::libtool {
namespace {

// The order matches kWho in ParseTheme; MeetsTheme passes the first four values straight on as
// seat numbers.
enum ThemeSeat { kWhoNorth, kWhoEast, kWhoSouth, kWhoWest, kOpener, kResponder, kEastWest,
                 kNorthSouth };
// The order matches kMeasures; kSpades to kClubs must stay consecutive because Measure subtracts
// kSpades to get a suit index.
enum ThemeMeasure { kHcp, kSpades, kHearts, kDiamonds, kClubs, kMajor, kMinor, kLongest,
                    kTheirs, kOthers, kBalanced };

// Shuffles tried per board before ThemeDeals gives up with an error.
constexpr int kMaxShuffles = 4000000;

int IndexIn(const std::vector<std::string>& names, const std::string& word) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == word) return static_cast<int>(i);
  }
  return -1;
}

// Accepts "5+" (5 to 40), "4" (4 to 4) and "15-17". Each number has one or two digits, and a
// reversed range such as "17-15" fails.
bool ParseRange(const std::string& text, int& low, int& high) {
  auto number = [](const std::string& s, int& v) {
    if (s.empty() || s.size() > 2 || s.find_first_not_of("0123456789") != std::string::npos) {
      return false;
    }
    v = std::stoi(s);
    return true;
  };
  if (!text.empty() && text.back() == '+') {
    high = 40;
    return number(text.substr(0, text.size() - 1), low);
  }
  const std::size_t dash = text.find('-');
  if (dash == std::string::npos) return number(text, low) && number(text, high);
  return number(text.substr(0, dash), low) && number(text.substr(dash + 1), high) &&
         low <= high;
}

// The kind of a scripted call field, as theme files name it.
std::string CallKind(const std::string& call) {
  if (call == "    ") return "none";
  // The strain character is read first: a double or 1NT carries no note. Only suit bids reach the
  // note switch, where a blank note means the minor opening.
  if (call[2] == 'X') return "double";
  if (call[2] == 'N') return "1nt";
  switch (call[3]) {
    case 'W': return "weak";
    case 'I': return "intermediate";
    case 'N': return "natural";
    case 'R': return "raise";
    default: return "minor";
  }
}

// `their_suit`: the suit of North-South's scripted call, or -1.
int Measure(const FullDeal& deal, int seat, int measure, int their_suit) {
  const HandEval hand = Evaluate(deal, seat);
  switch (measure) {
    case kHcp: return hand.hcp;
    case kSpades: case kHearts: case kDiamonds: case kClubs:
      return hand.lengths[measure - kSpades];
    case kMajor: return std::max(hand.lengths[0], hand.lengths[1]);
    case kMinor: return std::max(hand.lengths[2], hand.lengths[3]);
    case kLongest: return hand.length;
    case kTheirs: return their_suit >= 0 ? hand.lengths[their_suit] : 0;
    case kOthers: {
      int fewest = 13;
      for (int suit = 0; suit < 4; ++suit) {
        if (suit != their_suit) fewest = std::min(fewest, hand.lengths[suit]);
      }
      return fewest;
    }
    // balanced yields 1 or 0, so "yes" and "no" become the ranges 1-1 and 0-0.
    default: return Balanced(hand) ? 1 : 0;
  }
}

}  // namespace

// Any bad line stops the parse with error set to its line number and reason, and no Theme is
// returned.
std::optional<Theme> ParseTheme(const std::string& text, std::string& error) {
  static const std::vector<std::string> kWho = {"north", "east", "south", "west",
                                                "opener", "responder", "eastwest",
                                                "northsouth"};
  static const std::vector<std::string> kMeasures = {
      "hcp",     "spades", "hearts", "diamonds", "clubs",   "major",
      "minor",   "longest", "theirs", "others", "balanced"};
  static const std::vector<std::string> kCalls = {"none",  "weak",   "intermediate", "natural",
                                                  "raise", "double", "1nt", "minor", "any"};
  Theme theme;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // A # starts a comment running to the end of the line; blank lines are skipped but still
    // counted for error numbers.
    if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    auto fail = [&](const std::string& reason) {
      error = "line " + std::to_string(number) + ": " + reason;
      return std::nullopt;
    };
    if (w[0] == "dealer" || w[0] == "call") {
      // The list must be a single word with no spaces; a later dealer or call line replaces the
      // earlier list.
      if (w.size() != 2) return fail(w[0] + " takes one comma-separated list");
      std::vector<std::string> items;
      std::istringstream list(w[1]);
      for (std::string item; std::getline(list, item, ',');) items.push_back(item);
      if (w[0] == "dealer") {
        theme.dealers.clear();
        for (const std::string& item : items) {
          const int seat = IndexIn({"north", "east", "south", "west"}, item);
          if (seat < 0) return fail("\"" + item + "\" is not a seat");
          theme.dealers += SeatLetter(seat);
        }
      } else {
        for (const std::string& item : items) {
          if (IndexIn(kCalls, item) < 0) return fail("\"" + item + "\" is not a call kind");
        }
        theme.calls = items;
      }
      continue;
    }
    if (w.size() != 3) return fail("a condition is WHO MEASURE RANGE");
    ThemeCondition c;
    c.who = IndexIn(kWho, w[0]);
    c.measure = IndexIn(kMeasures, w[1]);
    if (c.who < 0) return fail("\"" + w[0] + "\" is not a seat or a pair");
    if (c.measure < 0) return fail("\"" + w[1] + "\" is not a measure");
    if (c.measure == kBalanced) {
      if (w[2] != "yes" && w[2] != "no") return fail("balanced is yes or no");
      c.low = c.high = w[2] == "yes" ? 1 : 0;
    } else if (!ParseRange(w[2], c.low, c.high)) {
      return fail("\"" + w[2] + "\" is not a range (15-17, 5+, 4)");
    }
    theme.conditions.push_back(c);
  }
  return theme;
}

bool MeetsTheme(const Theme& theme, const FullDeal& deal) {
  // The East-West hand that calls first, chosen by the same rule as FirstToCall in the reference
  // bidder.
  const int opener = deal.dealer == 'W' || deal.dealer == 'S' ? kWest : kEast;
  // The call is worked out only when needed: most shuffles fail a condition
  // on the hands first.
  std::string call;
  // Every chosen call has four characters, so an empty call means it has not been worked out yet.
  auto scripted = [&]() -> const std::string& {
    if (call.empty()) call = ChooseScriptedCall(deal);
    return call;
  };
  auto measure = [&](int seat, int m) {
    int their_suit = -1;
    // Only theirs and others need the call; other measures never run ChooseScriptedCall.
    if (m == kTheirs || m == kOthers) {
      // A double, 1NT or no call puts X, N or a blank here, none of them in "SHDC", so their_suit
      // stays -1.
      const std::size_t at = std::string_view("SHDC").find(scripted()[2]);
      if (at != std::string_view::npos) their_suit = static_cast<int>(at);
    }
    return Measure(deal, seat, m, their_suit);
  };
  for (const ThemeCondition& c : theme.conditions) {
    int value = 0;
    switch (c.who) {
      case kOpener: value = measure(opener, c.measure); break;
      case kResponder: value = measure(Partner(opener), c.measure); break;
      // Pair conditions add both hands, so "eastwest hcp 20-25" bounds the pair's total.
      case kEastWest: value = measure(kEast, c.measure) + measure(kWest, c.measure); break;
      case kNorthSouth: value = measure(kNorth, c.measure) + measure(kSouth, c.measure); break;
      default: value = measure(c.who, c.measure); break;
    }
    if (c.measure == kBalanced && (c.who == kEastWest || c.who == kNorthSouth)) {
      // The two balanced values sum to 2 only when both hands are balanced.
      value = value == 2 ? 1 : 0;  // both hands balanced
    }
    if (value < c.low || value > c.high) return false;
  }
  const std::string kind = CallKind(scripted());
  bool allowed = false;
  // "any" admits every kind except none.
  for (const std::string& k : theme.calls) allowed |= k == kind || (k == "any" && kind != "none");
  // call was filled by scripted() on the line above, so NorthSouthAgree checks the call that was
  // just chosen.
  return allowed && NorthSouthAgree(deal, call);
}

std::vector<FullDeal> ThemeDeals(const Theme& theme, int count, std::uint64_t seed) {
  Rng rng(seed);
  std::vector<FullDeal> deals;
  // The cards are not reset between shuffles; each shuffle permutes the previous order.
  int cards[52];
  std::iota(cards, cards + 52, 0);
  for (int board = 1; board <= count; ++board) {
    // The dealer cycles through the theme's list: with north,south, board 1 gets N, board 2 S,
    // board 3 N.
    const char dealer = theme.dealers[(board - 1) % theme.dealers.size()];
    bool found = false;
    for (int tries = 0; tries < kMaxShuffles && !found; ++tries) {
      Shuffle(cards, rng);
      FullDeal deal;
      for (int i = 0; i < 52; ++i) {
        // Position i goes to hand i/13; card c belongs to suit c/13 and sets bit c%13+2 in that
        // suit's mask.
        deal.hands[i / 13][cards[i] / 13] |= static_cast<std::uint16_t>(1u << (cards[i] % 13 + 2));
      }
      deal.dealer = dealer;
      deal.vulnerability = RotationVulnerability(board);
      if (MeetsTheme(theme, deal)) {
        deals.push_back(deal);
        found = true;
      }
    }
    if (!found) {
      throw std::runtime_error("board " + std::to_string(board) +
                               ": no deal meets the theme in " +
                               std::to_string(kMaxShuffles) + " shuffles");
    }
  }
  return deals;
}

std::vector<FullDeal> MixedDeals(const std::vector<Theme>& themes, int general_per_round,
                                 int count, std::uint64_t seed, int scripted_percent) {
  // A round has one place per theme, followed by general_per_round places for general deals.
  const int round = static_cast<int>(themes.size()) + general_per_round;
  if (round <= 0 || count <= 0) return {};
  // Board b (from 0) takes place b % round of its round.
  auto share = [&](int place) { return count / round + (place < count % round ? 1 : 0); };
  // The themes and the general deals all shuffle from the same seed, so a
  // deal can meet two themes, or be a general deal too. Each source is drawn
  // with as many deals again to spare: a deal whose hands are already in the
  // mix is passed over for the next of its source.
  std::vector<std::vector<FullDeal>> sources;
  for (std::size_t t = 0; t < themes.size(); ++t) {
    const int wanted = share(static_cast<int>(t));
    // Twice the boards this theme's place needs, leaving spares for deals already taken.
    sources.push_back(ThemeDeals(themes[t], 2 * wanted, seed));
  }
  int general_count = 0;
  for (int place = static_cast<int>(themes.size()); place < round; ++place) {
    general_count += share(place);
  }
  sources.push_back(GenerateDeals(2 * general_count, seed, scripted_percent));
  std::vector<std::size_t> next(sources.size(), 0);
  // Deals are compared by their four hands only, so the same cards with another dealer still count
  // as taken.
  std::set<std::array<HandCards, 4>> taken;
  std::vector<FullDeal> deals;
  for (int b = 0; b < count; ++b) {
    const int place = b % round;
    const std::size_t source =
        place < static_cast<int>(themes.size()) ? static_cast<std::size_t>(place)
                                                : themes.size();
    std::size_t& at = next[source];
    while (at < sources[source].size() && taken.count(sources[source][at].hands)) ++at;
    if (at == sources[source].size()) {
      throw std::runtime_error("board " + std::to_string(b + 1) +
                               ": every spare deal of its source is already in the mix");
    }
    taken.insert(sources[source][at].hands);
    deals.push_back(sources[source][at++]);
  }
  return deals;
}

}  // namespace korvale::libtool
