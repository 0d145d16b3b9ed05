#include "solver/diagnosis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "numtext/fpu_control.h"
#include "solver/factorization.h"

namespace solver {
namespace {

// A workspace whose matrix was entered as these rows (each element the double nearest to it) and
// factorised as the run does it.
std::unique_ptr<SolverWorkspace> Factorized(const std::vector<std::vector<double>>& rows) {
    numtext::SetExtendedPrecision();
    auto ws = std::make_unique<SolverWorkspace>();
    ws->N = static_cast<int>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < rows.size(); ++j) {
            ws->A[i + 1][j + 1] = ws->EnteredA[i + 1][j + 1] = rows[i][j];
        }
        ws->RowOrder[i + 1] = static_cast<int>(i + 1);
    }
    FactorizeLU(*ws);
    return ws;
}

// The Hilbert matrix of order n times scale: element [i, j] is scale / (i + j − 1), rounded.
std::vector<std::vector<double>> Hilbert(std::size_t n, double scale) {
    std::vector<std::vector<double>> rows(n, std::vector<double>(n));
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) rows[i][j] = scale / static_cast<double>(i + j + 1);
    }
    return rows;
}

TEST(Diagnosis, ConditionNumberOfScaledHilbertMatrices) {
    // κ1 is 748 and 28,375 for the exact matrices. The entered ones differ from them by a
    // double's rounding (relative 2^-53 per element), which moves κ1 by about κ1 · 2^-53 relative
    // (1e-13 for order 4), and so does the factorisation's own rounding: 1e-9 leaves room for
    // both while any wrong norm, a column sum for a row sum say, is off by far more.
    const struct {
        std::size_t n;
        double scale;
        double exact;
    } cases[] = {{3, 10, 748}, {4, 100, 28375}};
    for (const auto& c : cases) {
        const auto ws = Factorized(Hilbert(c.n, c.scale));
        ASSERT_FALSE(IsSingular(*ws)) << c.n;
        const auto condition = ConditionNumber(*ws);
        ASSERT_TRUE(condition) << c.n;
        EXPECT_NEAR(condition->number / c.exact, 1, 1e-9) << c.n;
        EXPECT_DOUBLE_EQ(condition->number, condition->norm * condition->inverseNorm);
    }
}

TEST(Diagnosis, TheFailedPivotAndThePowerOfTenThatLetsTheSystemPass) {
    const struct {
        const char* what;
        std::vector<std::vector<double>> rows;
        int column;      // of the failed pivot
        double below;    // its magnitude lies below this
        double atLeast;  // and at least this
        std::optional<int> power;
    } cases[] = {
        // The last pivot 0.00556 of Hilbert 3: the factors are listed, ten times passes.
        {"Hilbert 3", Hilbert(3, 1), 3, 0.0056, 0.0055, 1},
        // Hilbert 4 stops at column 3, with no factors: in column 2 rows 2 and 3 tie at 1/12 in
        // exact arithmetic, the rounded row 3 wins, and its pivot below is 1/180. Ten times
        // passes that one, but the last pivot (about 0.00036) needs a hundred.
        {"Hilbert 4", Hilbert(4, 1), 3, 0.0056, 0.0055, 2},
        // 0.001 times ten lands on the double 0.01, which passes.
        {"0.001 I", {{0.001, 0}, {0, 0.001}}, 1, 0.0011, 0.001, 1},
        // A first column too small stops the factorisation at once, whatever comes after.
        {"first column", {{0.005, 1}, {0.001, 1}}, 1, 0.0051, 0.005, 1},
        // A pivot of zero stays zero however the system is scaled.
        {"rank one", {{1, 2}, {2, 4}}, 2, 1e-300, 0, std::nullopt},
        {"order 1, zero", {{0}}, 1, 1e-300, 0, std::nullopt},
        {"3e-200", {{3e-200}}, 1, 3.1e-200, 2.9e-200, 198},
    };
    for (const auto& c : cases) {
        const auto ws = Factorized(c.rows);
        ASSERT_TRUE(IsSingular(*ws)) << c.what;
        const auto failed = FirstFailedPivot(*ws);
        ASSERT_TRUE(failed) << c.what;
        EXPECT_EQ(failed->column, c.column) << c.what;
        EXPECT_LT(failed->magnitude, c.below) << c.what;
        EXPECT_GE(failed->magnitude, c.atLeast) << c.what;
        EXPECT_EQ(PassingPowerOfTen(*ws), c.power) << c.what;
        if (c.power) {
            EXPECT_FALSE(FirstFailedPivot(*FactorizedScaled(*ws, *c.power))) << c.what;
            EXPECT_TRUE(FirstFailedPivot(*FactorizedScaled(*ws, *c.power - 1))) << c.what;
        }
    }
}

TEST(Diagnosis, NoFailedPivotWhereTheSystemPasses) {
    EXPECT_FALSE(FirstFailedPivot(*Factorized({{2, 1, 1}, {4, -6, 0}, {-2, 7, 2}})));
    EXPECT_EQ(PassingPowerOfTen(*Factorized({{5}})), 0);
}

TEST(Diagnosis, AMatrixThatLeavesTheDoubleRangeBeforeItPasses) {
    // 1e-320 needs 10^319, but its partner 1e300 overflows long before.
    EXPECT_EQ(PassingPowerOfTen(*Factorized({{1e300, 0}, {0, 1e-320}})), std::nullopt);
}

TEST(Diagnosis, RelativeResidual) {
    auto exact = Factorized({{2, 1, 1}, {4, -6, 0}, {-2, 7, 2}});
    const double b[] = {0, 5, -2, 9}, x[] = {0, 1, 1, 2};
    for (int i = 1; i <= 3; ++i) exact->B[i] = b[i], exact->X[i] = x[i];
    EXPECT_EQ(RelativeResidual(*exact), 0);

    // 3 x = 1 with x the double below 1/3: the residual 1 − 3 x is 2^-54, exact in the extended
    // format, over 3 x + 1, just below 2.
    auto third = Factorized({{3}});
    third->B[1] = 1;
    third->X[1] = 1.0 / 3;
    EXPECT_NEAR(RelativeResidual(*third), std::ldexp(1.0, -55), std::ldexp(1.0, -100));

    auto zero = Factorized({{3}});
    EXPECT_EQ(RelativeResidual(*zero), 0);  // b and x zero: 0 rather than 0/0
}

TEST(Diagnosis, TrustedDigits) {
    const std::pair<double, int> cases[] = {
        {1, 15},     {9.99, 15},   {10, 14},  {748, 13},
        {28375, 11}, {1e15, 0},    {1e20, 0}, {std::numeric_limits<double>::infinity(), 0},
        {0.5, 15},   {999999, 10},
    };
    for (const auto& [condition, digits] : cases) {
        EXPECT_EQ(TrustedDigits(condition), digits) << condition;
    }
}

}  // namespace
}  // namespace solver
