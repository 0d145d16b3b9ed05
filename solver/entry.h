#pragma once
// The order prompt, the matrix entry and the listing of the matrix as entered.

#include <string_view>

#include "numtext/number_format.h"
#include "solver/run_interfaces.h"
#include "solver/run_texts.h"  // kOrderLine
#include "solver/workspace.h"

namespace solver {

// Asks for N until 0 < N < 51, then for every coefficient row by row; writes N, A, RowOrder
// and the copy EnteredA.
void EnterCoefficients(SolverWorkspace& ws, Prompter& prompter, Report& report,
                       const numtext::NumberFormat& format);

void ListEnteredMatrix(const SolverWorkspace& ws, Report& report,
                       const numtext::NumberFormat& format);

}  // namespace solver
