/*
 * Analyses deals: it picks each deal's scripted call and optional reference auction, then solves
 * double-dummy tables in batches of kSolverBatch deals. Layouts a SolvedStore already holds are
 * reused, and newly solved ones are added to it. Each deal's tables start with its own lie,
 * followed by North-South layouts. A deal whose decision is close over the first `layouts` tables
 * is extended to `close_layouts`. CompleteDeal then derives par, contract awards and entries,
 * except when share_count above 1 splits the deals between processes.
 */
#include "library_builder/analysis.h"

#include <algorithm>

#include "library_builder/layout_budget.h"
#include "library_builder/layouts.h"
#include "library_builder/scripted_call.h"
#include "library_builder/solved_store.h"

namespace korvale::libtool {

void CompleteDeal(LibraryDeal& d, std::span<const DdTable> layouts) {
  // Par comes from the deal's own table only; the awards use every layout, with the reference
  // contracts as candidates (empty without a reference bidder).
  d.par = ComputePar(d.deal, d.dd);
  d.awards = ScoreReachableContracts(d.deal, layouts, d.scripted_call,
                                     d.reference.contracts);
  d.entries = ChooseAwardEntries(d.awards);
}

void CompleteDeal(LibraryDeal& d) {
  CompleteDeal(d, std::span<const DdTable>(&d.dd, 1));
}

std::vector<LibraryDeal> AnalyseDeals(const std::vector<FullDeal>& deals,
                                      const AnalyseOptions& options) {
  // This first pass fills calls and reference auctions for every deal, including those outside
  // this process's share.
  std::vector<LibraryDeal> library(deals.size());
  for (std::size_t i = 0; i < deals.size(); ++i) {
    library[i].deal = deals[i];
    library[i].scripted_call = ChooseScriptedCall(deals[i]);
    if (options.reference) {
      library[i].reference = options.reference(deals[i], library[i].scripted_call);
    }
  }
  std::vector<std::filesystem::path> also_read(options.also_read.begin(),
                                              options.also_read.end());
  SolvedStore store(options.solved_path, also_read);
  // At least one table is kept because tables.front() is read. A negative close_layouts becomes 0,
  // which the close_layouts > per_deal test then ignores.
  const std::size_t per_deal = static_cast<std::size_t>(std::max(1, options.layouts));
  const std::size_t close_layouts = static_cast<std::size_t>(std::max(0, options.close_layouts));
  for (std::size_t start = 0; start < deals.size(); start += kSolverBatch) {
    const std::size_t end = std::min<std::size_t>(start + kSolverBatch, deals.size());
    // The deals' own tables, every strain, in one batch for those not solved
    // before.
    auto mine = [&](std::size_t i) {
      // With share_count 3 and share 1, deals 1, 4, 7 and so on belong to this process.
      return options.share_count <= 1 ||
             static_cast<int>(i % options.share_count) == options.share;
    };
    std::vector<FullDeal> unsolved;
    for (std::size_t i = start; i < end; ++i) {
      const LibraryDeal& d = library[i];
      if (mine(i) && store.Find(d.deal, d.scripted_call, NeededStrains(d.deal, d.scripted_call),
                                per_deal).empty()) {
        unsolved.push_back(d.deal);
      }
    }
    // own holds one table per unsolved deal, in order. next walks it in step because the second
    // loop visits the same deals in the same order.
    const std::vector<DdTable> own = SolveBatch(unsolved);
    std::size_t next = 0;
    for (std::size_t i = start; i < end; ++i) {
      LibraryDeal& d = library[i];
      if (!mine(i)) continue;
      const unsigned strains = NeededStrains(d.deal, d.scripted_call);
      const std::span<const DdTable> known = store.Find(d.deal, d.scripted_call, strains, per_deal);
      std::vector<DdTable> tables(known.begin(), known.end());
      // known may hold fewer than per_deal tables; extend_to then solves only the rest.
      if (tables.empty()) tables.push_back(own[next++]);
      // Only the layouts not known yet are solved: the first ones of the
      // deal's stream are the same whatever the count.
      auto extend_to = [&](std::size_t count) {
        if (tables.size() >= count) return;
        const Layouts layouts = NorthSouthLayouts(d.deal, d.scripted_call,
                                                  static_cast<int>(count));
        d.layout_repeats = layouts.repeats;
        const std::vector<DdTable> solved = SolveStrains(
            std::span<const FullDeal>(layouts.deals).subspan(tables.size()), strains);
        tables.insert(tables.end(), solved.begin(), solved.end());
        store.Add(d.deal, d.scripted_call, strains, tables);
      };
      // When per_deal is 1, extend_to returns at once, so a freshly solved own table is stored
      // here.
      if (known.empty() && per_deal == 1) store.Add(d.deal, d.scripted_call, strains, tables);
      extend_to(per_deal);
      if (close_layouts > per_deal &&
          CloseDecision(ScoreReachableContracts(d.deal, tables, d.scripted_call))) {
        const std::span<const DdTable> more =
            store.Find(d.deal, d.scripted_call, strains, close_layouts);
        // The store may hold more tables than were found at per_deal, for example those added by
        // another process.
        if (more.size() > tables.size()) tables.assign(more.begin(), more.end());
        extend_to(close_layouts);
      }
      d.dd = tables.front();
      // In shared mode deals are only solved, not completed.
      if (options.share_count <= 1) CompleteDeal(d, tables);
      if (options.progress) options.progress(static_cast<int>(i + 1));
    }
  }
  return library;
}

}  // namespace korvale::libtool
