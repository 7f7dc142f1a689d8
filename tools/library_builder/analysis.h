#pragma once
// The analysis of a library's deals: double-dummy tables in solver batches,
// par, the scripted North-South call, the award of every reachable contract
// and the ten entries of the AWARDS record.

#include <functional>
#include <string>
#include <vector>

#include "library_builder/contract_awards.h"
#include "library_builder/dd_solver.h"
#include "library_builder/entry_choice.h"
#include "library_builder/full_deal.h"

namespace korvale::libtool {

struct LibraryDeal {
  FullDeal deal;
  std::string scripted_call = "    ";
  DdTable dd;
  Par par;
  DealAwards awards;
  EntryChoice entries;
};

struct AnalyseOptions {
  // Percentage of deals that carry a scripted call, among those where the
  // rules find one: a deal gets its call while the share so far is below it.
  int scripted_percent = 25;
  // Called after every solver batch with the number of deals done.
  std::function<void(int done)> progress;
};

// Analyses the deals in order. Throws SolverError when the solver fails.
std::vector<LibraryDeal> AnalyseDeals(const std::vector<FullDeal>& deals,
                                      const AnalyseOptions& options);

// The scripted calls, awards and entries of one deal whose tricks are known.
void CompleteDeal(LibraryDeal& deal);

}  // namespace korvale::libtool
