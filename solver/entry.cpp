/*
 * Reads the order and the coefficients through the Prompter and echoes them to the Report.
 * EnterCoefficients fills A row by row, sets RowOrder to the identity and then copies A to
 * EnteredA. ListEnteredMatrix later lists that copy, while factorisation overwrites A.
 */
#include "solver/entry.h"

#include <cstring>

#include "numtext/float_text.h"
#include "numtext/int_text.h"
#include "numtext/real_store.h"
#include "solver/line_builder.h"
#include "solver/report_lines.h"
#include "solver/run_texts.h"

namespace solver {
namespace {

constexpr std::string_view kMatrixLine = " Forneca a matriz a ser fatorada (linha a linha)";

void EnterOrder(SolverWorkspace& ws, Prompter& prompter, Report& report) {
    do {
        report.AddLine(kOrderLine);
        // The order line is written again before every retry, and any answer outside
        // 1..MaxEquations asks again.
        ws.N = numtext::StrToInt(prompter.InputBox(kOrderLine, "", ""));
    } while (!(ws.N > 0 && ws.N < MaxEquations + 1));
}

}  // namespace

void EnterCoefficients(SolverWorkspace& ws, Prompter& prompter, Report& report,
                       const numtext::NumberFormat& format) {
    EnterOrder(ws, prompter, report);
    report.AddLine(kMatrixLine);
    LineBuilder prompt(format.Separator());
    for (int i = 1; i <= ws.N; ++i) {
        for (int j = 1; j <= ws.N; ++j) {
            prompt.Start().Text("a[").Integer(i).Text(",").Integer(j).Text("]");
            const std::string answer = prompter.InputBox(kCoefficientCaption, prompt.View(), "");
            numtext::StoreReal(ws.A[i][j], numtext::StrToFloat(answer, format));
        }
        ws.RowOrder[i] = i;
        report.AddLine(" ");
    }
    // Copies the whole array, unused rows and columns included.
    std::memcpy(ws.EnteredA, ws.A, sizeof ws.A);
}

void ListEnteredMatrix(const SolverWorkspace& ws, Report& report,
                       const numtext::NumberFormat& format) {
    ReportLines lines(report, format.Separator());
    for (int i = 1; i <= ws.N; ++i) {
        for (int j = 1; j <= ws.N; ++j) {
            // Each coefficient becomes a line of its own, its value followed by x[j], and a line
            // of two spaces ends each row.
            lines.Real(ws.EnteredA[i][j]).Text("x[").Integer(j).Text("]").EndLine();
        }
        lines.Text("  ").EndLine();
    }
    lines.Flush();
}

}  // namespace solver
