#include "solver/substitution.h"

#include <cmath>

#include "numtext/float_text.h"
#include "numtext/real_store.h"
#include "numtext/row_operations.h"
#include "solver/report_lines.h"
#include "solver/run_texts.h"

namespace solver {
namespace {

using numtext::Extended;
using numtext::StoreReal;

// Forward substitution rows whose sums run side by side, so that their roundings overlap.
constexpr int kRowsSideBySide = 4;

void ListVector(const double* vector, int n, Report& report, std::string_view separator) {
    ReportLines lines(report, separator);
    for (int i = 1; i <= n; ++i) lines.Real(vector[i]).Text("  ").EndLine();
    lines.Flush();
}

// Forward substitution as the report's arithmetic states it, row by row, each value checked as it
// is stored.
void SolveForwardRows(SolverWorkspace& ws, int first, int last) {
    for (int i = first; i <= last; ++i) {
        ws.Sum = 0;
        numtext::AddProducts(ws.Sum, ws.A[i], ws.Y, 1, i - 1);
        StoreReal(ws.Y[i], static_cast<Extended>(ws.ReorderedB[i]) - ws.Sum);
    }
}

// Rows first .. first + kRowsSideBySide − 1 of the forward substitution with their sums run side
// by side: each sum takes the same terms in the same order as row by row, so the values are the
// same bits. Nothing is stored unless every value is finite (no overflow), so that on false the
// rows can be done again row by row, where the overflow is reported at its place.
bool SolveForwardSideBySide(SolverWorkspace& ws, int first) {
    double sums[kRowsSideBySide] = {};
    const double* rows[kRowsSideBySide];
    for (int r = 0; r < kRowsSideBySide; ++r) rows[r] = ws.A[first + r];
    numtext::AddProductsUnchecked(sums, rows, kRowsSideBySide, ws.Y, 1, first - 1);
    double y[kRowsSideBySide];
    bool finite = true;
    for (int r = 0; r < kRowsSideBySide; ++r) {
        for (int t = 0; t < r; ++t) {
            sums[r] = numtext::ToDouble(sums[r] + static_cast<Extended>(rows[r][first + t]) * y[t]);
        }
        y[r] = numtext::ToDouble(static_cast<Extended>(ws.ReorderedB[first + r]) - sums[r]);
        finite = finite && std::isfinite(sums[r]) && std::isfinite(y[r]);
    }
    if (!finite) return false;
    for (int r = 0; r < kRowsSideBySide; ++r) ws.Y[first + r] = y[r];
    ws.Sum = sums[kRowsSideBySide - 1];
    return true;
}

}  // namespace

void EnterRightHandSide(SolverWorkspace& ws, Prompter& prompter,
                        const numtext::NumberFormat& format) {
    for (int i = 1; i <= ws.N; ++i) {
        StoreReal(ws.B[i],
                  numtext::StrToFloat(prompter.InputBox(kRightHandSideCaption, "", ""), format));
    }
}

void ReorderRightHandSide(SolverWorkspace& ws) {
    for (int i = 1; i <= ws.N; ++i) ws.ReorderedB[i] = ws.B[ws.RowOrder[i]];
}

void ListRightHandSide(const SolverWorkspace& ws, Report& report,
                       const numtext::NumberFormat& format) {
    report.AddLine(" Vetor B na Ordem Inicial");
    ListVector(ws.B, ws.N, report, format.Separator());
    report.AddLine(" ");
    report.AddLine(" Vetor B Reordenado");
    ListVector(ws.ReorderedB, ws.N, report, format.Separator());
    report.AddLine("  ");
}

void SolveForward(SolverWorkspace& ws) {
    int i = 1;
    for (; i + kRowsSideBySide - 1 <= ws.N; i += kRowsSideBySide) {
        if (!SolveForwardSideBySide(ws, i)) SolveForwardRows(ws, i, i + kRowsSideBySide - 1);
    }
    SolveForwardRows(ws, i, ws.N);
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

void ListRoots(const SolverWorkspace& ws, Report& report, const numtext::NumberFormat& format) {
    ReportLines lines(report, format.Separator());
    lines.Text(kRootsHeading).EndLine();
    for (int j = 1; j <= ws.N; ++j) {
        lines.Text("x[").Integer(j).Text("] = ").Real(ws.X[j]).Text(" ").EndLine();
        lines.Text(" ").EndLine();
    }
    lines.Flush();
}

}  // namespace solver
