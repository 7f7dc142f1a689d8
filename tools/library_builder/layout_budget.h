#pragma once
// Where a library build spends its layouts. Awards settle as layouts are
// added, but most deals have a clear answer long before their leading
// contracts stop moving; extra layouts pay only where the answer is close.

#include "library_builder/contract_awards.h"

namespace korvale::libtool {

// The deal's two leading contracts lie within a point of each other: the
// best and the highest-scoring other plausible contract (the same contract
// by the other declarer is not another contract). Such a deal gets the
// extra layouts.
bool CloseDecision(const DealAwards& awards);

}  // namespace korvale::libtool
