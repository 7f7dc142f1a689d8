#include "library_builder/entry_choice.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>

namespace korvale::libtool {
namespace {

// A set of contracts of the deal (at most 192: 140 East-West contracts, the
// pass-out and six North-South contracts).
struct Bits {
  std::uint64_t w[3] = {0, 0, 0};
  void Set(int i) { w[i >> 6] |= std::uint64_t{1} << (i & 63); }
  bool Has(int i) const { return (w[i >> 6] >> (i & 63)) & 1; }
  Bits operator&(const Bits& o) const {
    return {{w[0] & o.w[0], w[1] & o.w[1], w[2] & o.w[2]}};
  }
  Bits operator~() const { return {{~w[0], ~w[1], ~w[2]}}; }
  Bits& operator|=(const Bits& o) {
    for (int k = 0; k < 3; ++k) w[k] |= o.w[k];
    return *this;
  }
  int Count() const {
    return std::popcount(w[0]) + std::popcount(w[1]) + std::popcount(w[2]);
  }
  bool Empty() const { return (w[0] | w[1] | w[2]) == 0; }
};

constexpr int kMaxContracts = 192;
constexpr int kTopWeight = 10;  // the best contract's error counts this much
constexpr long kTopFirstPenalty = 3000;  // worth three contracts
constexpr int kGameFloor = 2;  // the least award of the slam's game

struct Candidate {
  std::string key;  // the entry's first four characters
  Bits exact, category, nearest;
};

// An order of entries (candidate indexes), at most ten.
struct Shape {
  int keys[kAwardEntryCount];
  int size = 0;
  bool Has(int k) const { return std::find(keys, keys + size, k) != keys + size; }
  void Insert(int at, int k) {
    for (int i = size; i > at; --i) keys[i] = keys[i - 1];
    keys[at] = k;
    ++size;
  }
  void Erase(int at) {
    for (int i = at; i + 1 < size; ++i) keys[i] = keys[i + 1];
    --size;
  }
};

class Chooser {
 public:
  explicit Chooser(const DealAwards& awards) : awards_(awards) {
    const int n = std::min<int>(awards.contracts.size(), kMaxContracts);
    for (int i = 0; i < n; ++i) {
      const ScoredContract& c = awards.contracts[i];
      all_.Set(i);
      value_[std::clamp(c.award, 0, 10)].Set(i);
      if (c.plausible) plausible_.Set(i);
      if (c.text == awards.best) top_ = i;
    }
    // On a slam deal the game in the slam's strain is the sound underbid:
    // its lookup must keep the rule's floor of 2 however the entries fall.
    const std::string& best = awards.best;
    if (ClassOfBest(best) == ResultClass::kSlam) {
      const char game = static_cast<char>('0' + GameLevel(StrainOf(best[1])));
      for (int i = 0; i < n; ++i) {
        const std::string& t = awards.contracts[i].text;
        if (awards.contracts[i].east_west && t[0] == game && t[1] == best[1] &&
            t[2] == ' ') {
          floor_.Set(i);
        }
      }
    }
    // Below game a slam that the rule scores 0 or 1, doubled or not, must
    // look up 0: a doubled part-score entry would otherwise lend it points
    // by the lookup's category pass, and a student who bids a slam on a
    // part-score deal should see nothing for it.
    const ResultClass result = ClassOfBest(best);
    if (result != ResultClass::kSlam && result != ResultClass::kGame) {
      for (int i = 0; i < n; ++i) {
        const ScoredContract& c = awards.contracts[i];
        if (c.east_west && c.text[0] >= '6' && c.text[0] <= '7' && c.award <= 1) {
          ceiling_.Set(i);
        }
      }
    }
    count_ = n;
    BuildCandidates();
  }

  // The candidates that name the best contract itself: with or without its
  // declarer.
  std::vector<int> BestKeys() const {
    std::vector<int> keys;
    const std::string& t = awards_.best;
    std::string any = t, own = t;
    if (t != "PASS") {
      const char doubling = t[2] == 'X' ? 'X' : (t[1] == 'N' ? 'T' : ' ');
      any = std::string{t[0], t[1], doubling, ' '};
      own = std::string{t[0], t[1], doubling, t[3]};
    }
    for (int k = 0; k < static_cast<int>(candidates_.size()); ++k) {
      if (candidates_[k].key == any || candidates_[k].key == own) keys.push_back(k);
    }
    return keys;
  }

  // The best order of entries whose first entry is candidate `first` (the
  // best contract, worth 10: the panel's top row names it).
  // With `slam_guard`, SLAM (worth 0) starts second: below game the
  // category pass then keeps every slam at 0 ahead of the doubled entries,
  // a pair of entries that one-at-a-time steps never reach.
  Shape Search(int first, bool slam_guard) {
    Shape shape;
    shape.Insert(0, first);
    if (slam_guard && slam_key_ >= 0 && slam_key_ != first) shape.Insert(1, slam_key_);
    long best = Evaluate(shape, nullptr);
    const int n = static_cast<int>(candidates_.size());
    // Greedy build: every candidate is tried first and last; the few that
    // gain most there are tried at every position.
    constexpr int kShortList = 6;
    while (shape.size < kAwardEntryCount) {
      std::vector<std::pair<long, int>> at_end;
      for (int k = 0; k < n; ++k) {
        if (shape.Has(k)) continue;
        Shape last = shape, early = shape;
        last.Insert(last.size, k);
        early.Insert(1, k);
        at_end.push_back({std::max(Evaluate(last, nullptr), Evaluate(early, nullptr)), k});
      }
      const int keep = std::min<int>(kShortList, at_end.size());
      std::partial_sort(at_end.begin(), at_end.begin() + keep, at_end.end(),
                        [](const auto& a, const auto& b) {
                          return a.first > b.first ||
                                 (a.first == b.first && a.second < b.second);
                        });
      long step_best = best;
      Shape step_shape;
      bool found = false;
      for (int j = 0; j < keep; ++j) {
        for (int at = 1; at <= shape.size; ++at) {
          Shape trial = shape;
          trial.Insert(at, at_end[j].second);
          const long score = Evaluate(trial, nullptr);
          if (score > step_best) {
            step_best = score;
            step_shape = trial;
            found = true;
          }
        }
      }
      if (!found) break;
      shape = step_shape;
      best = step_best;
    }
    // Local search: replace, drop or move one entry while anything improves.
    for (int round = 0; round < 4; ++round) {
      bool improved = false;
      for (int i = 1; i < shape.size; ++i) {
        for (int k = -1; k < n; ++k) {
          if (k >= 0 && shape.Has(k)) continue;
          Shape trial = shape;
          if (k < 0) {
            trial.Erase(i);
          } else {
            trial.keys[i] = k;
          }
          const long score = Evaluate(trial, nullptr);
          if (score > best) {
            best = score;
            shape = trial;
            improved = true;
            break;
          }
        }
        if (i >= shape.size) break;
        for (int to = 1; to < shape.size; ++to) {
          if (to == i) continue;
          Shape trial = shape;
          const int moved = trial.keys[i];
          trial.Erase(i);
          trial.Insert(to, moved);
          const long score = Evaluate(trial, nullptr);
          if (score > best) {
            best = score;
            shape = trial;
            improved = true;
            break;
          }
        }
      }
      if (!improved) break;
    }
    return shape;
  }

  // The score of an order of entries; fills the best points of each entry.
  long Evaluate(const Shape& shape, int* points) const {
    Bits claimed;
    Bits group[kAwardEntryCount];
    const int n = shape.size;
    for (int i = 0; i < n; ++i) {
      const Bits g = candidates_[shape.keys[i]].exact & ~claimed;
      group[i] |= g;
      claimed |= g;
    }
    for (int i = 0; i < n; ++i) {
      const Bits g = candidates_[shape.keys[i]].category & ~claimed;
      group[i] |= g;
      claimed |= g;
    }
    for (int i = 0; i < n; ++i) {
      const Bits g = candidates_[shape.keys[i]].nearest & ~claimed;
      group[i] |= g;
      claimed |= g;
    }
    long total = 0;
    int first = 0, highest = 0;
    for (int i = 0; i < n; ++i) {
      int p = 0;
      total += BestPoints(group[i], &p, i == 0 ? 10 : -1);
      if (points) points[i] = p;
      if (i == 0) first = p;
      highest = std::max(highest, p);
    }
    // The panel marks reaching entry 1's points as reaching the top award,
    // so entry 1 must hold the highest points.
    if (first < highest) total -= kTopFirstPenalty;
    int unused = 0;
    total += BestPoints(all_ & ~claimed, &unused, 0);
    return total;
  }

  const Candidate& candidate(int k) const { return candidates_[k]; }
  bool Capped() const { return !ceiling_.Empty(); }

 private:
  // The best points for a group of contracts, and the group's score: for
  // each contract within one point of its rule value 1000 when it is
  // plausible and 250 when its strain was not solved, minus the total error (the
  // best contract's error weighted). With `fixed` >= 0 the points are fixed:
  // 0 for the contracts no entry awards, 10 for the first entry.
  long BestPoints(const Bits& group, int* best_points, int fixed) const {
    *best_points = fixed < 0 ? 0 : fixed;
    if (group.Empty()) return 0;
    const bool floored = !(group & floor_).Empty();
    if (floored && fixed >= 0 && fixed < kGameFloor) return -kTopFirstPenalty;
    const bool capped = !(group & ceiling_).Empty();
    if (capped && fixed > 0) return -kTopFirstPenalty;
    int plausible[11], unvalued[11];
    for (int v = 0; v <= 10; ++v) {
      const Bits at = group & value_[v];
      plausible[v] = (at & plausible_).Count();
      unvalued[v] = at.Count() - plausible[v];
    }
    const bool has_top = top_ >= 0 && group.Has(top_);
    long best = 0;
    const int low = fixed >= 0 ? fixed : (floored ? kGameFloor : 0);
    const int high = fixed >= 0 ? fixed : (capped ? 0 : 10);
    for (int p = low; p <= high; ++p) {
      long score = 0;
      for (int v = 0; v <= 10; ++v) {
        const int h = plausible[v] + unvalued[v];
        if (!h) continue;
        const int error = v > p ? v - p : p - v;
        if (error <= 1) score += 1000L * plausible[v] + 250L * unvalued[v];
        score -= static_cast<long>(error) * h;
      }
      if (has_top) score -= (kTopWeight - 1) * (10 - p);
      if (p == low || score > best) {
        best = score;
        *best_points = p;
      }
    }
    return best;
  }

  void BuildCandidates() {
    // Entries by declarer are worth trying only where the declarer changes
    // the award: West against East, or a North-South contract.
    std::map<std::string, std::set<int>> awards_by_contract;
    for (int i = 0; i < count_; ++i) {
      const ScoredContract& c = awards_.contracts[i];
      if (c.east_west) awards_by_contract[c.text.substr(0, 3)].insert(c.award);
    }
    std::set<std::string> keys;
    for (int i = 0; i < count_; ++i) {
      const ScoredContract& c = awards_.contracts[i];
      const std::string& text = c.text;
      if (text == "PASS") {
        keys.insert("PASS");
        continue;
      }
      const char doubling = text[2] == 'X' ? 'X' : (text[1] == 'N' ? 'T' : ' ');
      keys.insert(std::string{text[0], text[1], doubling, ' '});
      if (!c.east_west || awards_by_contract[text.substr(0, 3)].size() > 1) {
        keys.insert(std::string{text[0], text[1], doubling, text[3]});
      }
    }
    keys.insert("SLAM");
    keys.insert("GAME");
    keys.insert("PART");
    for (const std::string& key : keys) {
      Candidate c;
      c.key = key;
      const std::string entry = key + "00";
      for (int i = 0; i < count_; ++i) {
        switch (EntryPass(awards_.contracts[i].text, entry)) {
          case AwardPass::kExact: c.exact.Set(i); break;
          case AwardPass::kCategory: c.category.Set(i); break;
          case AwardPass::kNearest: c.nearest.Set(i); break;
          case AwardPass::kNone: break;
        }
      }
      if (c.exact.Empty() && c.category.Empty() && c.nearest.Empty()) continue;
      // A declarer entry that awards exactly what the any-declarer entry
      // awards adds nothing.
      bool duplicate = false;
      for (const Candidate& other : candidates_) {
        if (other.exact.w[0] == c.exact.w[0] && other.exact.w[1] == c.exact.w[1] &&
            other.exact.w[2] == c.exact.w[2] &&
            other.category.w[0] == c.category.w[0] &&
            other.category.w[1] == c.category.w[1] &&
            other.category.w[2] == c.category.w[2] &&
            other.nearest.w[0] == c.nearest.w[0] &&
            other.nearest.w[1] == c.nearest.w[1] &&
            other.nearest.w[2] == c.nearest.w[2]) {
          duplicate = true;
          break;
        }
      }
      if (duplicate) continue;
      if (key == "SLAM") slam_key_ = static_cast<int>(candidates_.size());
      candidates_.push_back(std::move(c));
    }
  }

  const DealAwards& awards_;
  std::vector<Candidate> candidates_;
  Bits all_;
  Bits plausible_;
  Bits floor_;    // the slam's game: at least kGameFloor
  Bits ceiling_;  // slams on a deal below game: nothing
  Bits value_[11];
  int count_ = 0;
  int top_ = -1;
  int slam_key_ = -1;
};

std::string PointsText(int points) {
  std::string text = std::to_string(points);
  return text.size() < 2 ? " " + text : text;
}

}  // namespace

void MeasureFidelity(const DealAwards& awards, EntryChoice& choice) {
  choice.east_west = choice.east_west_close = choice.all = choice.all_close = 0;
  choice.plausible = choice.plausible_close = 0;
  for (const ScoredContract& c : awards.contracts) {
    const bool close =
        std::abs(LookupAward(c.text, choice.table) - c.award) <= 1;
    ++choice.all;
    choice.all_close += close;
    if (c.east_west) {
      ++choice.east_west;
      choice.east_west_close += close;
    }
    if (c.plausible) {
      ++choice.plausible;
      choice.plausible_close += close;
    }
  }
}

EntryChoice ChooseAwardEntries(const DealAwards& awards) {
  Chooser chooser(awards);
  Shape shape;
  long best = 0;
  bool found = false;
  for (int first : chooser.BestKeys()) {
    for (bool slam_guard : {false, true}) {
      if (slam_guard && !chooser.Capped()) continue;
      const Shape trial = chooser.Search(first, slam_guard);
      const long score = chooser.Evaluate(trial, nullptr);
      if (!found || score > best) {
        shape = trial;
        best = score;
        found = true;
      }
    }
  }
  int points[kAwardEntryCount] = {};
  chooser.Evaluate(shape, points);

  EntryChoice choice;
  choice.table.fill(std::string(kAwardEntrySize, ' '));
  for (int i = 0; i < shape.size; ++i) {
    choice.table[i] = chooser.candidate(shape.keys[i]).key + PointsText(points[i]);
  }
  MeasureFidelity(awards, choice);
  return choice;
}

}  // namespace korvale::libtool
