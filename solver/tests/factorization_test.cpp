/*
 * Checks FactorizeLU, IsSingular and the pivot tolerance on small matrices that WithMatrix builds.
 * Each test factorises in place, then compares RowOrder, the stored multipliers and U, PivotMax or
 * the singular verdict against values traced by hand.
 */
#include "solver/factorization.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "numtext/errors.h"

namespace solver {
namespace {

// Fills A from position 1, as the workspace does, and sets RowOrder to the identity so that any
// row exchange FactorizeLU makes shows up in it.
SolverWorkspace WithMatrix(std::initializer_list<std::initializer_list<double>> rows) {
    SolverWorkspace ws;
    ws.N = static_cast<int>(rows.size());
    int i = 1;
    for (const auto& row : rows) {
        int j = 1;
        for (double value : row) ws.A[i][j++] = value;
        ws.RowOrder[i] = i;
        ++i;
    }
    return ws;
}

// The examples of solver/factorization.h are the cases of PivotTolerance, FactorizeLU and
// IsSingular below.
TEST(PivotTolerance, LiesJustBelowTheDoubleNearestToOneHundredth) {
    EXPECT_LT(PivotTolerance, static_cast<numtext::Extended>(0.01));
    EXPECT_TRUE(ExceedsPivotTolerance(0.01));
    EXPECT_FALSE(ExceedsPivotTolerance(0.009999999999999998));
    // The boundary value is the double next below 0.01 toward zero, so the tolerance separates two
    // neighbouring doubles.
    EXPECT_EQ(std::nextafter(0.01, 0.0), 0.009999999999999998);
}

TEST(FactorizeLU, PicksTheLargestPivotAndKeepsTheRowOrder) {
    auto ws = WithMatrix({{2, 1, 1}, {4, -6, 0}, {-2, 7, 2}});
    FactorizeLU(ws);
    EXPECT_EQ(ws.RowOrder[1], 2);
    EXPECT_EQ(ws.RowOrder[2], 1);
    EXPECT_EQ(ws.RowOrder[3], 3);
    // Traced: row 2 (4) is the first pivot, with multipliers 2/4 = 0.5 and -2/4 = -0.5; the rows
    // become (4, 1) and (4, 2). The second column ties at 4, so row 1 stays above; its multiplier
    // is 1 and 2 - 1·1 = 1.
    const double factors[4][4] = {{}, {0, 4, -6, 0}, {0, 0.5, 4, 1}, {0, -0.5, 1, 1}};
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(ws.A[i][j], factors[i][j]) << i << ',' << j;
    }
    EXPECT_EQ(ws.PivotMax, 4);
    EXPECT_FALSE(IsSingular(ws));
}

// Magnitudes 1 and |-1| tie, so no exchange; the multiplier is -1/1 and 3 - (-1)·2 = 5.
TEST(FactorizeLU, TiedMagnitudesKeepTheUpperRow) {
    auto ws = WithMatrix({{1, 2}, {-1, 3}});
    FactorizeLU(ws);
    EXPECT_EQ(ws.RowOrder[1], 1);
    EXPECT_EQ(ws.A[2][1], -1);
    EXPECT_EQ(ws.A[2][2], 5);
}

TEST(FactorizeLU, RoundsTheProductToExtendedBeforeTheDifference) {
    // m·u = 1 + 2^-53 - 2^-105: in extended it rounds to 1 + 2^-53, so 1 - m·u = -2^-53;
    // rounded to double it would be 1, and the difference 0.
    const double m = 1 - 0x1p-53;
    auto ws = WithMatrix({{1, 1 + 0x1p-52}, {m, 1}});
    FactorizeLU(ws);
    EXPECT_EQ(ws.A[2][1], m);
    EXPECT_EQ(ws.A[2][2], -0x1p-53);
}

// |-0.002| beats 0.001, so the rows swap, but 0.002 is still under the tolerance and elimination
// stops.
TEST(FactorizeLU, StopsAtAFirstColumnBelowTheTolerance) {
    auto ws = WithMatrix({{0.001, 1}, {-0.002, 1}});
    FactorizeLU(ws);
    EXPECT_EQ(ws.RowOrder[1], 2);  // the exchange comes before the test
    EXPECT_EQ(ws.A[2][2], 1);      // no elimination
    EXPECT_TRUE(IsSingular(ws));
}

// The multiplier is 1 and DBL_MAX - 1·(-DBL_MAX) = 2·DBL_MAX overflows, so the element keeps its
// entered value.
TEST(FactorizeLU, OverflowEndsTheFactorisationWithTheUpdateUnstored) {
    auto ws = WithMatrix({{1, -DBL_MAX}, {1, DBL_MAX}});
    EXPECT_THROW(FactorizeLU(ws), numtext::EOverflow);
    EXPECT_EQ(ws.A[2][2], DBL_MAX);
}

// Row 2 pivots with 2, which passes the tolerance; the multiplier is 0.5 and 4 - 0.5·... gives 2 -
// 0.5·4 = 0, so the verdict rests on the last diagonal alone.
TEST(IsSingular, ChecksTheLastDiagonalElement) {
    auto ws = WithMatrix({{1, 2}, {2, 4}});
    FactorizeLU(ws);
    EXPECT_TRUE(ExceedsPivotTolerance(ws.PivotMax));
    EXPECT_EQ(ws.A[2][2], 0);
    EXPECT_TRUE(IsSingular(ws));
}

}  // namespace
}  // namespace solver
