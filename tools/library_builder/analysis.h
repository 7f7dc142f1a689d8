#pragma once
// The analysis of a library's deals: the scripted North-South call, the
// layouts of the North-South cards and their double-dummy tables, par, the
// expected value and award of every reachable contract and the ten entries
// of the AWARDS record.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "library_builder/contract_awards.h"
#include "library_builder/dd_solver.h"
#include "library_builder/entry_choice.h"
#include "library_builder/full_deal.h"

namespace korvale::libtool {

// Layouts per deal in a shipped library: the awards of the leading
// contracts move by less than a point beyond it (bench/LIBRARY.md).
inline constexpr int kDefaultLayouts = 20;

// One call of a reference auction: the seat ("N", "E", "S", "W"), the call
// ("1S", "3NT", "Pass", "X", "XX") and, for East-West's calls, what it
// shows.
struct AuctionStep {
  char seat = 'N';
  std::string call;
  std::string meaning;
};

// What a sound East-West pair bids on a deal: the auction from the dealer,
// and the contracts it and its close alternatives reach (4-character texts,
// the auction's own first).
struct SoundAuction {
  std::vector<AuctionStep> calls;
  std::vector<std::string> contracts;
};

// The source of a deal's sound auction, given its scripted North-South call.
using AuctionSource =
    std::function<SoundAuction(const FullDeal& deal, const std::string& scripted_call)>;

struct LibraryDeal {
  FullDeal deal;
  std::string scripted_call = "    ";
  DdTable dd;  // the deal's own table, every strain
  Par par;
  DealAwards awards;
  EntryChoice entries;
  SoundAuction reference;  // empty without a reference bidder
  int layout_repeats = 0;  // layouts that fell back on the deal's own hands
  std::string event, board;  // of an imported deal's source, if any
};

struct AnalyseOptions {
  int layouts = kDefaultLayouts;
  // Layouts in all for a deal whose decision is close (CloseDecision over
  // the first `layouts`); 0 or no more than `layouts`: none extra.
  int close_layouts = 0;
  // A file of solved layouts (SolvedStore): deals found there are not
  // solved again, newly solved ones are appended. Empty: none.
  std::string solved_path;
  // More solved files, only read (those of other processes or machines).
  std::vector<std::string> also_read;
  // Solve only deal numbers n (from 0) with n % share_count == share, and
  // complete nothing: several processes can fill solved files side by side.
  int share = 0, share_count = 1;
  // The sound auction of every deal, whose contracts are the candidates for
  // its top; none: every sound choice of East-West's own.
  AuctionSource reference;
  // Called after every deal with the number of deals done.
  std::function<void(int done)> progress;
};

// Analyses the deals in order. Every deal for which the rules find a
// scripted call gets it (a North-South hand that would open never stays
// silent). Throws SolverError when the solver fails.
std::vector<LibraryDeal> AnalyseDeals(const std::vector<FullDeal>& deals,
                                      const AnalyseOptions& options);

// Par, awards and entries of one deal from the tables of its layouts (the
// first is the deal's own); the top among `reference`'s contracts.
void CompleteDeal(LibraryDeal& deal, std::span<const DdTable> layouts);

// The same from the deal's own table alone.
void CompleteDeal(LibraryDeal& deal);

}  // namespace korvale::libtool
