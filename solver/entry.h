#pragma once
// The order prompt, the matrix entry and the listing of the matrix as entered.

#include <string_view>

#include "numtext/number_format.h"
#include "solver/run_interfaces.h"
#include "solver/workspace.h"

namespace solver {

// The order prompt's caption, and the report line written before each time it is asked.
inline constexpr std::string_view kOrderLine =
    " Forneca o numero de equacoes , tal que 0 < n < 51 ";

// Asks for N until 0 < N < 51, then for every coefficient row by row; writes N, A, RowOrder
// and the copy EnteredA.
void EnterCoefficients(SolverWorkspace& ws, Prompter& prompter, Report& report,
                       const numtext::NumberFormat& format);

void ListEnteredMatrix(const SolverWorkspace& ws, Report& report,
                       const numtext::NumberFormat& format);

}  // namespace solver
