#pragma once
// LU factorisation in place with partial pivoting by rows, its listing and its verdict.

#include "numtext/extended.h"
#include "numtext/number_format.h"
#include "solver/run_interfaces.h"
#include "solver/workspace.h"

namespace solver {

// The extended value nearest to 0.01, just below the double nearest to it: a pivot counts as
// zero unless its magnitude exceeds it.
//   ExceedsPivotTolerance(0.01)                 -> true
//   ExceedsPivotTolerance(0.009999999999999998) -> false   the double just below
LU_EXTENDED_CONSTANT numtext::Extended PivotTolerance =
    numtext::ExtendedFromParts(0xA3D70A3D70A3D70A, -70);

inline bool ExceedsPivotTolerance(double magnitude) {
    return static_cast<numtext::Extended>(magnitude) > PivotTolerance;
}

// Factorises A[1..N][1..N] in place: multipliers of L below the diagonal, U on and above it,
// rows exchanged together with RowOrder. Stops at the first pivot too small; PivotMax holds the
// magnitude of the last pivot chosen. Throws EOverflow when an update leaves the double range.
// The rows of A as entered, and A and RowOrder after it:
//   (2, 1, 1), (4, -6, 0), (-2, 7, 2) -> (4, -6, 0), (0.5, 4, 1), (-0.5, 1, 1); RowOrder 2, 1, 3
//                                        L's multipliers below the diagonal, U on and above it
//   (1, 2), (-1, 3)         -> (1, 2), (-1, 5)   a tie keeps the upper row: no exchange
//   (1, 2), (2, 4)          -> U[2,2] = 0        IsSingular, though the pivot of column 1 passed
//   (0.001, 1), (-0.002, 1) -> RowOrder 2, 1     exchanged, then too small: no elimination
void FactorizeLU(SolverWorkspace& ws);

// The "Matrizes L e U" listing.
void ListFactors(const SolverWorkspace& ws, Report& report, const numtext::NumberFormat& format);

// True when the last pivot chosen or the last diagonal element of U does not exceed the tolerance.
bool IsSingular(const SolverWorkspace& ws);

}  // namespace solver
