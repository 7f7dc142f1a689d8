// The East-West reference bidder over a deal library: time per deal, and
// the spread of its contracts.
//
//   build/bench/ew_bidder_bench [LIBRARY.PBN] [SYSTEM] [ROUNDS] [SHOW]
//   (defaults data/LIBRARY.PBN, data/system.txt, 5 rounds, 0 auctions shown)
//
// Each round bids every deal of the library once; the median round is
// reported per deal. SHOW prints that many deals' auctions, for reading.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "library_builder/ew_bidder.h"
#include "library_builder/pbn_reader.h"

using namespace korvale::libtool;

namespace {

// One library deal as the benchmark bids it: the parsed deal and its scripted string, which is
// four spaces unless the game carries a KorvaleScripted tag.
struct LibraryDeal {
  FullDeal deal;
  std::string scripted = "    ";
};

// Reads the whole file as bytes and parses it in one go; the program exits with status 1 if the
// stream failed or ReadPbnGames returns a true value. Games that GameDeal cannot turn into a deal
// are skipped without notice.
std::vector<LibraryDeal> ReadLibrary(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<PbnGame> games;
  if (!in || ReadPbnGames(text.str(), games)) {
    std::fprintf(stderr, "%s: cannot be read as PBN\n", path);
    std::exit(1);
  }
  std::vector<LibraryDeal> deals;
  for (std::size_t i = 0; i < games.size(); ++i) {
    std::optional<PbnFault> fault;
    // Game numbers passed to GameDeal are 1-based, so the first game is 1.
    const std::optional<FullDeal> deal = GameDeal(games[i], static_cast<int>(i) + 1, fault);
    if (!deal) continue;
    LibraryDeal entry{*deal};
    if (const PbnTag* tag = games[i].Find("KorvaleScripted")) entry.scripted = tag->value;
    // Pads or cuts the tag to exactly four characters: "P" becomes "P   " and "PPPPP" becomes
    // "PPPP".
    entry.scripted.resize(4, ' ');
    deals.push_back(entry);
  }
  return deals;
}

}  // namespace

int main(int argc, char** argv) {
  const char* library = argc > 1 ? argv[1] : "data/LIBRARY.PBN";
  const char* system_file = argc > 2 ? argv[2] : "data/system.txt";
  // Rounds are at least 1, so a non-number or zero still gives one round and per_deal_us is never
  // empty when the median is taken.
  const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
  const int show = argc > 4 ? std::atoi(argv[4]) : 0;

  // load_ms covers loading the system and reading the library, not any bidding.
  const auto start = std::chrono::steady_clock::now();
  const BiddingSystem system = BiddingSystem::Load(system_file);
  const std::vector<LibraryDeal> deals = ReadLibrary(library);
  const double load_ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // Stopping here also keeps the per-deal divisions below from dividing by zero.
  if (deals.empty()) {
    std::fprintf(stderr, "%s: no deals\n", library);
    return 1;
  }

  std::vector<double> per_deal_us;
  std::map<std::string, int> kinds;
  std::size_t alternatives = 0;
  for (int round = 0; round < rounds; ++round) {
    const auto t0 = std::chrono::steady_clock::now();
    for (const LibraryDeal& d : deals) {
      const ReferenceAuction auction = BidReference(d.deal, d.scripted, system);
      // Every round bids every deal for timing, but only round 0 counts contract kinds and
      // alternatives, so the totals are per deal, not per round.
      if (round == 0) {
        const std::string& c = auction.contract;
        // Reads the contract by position: level digit first, strain second, declarer fourth. For
        // example, "3NTE" gives level 3, strain N and declarer E, which is an East-West game, and
        // "2H E" is an East-West part-score.
        const bool ns = c != "PASS" && (c[3] == 'N' || c[3] == 'S');
        const int level = c == "PASS" ? 0 : c[0] - '0';
        // The checks go in order: pass-out, then any North-South declarer, then slam at level 6 or
        // more. Game needs no-trump at 3, spades or hearts at 4, or any strain at 5.
        const char* kind = c == "PASS" ? "pass-out"
                           : ns        ? "North-South declare"
                           : level >= 6 ? "East-West slam"
                           : (c[1] == 'N' && level >= 3) || ((c[1] == 'S' || c[1] == 'H') && level >= 4) ||
                                     level >= 5
                               ? "East-West game"
                               : "East-West part-score";
        ++kinds[kind];
        alternatives += auction.alternatives.size();
      }
      // A deal's number comes from its offset in the vector. A negative SHOW passes the size check
      // but matches no offset, so nothing is printed.
      if (round == 0 && static_cast<std::size_t>(show) > 0 &&
          static_cast<int>(&d - deals.data()) < show) {
        std::printf("%4d %s %s:", static_cast<int>(&d - deals.data()) + 1,
                    PbnDealText(d.deal).c_str(), d.scripted.c_str());
        std::printf(" (%c)", d.deal.dealer);
        for (const BidStep& step : auction.calls) std::printf(" %s", step.call.c_str());
        std::printf("  => %s", auction.contract.c_str());
        for (const std::string& alt : auction.alternatives) std::printf(" | %s", alt.c_str());
        std::printf("\n");
        // Any value of SHOW_ALTERNATIVES, even an empty one, turns on the listing of each
        // alternative auction's calls.
        if (std::getenv("SHOW_ALTERNATIVES")) {
          for (const auto& calls : auction.alternative_calls) {
            std::printf("       ");
            for (const BidStep& step : calls) std::printf(" %s", step.call.c_str());
            std::printf("\n");
          }
        }
      }
    }
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    // Each round records its time divided by the number of deals.
    per_deal_us.push_back(us / static_cast<double>(deals.size()));
  }
  std::sort(per_deal_us.begin(), per_deal_us.end());
  // After the sort, the entry at index size/2 is taken as the median. With an even number of
  // rounds this is the upper middle, for example index 2 of 4.
  std::printf("%zu deals, %d rounds: median %.1f us per deal (fastest round %.1f, slowest %.1f);"
              " system and library read in %.1f ms\n",
              deals.size(), rounds, per_deal_us[per_deal_us.size() / 2], per_deal_us.front(),
              per_deal_us.back(), load_ms);
  std::printf("%.2f alternatives per deal;", static_cast<double>(alternatives) / deals.size());
  // std::map keeps the kinds in alphabetical order, so the line always lists them in that order.
  for (const auto& [kind, count] : kinds) std::printf(" %s %d;", kind.c_str(), count);
  std::printf("\n");
  return 0;
}
