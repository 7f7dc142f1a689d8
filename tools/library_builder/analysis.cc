#include "library_builder/analysis.h"

#include <algorithm>

#include "library_builder/scripted_call.h"

namespace korvale::libtool {

void CompleteDeal(LibraryDeal& d) {
  d.par = ComputePar(d.deal, d.dd);
  d.awards = ScoreReachableContracts(d.deal, d.dd, d.scripted_call);
  d.entries = ChooseAwardEntries(d.awards);
}

std::vector<LibraryDeal> AnalyseDeals(const std::vector<FullDeal>& deals,
                                      const AnalyseOptions& options) {
  std::vector<LibraryDeal> library(deals.size());
  int scripted = 0;
  for (std::size_t i = 0; i < deals.size(); ++i) {
    library[i].deal = deals[i];
    const std::string call = ChooseScriptedCall(deals[i]);
    if (call != "    " &&
        scripted * 100 < options.scripted_percent * static_cast<int>(i + 1)) {
      library[i].scripted_call = call;
      ++scripted;
    }
  }
  for (std::size_t start = 0; start < deals.size(); start += kSolverBatch) {
    const std::size_t count = std::min<std::size_t>(kSolverBatch, deals.size() - start);
    const std::vector<DdTable> tables =
        SolveBatch(std::span<const FullDeal>(deals).subspan(start, count));
    for (std::size_t k = 0; k < count; ++k) {
      LibraryDeal& d = library[start + k];
      d.dd = tables[k];
      CompleteDeal(d);
    }
    if (options.progress) options.progress(static_cast<int>(start + count));
  }
  return library;
}

}  // namespace korvale::libtool
