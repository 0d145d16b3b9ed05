#pragma once
// All data of a solve run, in one fixed-size store that lives as long as the program.

#include <cstdint>

namespace solver {

inline constexpr int MaxEquations = 50;

// How far the latest run came, for the views that explain it: each value means that the fields
// of the phases before it hold that run's values.
enum class RunStage : std::int32_t {
    NotRun,         // no run yet
    Entry,          // the order and the matrix were being asked for
    Factorization,  // EnteredA is the run's matrix; A was being factorised
    Singular,       // the verdict was "Matriz Singular"
    RightHandSide,  // the factors are complete; b was being asked for
    Substitution,   // B and ReorderedB are the run's; the roots were being computed
    Solved,         // X holds the roots of the last right-hand side
};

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
    std::int32_t PivotColumn = 0;  // the column of the latest pass, whose pivot PivotMax is
    double Multiplier = 0;
    double Sum = 0;
    RunStage Stage = RunStage::NotRun;
};

}  // namespace solver
