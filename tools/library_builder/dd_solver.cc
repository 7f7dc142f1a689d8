/*
 * Wraps the DDS library. SolveBatch and SolveStrains turn deals into DdTable trick tables through
 * SolveChunk, which copies each deal's card masks into one CalcAllTables request and copies back
 * only the requested strains. Any solver fault becomes a SolverError carrying the library's own
 * message text. ComputePar feeds a finished table to the solver's dealer-par routine and rewrites
 * its contract strings into side-first form. InitSolver configures the solver's threads.
 */
#include "library_builder/dd_solver.h"

#include <dds/dll.h>

#include <algorithm>
#include <bit>
#include <memory>

namespace korvale::libtool {
namespace {

// ErrorMessage fills the buffer with the solver's text for the return code, which is then prefixed
// so the source of the error is clear.
std::string SolverMessage(int code) {
  char line[80] = {};
  ErrorMessage(code, line);
  return "double-dummy solver: " + std::string(line);
}

// "4S*-EW-1" (the solver's dealer-par form) as "EW 4SX-1".
std::string ParContractText(const char* text) {
  // Splits at the first dash: for "4S*-EW-1" the contract is "4S*", the side "EW" and the result
  // "-1". A string with no dash is returned unchanged, and a remainder with no sign is kept whole
  // as the side.
  std::string s(text);
  const std::size_t dash = s.find('-');
  if (dash == std::string::npos) return s;
  std::string contract = s.substr(0, dash);
  std::string rest = s.substr(dash + 1);
  std::string side = rest, result;
  const std::size_t sign = rest.find_first_of("+-");
  if (sign != std::string::npos) {
    side = rest.substr(0, sign);
    result = rest.substr(sign);
  }
  if (!contract.empty() && contract.back() == '*') contract.back() = 'X';
  return side + " " + contract + result;
}

}  // namespace

// Zero lets the solver choose its own thread count.
void InitSolver() { SetMaxThreads(0); }

namespace {

// One solver call on at most as many deals as the solver takes at once.
void SolveChunk(std::span<const FullDeal> deals, unsigned strains, DdTable* out) {
  auto input = std::make_unique<ddTableDeals>();
  auto output = std::make_unique<ddTablesRes>();
  input->noOfTables = static_cast<int>(deals.size());
  for (std::size_t i = 0; i < deals.size(); ++i) {
    for (int seat = 0; seat < 4; ++seat) {
      for (int suit = 0; suit < 4; ++suit) {
        input->deals[i].cards[seat][suit] = deals[i].hands[seat][suit];
      }
    }
  }
  int filter[DDS_STRAINS];
  // The solver skips a strain whose filter entry is 1, so each requested strain (a set bit) gets
  // 0.
  for (int s = 0; s < DDS_STRAINS; ++s) filter[s] = (strains >> s) & 1u ? 0 : 1;
  // The -1 asks for no par calculation, since ComputePar works that out separately from a finished
  // table.
  const int rc = CalcAllTables(input.get(), -1, filter, output.get(), nullptr);
  if (rc != RETURN_NO_FAULT) throw SolverError(SolverMessage(rc));
  for (std::size_t i = 0; i < deals.size(); ++i) {
    // Resetting first makes the strains that were not requested read 0 rather than hold stale
    // values.
    out[i] = DdTable{};
    for (int strain = 0; strain < 5; ++strain) {
      if (!((strains >> strain) & 1u)) continue;
      for (int seat = 0; seat < 4; ++seat) {
        out[i].tricks[strain][seat] = output->results[i].resTable[strain][seat];
      }
    }
  }
}

}  // namespace

std::vector<DdTable> SolveBatch(std::span<const FullDeal> deals) {
  if (deals.size() > static_cast<std::size_t>(kSolverBatch)) {
    throw SolverError("double-dummy solver: batch too large");
  }
  std::vector<DdTable> tables(deals.size());
  // Solves all five strains. An empty span makes no solver call and yields an empty vector.
  if (!deals.empty()) SolveChunk(deals, 0x1F, tables.data());
  return tables;
}

std::vector<DdTable> SolveStrains(std::span<const FullDeal> deals, unsigned strains) {
  strains &= 0x1F;
  if (!strains) throw SolverError("double-dummy solver: no strain to solve");
  // The solver caps the deal-strain pairs in one call, so more strains mean fewer deals per call.
  // For example, with per_call 32, 70 deals go in calls of 32, 32 and 6.
  const int per_call =
      std::min<int>(kSolverBatch, MAXNOOFBOARDS / std::popcount(strains));
  std::vector<DdTable> tables(deals.size());
  for (std::size_t first = 0; first < deals.size(); first += per_call) {
    const std::size_t n = std::min<std::size_t>(per_call, deals.size() - first);
    SolveChunk(deals.subspan(first, n), strains, tables.data() + first);
  }
  return tables;
}

Par ComputePar(const FullDeal& deal, const DdTable& table) {
  ddTableResults results{};
  for (int strain = 0; strain < 5; ++strain) {
    for (int seat = 0; seat < 4; ++seat) {
      results.resTable[strain][seat] = table.tricks[strain][seat];
    }
  }
  parResultsDealer par{};
  // A dealer that SeatOf cannot place is treated as seat 0.
  const int dealer = SeatOf(deal.dealer) < 0 ? 0 : SeatOf(deal.dealer);
  Par result;
  if (DealerPar(&results, &par, dealer,
                SolverVulnerability(deal.vulnerability)) != RETURN_NO_FAULT) {
    // On a solver fault the par stays at score 0 with no contracts.
    return result;
  }
  result.score_ns = par.score;
  // At most ten par contracts are listed, joined by commas.
  for (int i = 0; i < par.number && i < 10; ++i) {
    if (i) result.contracts += ",";
    result.contracts += ParContractText(par.contracts[i]);
  }
  return result;
}

}  // namespace korvale::libtool
