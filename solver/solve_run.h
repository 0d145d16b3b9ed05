#pragma once
// The solve run started by "Executar": entry, factorisation, verdict, right-hand sides, roots.

#include "numtext/number_format.h"
#include "solver/run_interfaces.h"
#include "solver/workspace.h"

namespace solver {

// One whole run, reals read and written in the given format. Conversion and overflow errors end
// it at once, as numtext exceptions; the report and the workspace keep what was written before.
void RunSolve(SolverWorkspace& ws, Prompter& prompter, Report& report,
              const numtext::NumberFormat& format);

}  // namespace solver
