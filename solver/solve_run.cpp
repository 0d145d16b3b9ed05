/*
 * Runs one session of the solver. RunSolve writes the heading, has the matrix entered and listed,
 * and factorises it. It then either ends with the singular line or solves right-hand sides against
 * the same factors until the user declines. Stage is set before each step, so when a conversion or
 * overflow exception ends the run, it names the step that was under way.
 */
#include "solver/solve_run.h"

#include <algorithm>
#include <string>

#include "solver/entry.h"
#include "solver/factorization.h"
#include "solver/run_texts.h"
#include "solver/substitution.h"

namespace solver {
namespace {

constexpr std::string_view kAnotherVectorPrompt = "Resolver para outro vetor B? (SIM/NAO)";

void SolveRightHandSide(SolverWorkspace& ws, Prompter& prompter, Report& report,
                        const numtext::NumberFormat& format) {
    report.AddLine(" Forneca o Vetor B ");
    ws.Stage = RunStage::RightHandSide;
    EnterRightHandSide(ws, prompter, format);
    // ReorderedB must be filled before its listing and before SolveForward, which reads it rather
    // than B.
    ReorderRightHandSide(ws);
    ws.Stage = RunStage::Substitution;
    ListRightHandSide(ws, report, format);
    SolveForward(ws);
    SolveBack(ws);
    ws.Stage = RunStage::Solved;
    ListRoots(ws, report, format);
}

// The upper case of an ASCII letter; the locale's case rules (a Turkish i) play no part.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// "SIM" or "S", in any case and with spaces around, asks for another right-hand side.
bool AnotherRightHandSideWanted(Prompter& prompter) {
    std::string answer = prompter.InputBox(kAnotherVectorCaption, kAnotherVectorPrompt, "");
    const auto first = answer.find_first_not_of(' ');
    // An empty or all-space answer, which a cancelled prompt gives, means no.
    if (first == std::string::npos) return false;
    answer = answer.substr(first, answer.find_last_not_of(' ') - first + 1);
    std::transform(answer.begin(), answer.end(), answer.begin(), AsciiUpper);
    return answer == "SIM" || answer == "S";
}

}  // namespace

void RunSolve(SolverWorkspace& ws, Prompter& prompter, Report& report,
              const numtext::NumberFormat& format) {
    report.AddLine("Resolucao de sistemas lineares por Fatoracao LU");
    ws.Stage = RunStage::Entry;
    EnterCoefficients(ws, prompter, report, format);
    ws.Stage = RunStage::Factorization;
    report.AddLine("Resolucao de sistemas lineares pela Fatoracao LU");
    report.AddLine(" Matriz fornecida ");
    ListEnteredMatrix(ws, report, format);

    FactorizeLU(ws);
    // Factors are listed only when every searched pivot passed. (1,2),(2,4) still has its factors
    // listed and is then declared singular by its zero A[2][2].
    if (ExceedsPivotTolerance(ws.PivotMax)) ListFactors(ws, report, format);
    if (IsSingular(ws)) {
        ws.Stage = RunStage::Singular;
        report.AddLine(kSingularLine);
        return;
    }
    do {
        SolveRightHandSide(ws, prompter, report, format);
    } while (AnotherRightHandSideWanted(prompter));
}

}  // namespace solver
