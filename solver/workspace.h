#pragma once
// All data of a solve run, in one fixed-size store that lives as long as the program.

#include <cstdint>

namespace solver {

inline constexpr int MaxEquations = 50;

// Indices run from 1 to N, as in the report; position 0 of every array is unused.
// Positions beyond N keep what an earlier, larger run left there.
struct SolverWorkspace {
    static constexpr int Size = MaxEquations + 1;

    std::int32_t N = 0;
    double A[Size][Size] = {};
    double EnteredA[Size][Size] = {};
    std::int32_t RowOrder[Size] = {};
    double B[Size] = {};
    double ReorderedB[Size] = {};
    double Y[Size] = {};
    double X[Size] = {};
    double PivotMax = 0;
    double Multiplier = 0;
    double Sum = 0;
};

}  // namespace solver
