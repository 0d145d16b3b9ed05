#include "solver/factorization.h"

#include <cmath>
#include <utility>

#include "numtext/row_operations.h"
#include "solver/line_builder.h"

namespace solver {
namespace {

// Chooses the row of largest magnitude in column c from row c down; the uppermost wins ties.
int SearchPivot(SolverWorkspace& ws, int c) {
    ws.PivotMax = std::fabs(ws.A[c][c]);
    int pivotRow = c;
    for (int r = c + 1; r <= ws.N; ++r) {
        if (std::fabs(ws.A[r][c]) > ws.PivotMax) {
            ws.PivotMax = std::fabs(ws.A[r][c]);
            pivotRow = r;
        }
    }
    return pivotRow;
}

void ExchangeRows(SolverWorkspace& ws, int p, int c) {
    for (int j = 1; j <= ws.N; ++j) std::swap(ws.A[p][j], ws.A[c][j]);
    std::swap(ws.RowOrder[p], ws.RowOrder[c]);
}

void EliminateBelow(SolverWorkspace& ws, int c, numtext::PivotRow& pivotRow) {
    pivotRow.Take(ws.A[c], c + 1, ws.N);
    for (int r = c + 1; r <= ws.N; ++r) {
        double* row = ws.A[r];
        numtext::StoreQuotient(ws.Multiplier, row[c], ws.A[c][c]);
        pivotRow.SubtractMultipleFrom(row, ws.Multiplier);
        row[c] = ws.Multiplier;
    }
}

}  // namespace

void FactorizeLU(SolverWorkspace& ws) {
    numtext::PivotRow pivot;
    int c = 1;
    do {
        const int pivotRow = SearchPivot(ws, c);
        if (pivotRow != c) ExchangeRows(ws, pivotRow, c);
        if (ExceedsPivotTolerance(ws.PivotMax)) EliminateBelow(ws, c, pivot);
        ++c;
    } while (ExceedsPivotTolerance(ws.PivotMax) && c < ws.N);
}

void ListFactors(const SolverWorkspace& ws, Report& report, const numtext::NumberFormat& format) {
    report.AddLine("Matrizes L e U");
    LineBuilder line(format.Separator());
    for (int i = 1; i <= ws.N; ++i) {
        for (int c = 1; c < i; ++c) {
            report.AddLine("1");
            report.AddLine(line.Start().Real(ws.A[i][c]).View());
            report.AddLine(" ");
        }
    }
    report.AddLine(" ");
    for (int i = 1; i <= ws.N; ++i) {
        report.AddLine("      ");
        for (int j = i; j <= ws.N; ++j) {
            report.AddLine(line.Start().Real(ws.A[i][j]).View());
            report.AddLine("  ");
        }
    }
}

bool IsSingular(const SolverWorkspace& ws) {
    return !ExceedsPivotTolerance(ws.PivotMax) ||
           !ExceedsPivotTolerance(std::fabs(ws.A[ws.N][ws.N]));
}

}  // namespace solver
