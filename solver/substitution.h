#pragma once
// The right-hand side, its reordering, the two substitutions and the roots.

#include "numtext/number_format.h"
#include "solver/run_interfaces.h"
#include "solver/workspace.h"

namespace solver {

// Asks for B[1..N].
void EnterRightHandSide(SolverWorkspace& ws, Prompter& prompter,
                        const numtext::NumberFormat& format);

// ReorderedB[i] := B[RowOrder[i]].
void ReorderRightHandSide(SolverWorkspace& ws);

// The listings of B as entered and reordered.
void ListRightHandSide(const SolverWorkspace& ws, Report& report,
                       const numtext::NumberFormat& format);

// L·Y = ReorderedB, with the unit diagonal of L.
void SolveForward(SolverWorkspace& ws);

// U·X = Y.
void SolveBack(SolverWorkspace& ws);

void ListRoots(const SolverWorkspace& ws, Report& report, const numtext::NumberFormat& format);

}  // namespace solver
