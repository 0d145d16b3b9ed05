/*
 * Works out diagnostics from a workspace after a run, with its sums and products kept in numtext's
 * Extended type. FactorizedScaled rebuilds the entered matrix times a power of ten and factorises
 * it afresh. PassingPowerOfTen alternates it with FirstFailedPivot, raising the power until no
 * pivot fails. ConditionNumber reuses the factors in A and RowOrder, RelativeResidual needs B and
 * X from a solve, and TrustedDigits takes only a number.
 */
#include "solver/diagnosis.h"

#include <cmath>
#include <memory>

#include "numtext/errors.h"
#include "numtext/extended.h"
#include "numtext/powers_of_ten.h"
#include "numtext/real_store.h"
#include "solver/factorization.h"
#include "solver/substitution.h"

namespace solver {
namespace {

using numtext::Extended;

// Beyond this power every double matrix has left the double range or become zero.
constexpr int kLargestUsefulPower = 700;

Extended Magnitude(double value) { return numtext::Abs(static_cast<Extended>(value)); }

// How many powers of ten a failed pivot of this magnitude can be scaled by and still not exceed
// the tolerance, at least 1: a step that never passes the least power at which it would.
int StepTowardTolerance(double magnitude) {
    int step = 1;
    Extended scaled = static_cast<Extended>(magnitude) * 10;
    // For 3e-200 the loop stops at step 197, where 3e-3 times 10 is no longer below the tolerance.
    // 3e-3 itself still fails, so the next round adds 1, giving 198.
    while (scaled * 10 < PivotTolerance) {
        scaled = scaled * 10;
        ++step;
    }
    return step;
}

Extended LargerOf(Extended a, Extended b) { return a < b ? b : a; }

}  // namespace

std::unique_ptr<SolverWorkspace> FactorizedScaled(const SolverWorkspace& ws, int power) {
    auto trial = std::make_unique<SolverWorkspace>();
    trial->N = ws.N;
    for (int i = 1; i <= ws.N; ++i) {
        for (int j = 1; j <= ws.N; ++j) {
            numtext::StoreReal(trial->EnteredA[i][j],
                               numtext::ScaleByPowerOfTen(ws.EnteredA[i][j], power));
            trial->A[i][j] = trial->EnteredA[i][j];
        }
        trial->RowOrder[i] = i;
    }
    FactorizeLU(*trial);
    trial->Stage = IsSingular(*trial) ? RunStage::Singular : RunStage::RightHandSide;
    return trial;
}

std::optional<FailedPivot> FirstFailedPivot(const SolverWorkspace& factorized) {
    // The stopped column is checked first because after an early stop A[N][N] was never
    // eliminated. For N ≥ 2, column N is never searched, so its pivot is read from A[N][N].
    if (!ExceedsPivotTolerance(factorized.PivotMax)) {
        return FailedPivot{factorized.PivotColumn, factorized.PivotMax};
    }
    const double last = std::fabs(factorized.A[factorized.N][factorized.N]);
    if (!ExceedsPivotTolerance(last)) return FailedPivot{factorized.N, last};
    return std::nullopt;
}

std::optional<int> PassingPowerOfTen(const SolverWorkspace& ws) {
    int power = 0;
    try {
        for (auto failed = FirstFailedPivot(*FactorizedScaled(ws, 0)); failed;
             failed = FirstFailedPivot(*FactorizedScaled(ws, power))) {
            // A zero pivot stays zero at every power, and StepTowardTolerance would never return
            // on it.
            if (failed->magnitude == 0) return std::nullopt;
            power += StepTowardTolerance(failed->magnitude);
            if (power > kLargestUsefulPower) return std::nullopt;
        }
    } catch (const numtext::EOverflow&) {
        return std::nullopt;
    }
    return power;
}

std::optional<Condition> ConditionNumber(const SolverWorkspace& ws) {
    const int n = ws.N;
    Extended norm = 0;
    // For rows (2,1,1), (4,-6,0), (-2,7,2) the column sums are 8, 14 and 3, so the norm is 14.
    for (int j = 1; j <= n; ++j) {
        Extended sum = 0;
        for (int i = 1; i <= n; ++i) sum = sum + Magnitude(ws.EnteredA[i][j]);
        norm = LargerOf(norm, sum);
    }
    // Column j of the inverse solves A·x = e_j, with the factors as the run's own substitutions.
    const auto solve = std::make_unique<SolverWorkspace>();
    solve->N = n;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) solve->A[i][j] = ws.A[i][j];
    }
    Extended inverseNorm = 0;
    try {
        for (int j = 1; j <= n; ++j) {
            // The 1 sits where row i of the factors came from entered row j, as
            // ReorderRightHandSide would place it from B = e_j. With RowOrder 2, 1, 3 and j = 1
            // this gives (0, 1, 0).
            for (int i = 1; i <= n; ++i) solve->ReorderedB[i] = ws.RowOrder[i] == j ? 1.0 : 0.0;
            SolveForward(*solve);
            SolveBack(*solve);
            Extended sum = 0;
            for (int i = 1; i <= n; ++i) sum = sum + Magnitude(solve->X[i]);
            inverseNorm = LargerOf(inverseNorm, sum);
        }
    } catch (const numtext::EOverflow&) {
        return std::nullopt;
    }
    return Condition{numtext::ToDouble(norm), numtext::ToDouble(inverseNorm),
                     numtext::ToDouble(norm * inverseNorm)};
}

double RelativeResidual(const SolverWorkspace& ws) {
    Extended residual = 0, matrix = 0, roots = 0, rightHandSide = 0;
    for (int i = 1; i <= ws.N; ++i) {
        Extended product = 0, row = 0;
        for (int j = 1; j <= ws.N; ++j) {
            product = product + static_cast<Extended>(ws.EnteredA[i][j]) * ws.X[j];
            row = row + Magnitude(ws.EnteredA[i][j]);
        }
        residual = LargerOf(residual, numtext::Abs(static_cast<Extended>(ws.B[i]) - product));
        matrix = LargerOf(matrix, row);
        roots = LargerOf(roots, Magnitude(ws.X[i]));
        rightHandSide = LargerOf(rightHandSide, Magnitude(ws.B[i]));
    }
    const Extended scale = matrix * roots + rightHandSide;
    // When B and X are all zero, both terms are zero, and 0 is returned instead of 0/0.
    if (scale == 0) return 0;
    return numtext::ToDouble(residual / scale);
}

int TrustedDigits(double conditionNumber) {
    if (!std::isfinite(conditionNumber)) return 0;
    constexpr int kDoubleDigits = 15;
    int lost = 0;
    Extended power = 10;
    // κ = 748 reaches 10 and 100 but not 1000, so 2 digits are lost and 13 remain. Any κ below 10
    // keeps 15.
    while (lost < kDoubleDigits && !(static_cast<Extended>(conditionNumber) < power)) {
        ++lost;
        power = power * 10;
    }
    return kDoubleDigits - lost;
}

}  // namespace solver
