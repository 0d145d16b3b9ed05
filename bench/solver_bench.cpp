// The solver side by side with its references, on the same systems of order 50:
//  - factorisation and substitution against LAPACK's dgetrf + dgetrs;
//  - a whole run without the window against the sum of its parts measured alone.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "bench/system_fixture.h"
#include "numtext/float_text.h"
#include "numtext/fpu_control.h"
#include "solver/dialogs.h"
#include "solver/factorization.h"
#include "solver/solve_run.h"
#include "solver/substitution.h"

extern "C" {
void dgetrf_(const int* m, const int* n, double* a, const int* lda, int* ipiv, int* info);
void dgetrs_(const char* trans, const int* n, const int* nrhs, const double* a, const int* lda,
             const int* ipiv, double* b, const int* ldb, int* info, std::size_t transLength);
}

namespace {

constexpr int kOrder = 50;

const bench::System& TheSystem() {
    static const bench::System system = bench::RandomRegularSystem(kOrder, 12345);
    return system;
}

void SolveArithmetic(solver::SolverWorkspace& ws) {
    solver::FactorizeLU(ws);
    solver::ReorderRightHandSide(ws);
    solver::SolveForward(ws);
    solver::SolveBack(ws);
}

void FactorAndSolve(benchmark::State& state) {
    numtext::SetExtendedPrecision();
    static solver::SolverWorkspace ws;
    for (auto _ : state) {
        bench::LoadMatrix(TheSystem(), ws);
        SolveArithmetic(ws);
        benchmark::DoNotOptimize(ws.X[1]);
    }
}
BENCHMARK(FactorAndSolve);

void LapackFactorAndSolve(benchmark::State& state) {
    const auto& system = TheSystem();
    std::vector<double> a(kOrder * kOrder), b(kOrder);
    std::vector<int> pivots(kOrder);
    const int n = kOrder, one = 1;
    int info = 0;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {  // column-major, as LAPACK wants it
            for (int j = 0; j < n; ++j) a[j * n + i] = system.a[i * n + j];
            b[i] = system.b[i];
        }
        dgetrf_(&n, &n, a.data(), &n, pivots.data(), &info);
        dgetrs_("N", &n, &one, a.data(), &n, pivots.data(), b.data(), &n, &info, 1);
        benchmark::DoNotOptimize(b[0]);
    }
}
BENCHMARK(LapackFactorAndSolve);

// The report only counts what it is given.

class CountingReport : public solver::Report {
  public:
    void AddLine(std::string_view text) override {
        ++lines;
        bytes += text.size();
    }
    std::size_t lines = 0;
    std::size_t bytes = 0;
};

void WholeRun(benchmark::State& state) {
    numtext::SetExtendedPrecision();
    numtext::SetDecimalSeparator(".");
    static solver::SolverWorkspace ws;
    const auto answers = bench::AnswerTexts(TheSystem());
    std::size_t lines = 0;
    for (auto _ : state) {
        bench::PresetAnswers prompter(answers);
        CountingReport report;
        solver::RunSolve(ws, prompter, report);
        lines = report.lines;
    }
    state.counters["report_lines"] = static_cast<double>(lines);
}
BENCHMARK(WholeRun);

// The parts of a run: the arithmetic, one StrToFloat per answer, one FloatToStr per listed
// number (the matrix as entered, L, U, B twice and X).
void PartsOfARun(benchmark::State& state) {
    numtext::SetExtendedPrecision();
    static solver::SolverWorkspace ws;
    const auto answers = bench::AnswerTexts(TheSystem());
    char buffer[numtext::kMaxFloatTextLength];
    for (auto _ : state) {
        for (std::size_t i = 1; i + 1 < answers.size(); ++i) {
            benchmark::DoNotOptimize(numtext::StrToFloat(answers[i], "."));
        }
        bench::LoadMatrix(TheSystem(), ws);
        SolveArithmetic(ws);
        for (double entered : TheSystem().a) {
            benchmark::DoNotOptimize(numtext::FormatFloat(buffer, entered, "."));
        }
        for (int i = 1; i <= kOrder; ++i) {
            for (int j = 1; j <= kOrder; ++j) {
                benchmark::DoNotOptimize(numtext::FormatFloat(buffer, ws.A[i][j], "."));
            }
            benchmark::DoNotOptimize(numtext::FormatFloat(buffer, ws.B[i], "."));
            benchmark::DoNotOptimize(numtext::FormatFloat(buffer, ws.ReorderedB[i], "."));
            benchmark::DoNotOptimize(numtext::FormatFloat(buffer, ws.X[i], "."));
        }
    }
}
BENCHMARK(PartsOfARun);

}  // namespace

BENCHMARK_MAIN();
