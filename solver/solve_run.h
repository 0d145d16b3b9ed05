#pragma once
// The solve run started by "Executar": entry, factorisation, verdict, right-hand sides, roots.

#include "solver/dialogs.h"
#include "solver/workspace.h"

namespace solver {

// One whole run. Conversion and overflow errors end it at once, as numtext exceptions; the
// report and the workspace keep what was written before.
void RunSolve(SolverWorkspace& ws, Prompter& prompter, Report& report);

}  // namespace solver
