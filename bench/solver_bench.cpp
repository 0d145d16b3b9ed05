// The solver side by side with its references, on the same systems of order 50:
//  - factorisation and substitution against LAPACK's dgetrf + dgetrs;
//  - a whole run without the window against the sum of its parts measured alone;
// each pair in interleaved rounds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/paired_rounds.h"
#include "bench/system_fixture.h"
#include "numtext/float_text.h"
#include "numtext/fpu_control.h"
#include "solver/factorization.h"
#include "solver/run_interfaces.h"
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

solver::SolverWorkspace theWorkspace;

void FactorAndSolve() {
    bench::LoadMatrix(TheSystem(), theWorkspace);
    SolveArithmetic(theWorkspace);
    benchmark::DoNotOptimize(theWorkspace.X[1]);
}

void LapackFactorAndSolve() {
    const auto& system = TheSystem();
    static std::vector<double> a(kOrder * kOrder), b(kOrder);
    static std::vector<int> pivots(kOrder);
    const int n = kOrder, one = 1;
    int info = 0;
    const auto order = static_cast<std::size_t>(n);
    for (std::size_t i = 0; i < order; ++i) {  // column-major, as LAPACK wants it
        for (std::size_t j = 0; j < order; ++j) a[j * order + i] = system.a[i * order + j];
        b[i] = system.b[i];
    }
    dgetrf_(&n, &n, a.data(), &n, pivots.data(), &info);
    dgetrs_("N", &n, &one, a.data(), &n, pivots.data(), b.data(), &n, &info, 1);
    benchmark::DoNotOptimize(b[0]);
}

// The report only counts what it is given.

class CountingReport : public solver::Report {
  public:
    void AddLine(std::string_view text) override {
        ++lines;
        bytes += text.size();
    }
    void AddLines(std::string_view text) override {
        const auto ends = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        lines += ends;
        bytes += text.size() - ends;
    }
    std::size_t lines = 0;
    std::size_t bytes = 0;
};

const std::vector<std::string>& Answers() {
    static const std::vector<std::string> answers = bench::AnswerTexts(TheSystem());
    return answers;
}

void WholeRun() {
    bench::PresetAnswers prompter(Answers());
    CountingReport report;
    solver::RunSolve(theWorkspace, prompter, report, numtext::NumberFormat());
    benchmark::DoNotOptimize(report.bytes);
}

// The parts of a run: the arithmetic, one StrToFloat per answer, one FloatToStr per listed
// number (the matrix as entered, L, U, B twice and X).
void PartsOfARun() {
    const auto& answers = Answers();
    char buffer[numtext::kMaxFloatTextLength];
    for (std::size_t i = 1; i + 1 < answers.size(); ++i) {
        benchmark::DoNotOptimize(numtext::StrToFloat(answers[i], "."));
    }
    bench::LoadMatrix(TheSystem(), theWorkspace);
    SolveArithmetic(theWorkspace);
    for (double entered : TheSystem().a) {
        benchmark::DoNotOptimize(numtext::FormatDouble(buffer, entered, "."));
    }
    for (int i = 1; i <= kOrder; ++i) {
        for (int j = 1; j <= kOrder; ++j) {
            benchmark::DoNotOptimize(numtext::FormatDouble(buffer, theWorkspace.A[i][j], "."));
        }
        benchmark::DoNotOptimize(numtext::FormatDouble(buffer, theWorkspace.B[i], "."));
        benchmark::DoNotOptimize(numtext::FormatDouble(buffer, theWorkspace.ReorderedB[i], "."));
        benchmark::DoNotOptimize(numtext::FormatDouble(buffer, theWorkspace.X[i], "."));
    }
}

}  // namespace

// With no arguments: both comparisons. With "whole-run SECONDS" or "factor-and-solve SECONDS":
// the nanoseconds of one whole run or one factorisation and solve, timed over a batch of about
// SECONDS, for a script that sets two builds side by side. With "answers": the answers of the
// run, one a line, for the console comparison.
int main(int argc, char* argv[]) {
    numtext::SetExtendedPrecision();
    if (argc == 2 && std::string_view(argv[1]) == "answers") {
        for (const auto& answer : Answers()) std::printf("%s\n", answer.c_str());
        return 0;
    }
    if (argc == 3 && std::string_view(argv[1]) == "whole-run") {
        std::printf("%.1f\n",
                    bench::NanosecondsPerCall({"whole run", WholeRun}, std::atof(argv[2])));
        return 0;
    }
    if (argc == 3 && std::string_view(argv[1]) == "factor-and-solve") {
        std::printf("%.1f\n", bench::NanosecondsPerCall({"factorise + solve", FactorAndSolve},
                                                        std::atof(argv[2])));
        return 0;
    }
    std::printf("order %d\n", kOrder);
    bench::PrintComparison("factor-solve-lapack", {"factorise + solve", FactorAndSolve},
                           {"LAPACK dgetrf + dgetrs", LapackFactorAndSolve});
    bench::PrintComparison("whole-run-parts", {"whole run", WholeRun},
                           {"sum of its parts", PartsOfARun});
    return 0;
}
