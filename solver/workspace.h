#pragma once
// All data of a solve run, in one fixed-size store that lives as long as the program.

#include <cstdint>

namespace solver {

inline constexpr int MaxEquations = 50;

// Indices run from 1 to N, as in the report; position 0 of every array is unused.
// Positions beyond N keep what an earlier, larger run left there.
struct SolverWorkspace {
    static constexpr int kSize = MaxEquations + 1;

    std::int32_t N = 0;
    double A[kSize][kSize] = {};
    double EnteredA[kSize][kSize] = {};
    std::int32_t RowOrder[kSize] = {};
    double B[kSize] = {};
    double ReorderedB[kSize] = {};
    double Y[kSize] = {};
    double X[kSize] = {};
    double PivotMax = 0;
    double Multiplier = 0;
    double Sum = 0;
};

}  // namespace solver
