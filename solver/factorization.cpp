/*
 * Factorises the matrix in place by Gaussian elimination with row exchanges. FactorizeLU drives
 * SearchPivot, ExchangeRows and EliminateBelow column by column, and they share PivotColumn,
 * PivotMax and Multiplier through the workspace. IsSingular and ListFactors read the result
 * afterwards, and IsSingular relies on the PivotMax that FactorizeLU leaves.
 */
#include "solver/factorization.h"

#include <cmath>
#include <utility>

#include "numtext/row_operations.h"
#include "solver/report_lines.h"

namespace solver {
namespace {

// Chooses the row of largest magnitude in column c from row c down; the uppermost wins ties.
int SearchPivot(SolverWorkspace& ws, int c) {
    ws.PivotColumn = c;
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
    // Whole rows move, including the multipliers left of the diagonal, so L's entries follow their
    // rows.
    for (int j = 1; j <= ws.N; ++j) std::swap(ws.A[p][j], ws.A[c][j]);
    std::swap(ws.RowOrder[p], ws.RowOrder[c]);
}

void EliminateBelow(SolverWorkspace& ws, int c, numtext::PivotRow& pivotRow) {
    pivotRow.Take(ws.A[c], c + 1, ws.N);
    for (int r = c + 1; r <= ws.N; ++r) {
        double* row = ws.A[r];
        // With pivot row (4,-6,0) and row (2,1,1), the multiplier is 0.5. Columns 2 and 3 become 4
        // and 1, and column 1 then takes 0.5.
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
    ReportLines lines(report, format.Separator());
    lines.Text("Matrizes L e U").EndLine();
    for (int i = 1; i <= ws.N; ++i) {
        for (int c = 1; c < i; ++c) {
            lines.Text("1").EndLine();
            lines.Real(ws.A[i][c]).EndLine();
            lines.Text(" ").EndLine();
        }
    }
    lines.Text(" ").EndLine();
    for (int i = 1; i <= ws.N; ++i) {
        lines.Text("      ").EndLine();
        for (int j = i; j <= ws.N; ++j) {
            lines.Real(ws.A[i][j]).EndLine();
            lines.Text("  ").EndLine();
        }
    }
    lines.Flush();
}

bool IsSingular(const SolverWorkspace& ws) {
    return !ExceedsPivotTolerance(ws.PivotMax) ||
           !ExceedsPivotTolerance(std::fabs(ws.A[ws.N][ws.N]));
}

}  // namespace solver
