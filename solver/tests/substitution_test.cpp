// The forward substitution, whose sums run side by side, against the row-by-row statements, bit
// for bit, also where a value overflows part way.

#include "solver/substitution.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <random>

#include "numtext/double_format.h"
#include "numtext/errors.h"
#include "numtext/fpu_control.h"
#include "numtext/real_store.h"

namespace solver {
namespace {

using numtext::Extended;

void ReferenceSolveForward(SolverWorkspace& ws) {
    for (int i = 1; i <= ws.N; ++i) {
        ws.Sum = 0;
        for (int j = 1; j <= i - 1; ++j) {
            numtext::StoreReal(ws.Sum, ws.Sum + static_cast<Extended>(ws.A[i][j]) * ws.Y[j]);
        }
        numtext::StoreReal(ws.Y[i], static_cast<Extended>(ws.ReorderedB[i]) - ws.Sum);
    }
}

// Runs a solve and tells whether it overflowed; the workspace keeps what it left.
template <typename Solve>
bool Overflows(Solve solve, SolverWorkspace& ws) {
    try {
        solve(ws);
    } catch (const numtext::EOverflow&) {
        return true;
    }
    return false;
}

bool SameBits(const double* a, const double* b, int count) {
    return std::memcmp(a, b, sizeof(double) * static_cast<std::size_t>(count)) == 0;
}

TEST(SolveForward, SameBitsAndSameOverflowAsRowByRow) {
    numtext::SetExtendedPrecision();
    std::mt19937_64 random(21);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    int overflows = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        auto ws = std::make_unique<SolverWorkspace>();
        ws->N = 1 + trial % MaxEquations;
        const bool large = trial % 3 == 0;  // right-hand sides near the top of the range
        for (int i = 1; i <= ws->N; ++i) {
            for (int j = 1; j < i; ++j) ws->A[i][j] = unit(random);
            ws->ReorderedB[i] = unit(random) * (large ? DBL_MAX : 1);
            ws->Y[i] = unit(random);  // left from an earlier run
        }
        auto expected = std::make_unique<SolverWorkspace>(*ws);
        const bool expectedOverflow = Overflows(ReferenceSolveForward, *expected);
        ASSERT_EQ(Overflows(SolveForward, *ws), expectedOverflow) << "trial " << trial;
        ASSERT_TRUE(SameBits(ws->Y, expected->Y, SolverWorkspace::kSize)) << "trial " << trial;
        ASSERT_EQ(numtext::BitsOf(ws->Sum), numtext::BitsOf(expected->Sum)) << "trial " << trial;
        overflows += expectedOverflow;
    }
    EXPECT_GT(overflows, 100);
}

}  // namespace
}  // namespace solver
