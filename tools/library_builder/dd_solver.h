#pragma once
// Double-dummy analysis through the DDS library: tables of tricks for every
// strain and declarer, solved in batches with all threads, and the par of a
// deal from its table.

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "library_builder/contract_awards.h"
#include "library_builder/full_deal.h"

namespace korvale::libtool {

// Deals solved together in one call (the solver's limit for five strains).
inline constexpr int kSolverBatch = 32;

struct SolverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Sets the solver to use every core (once per run).
void InitSolver();

// The trick tables of up to kSolverBatch deals in one solver call.
// Throws SolverError with the solver's message on failure.
std::vector<DdTable> SolveBatch(std::span<const FullDeal> deals);

// The trick tables of any number of deals, solved only in `strains` (bit s
// for strain s; the other strains' entries are 0), in as few solver calls
// as the solver's limits allow. Throws SolverError.
std::vector<DdTable> SolveStrains(std::span<const FullDeal> deals, unsigned strains);

struct Par {
  int score_ns = 0;        // par score from North-South's side
  std::string contracts;   // "EW 4S", "NS 5DX-1", several joined by ","
};

// The par of a deal for its dealer and vulnerability.
Par ComputePar(const FullDeal& deal, const DdTable& table);

}  // namespace korvale::libtool
