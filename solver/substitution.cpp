#include "solver/substitution.h"

#include "numtext/float_text.h"
#include "numtext/real_store.h"
#include "numtext/row_operations.h"
#include "solver/line_builder.h"

namespace solver {
namespace {

using numtext::Extended;
using numtext::StoreReal;

constexpr std::string_view kRightHandSideCaption = "b[i]";

void ListVector(const double* vector, int n, Report& report) {
    LineBuilder line;
    for (int i = 1; i <= n; ++i) report.AddLine(line.Start().Real(vector[i]).Text("  ").View());
}

}  // namespace

void EnterRightHandSide(SolverWorkspace& ws, Prompter& prompter) {
    for (int i = 1; i <= ws.N; ++i) {
        StoreReal(ws.B[i], numtext::StrToFloat(prompter.InputBox(kRightHandSideCaption, "", "")));
    }
}

void ReorderRightHandSide(SolverWorkspace& ws) {
    for (int i = 1; i <= ws.N; ++i) ws.ReorderedB[i] = ws.B[ws.RowOrder[i]];
}

void ListRightHandSide(const SolverWorkspace& ws, Report& report) {
    report.AddLine(" Vetor B na Ordem Inicial");
    ListVector(ws.B, ws.N, report);
    report.AddLine(" ");
    report.AddLine(" Vetor B Reordenado");
    ListVector(ws.ReorderedB, ws.N, report);
    report.AddLine("  ");
}

void SolveForward(SolverWorkspace& ws) {
    for (int i = 1; i <= ws.N; ++i) {
        ws.Sum = 0;
        numtext::AddProducts(ws.Sum, ws.A[i], ws.Y, 1, i - 1);
        StoreReal(ws.Y[i], static_cast<Extended>(ws.ReorderedB[i]) - ws.Sum);
    }
}

void SolveBack(SolverWorkspace& ws) {
    const int n = ws.N;
    StoreReal(ws.X[n], static_cast<Extended>(ws.Y[n]) / ws.A[n][n]);
    for (int i = n - 1; i >= 1; --i) {
        ws.Sum = 0;
        numtext::AddProducts(ws.Sum, ws.A[i], ws.X, i + 1, n);
        StoreReal(ws.X[i], (static_cast<Extended>(ws.Y[i]) - ws.Sum) / ws.A[i][i]);
    }
}

void ListRoots(const SolverWorkspace& ws, Report& report) {
    report.AddLine("Raizes Calculadas");
    LineBuilder line;
    for (int j = 1; j <= ws.N; ++j) {
        report.AddLine(
            line.Start().Text("x[").Integer(j).Text("] = ").Real(ws.X[j]).Text(" ").View());
        report.AddLine(" ");
    }
}

}  // namespace solver
