#pragma once
// What the report leaves unsaid, worked out from the workspace after a run: which pivot made a
// system "Matriz Singular" and what power of ten would let it pass, and for a solved system how
// well conditioned it is and how many digits of its roots to trust. Every figure is computed in
// the report's arithmetic, so that it is the same on every platform.

#include <memory>
#include <optional>

#include "solver/workspace.h"

namespace solver {

// A pivot that does not exceed the tolerance: its column and its magnitude.
struct FailedPivot {
    int column = 0;
    double magnitude = 0;
};

// A workspace of its own holding EnteredA[1..N] times 10^power (power 0: as entered) as its
// EnteredA, factorised in A as the run does it. Throws EOverflow where the scaled matrix or its
// factorisation leaves the double range.
std::unique_ptr<SolverWorkspace> FactorizedScaled(const SolverWorkspace& ws, int power);

// The pivot that made the factorisation in ws "Matriz Singular", none when it passed.
std::optional<FailedPivot> FirstFailedPivot(const SolverWorkspace& factorized);

// The smallest power k ≥ 1 for which EnteredA times 10^k passes every pivot test, found by
// factorising the scaled matrices themselves (rounding makes a pivot scale by about, not exactly,
// 10^k); none when no power does before the matrix leaves the double range, a pivot of zero
// among the causes.
std::optional<int> PassingPowerOfTen(const SolverWorkspace& ws);

// The 1-norm condition number of the entered matrix and its two factors.
struct Condition {
    double norm = 0;         // ||A||1, the largest column sum of magnitudes
    double inverseNorm = 0;  // ||A^-1||1, of the inverse from the factors, by N solves
    double number = 0;       // their product, infinite when beyond the double range
};

// κ1 of EnteredA, from the factors in A and RowOrder (a system that passed every pivot test);
// none when a column of the inverse leaves the double range.
std::optional<Condition> ConditionNumber(const SolverWorkspace& ws);

// ||B − EnteredA·X||inf / (||EnteredA||inf·||X||inf + ||B||inf), 0 when both are 0.
double RelativeResidual(const SolverWorkspace& ws);

// About how many significant digits of the roots are correct for that condition number: 15 less
// floor(log10 κ), within 0 .. 15 (about 16 less log10 κ, the double's 16 digits less what the
// condition can cost).
int TrustedDigits(double conditionNumber);

}  // namespace solver
