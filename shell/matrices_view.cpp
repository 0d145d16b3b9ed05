/*
 * Turns a solver workspace into the "Ver matrizes" model, then writes that model as text or as
 * JSON. ViewOfLastRun reads how far the run got from ws.Stage and compares stages by their
 * declared order to choose which grids exist. It then adds the notes for that one stage, using the
 * solver's diagnosis for singular pivots and the condition number. Every real goes through Texts,
 * so cells and notes read as the report's lines do, in the run's number format. ExplainText and
 * MatricesViewAsJson only walk the finished view.
 */
#include "shell/matrices_view.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "numtext/float_text.h"
#include "numtext/int_text.h"
#include "shell/window_design.h"
#include "solver/diagnosis.h"
#include "solver/factorization.h"

namespace shell {
namespace {

using solver::RunStage;
using solver::SolverWorkspace;

// Reals as the report writes them.
class Texts {
  public:
    // Only a view of the separator is kept, so what it views must outlive this Texts;
    // ViewOfLastRun creates and uses both within one call.
    explicit Texts(const numtext::NumberFormat& format) : separator_(format.Separator()) {}

    std::string Real(double value) const {
        // The text is built in a stack buffer of kMaxFloatTextLength bytes and is then copied into
        // the string that is returned.
        char text[numtext::kMaxFloatTextLength];
        return {text, numtext::FormatDouble(text, value, separator_)};
    }

  private:
    std::string_view separator_;
};

std::string Int(int value) { return numtext::IntToStr(value); }

// The parts one after the other: one text grown in place, not a temporary for each "+".
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) text.append(part);
    return text;
}

// Headers "1" to "n"; an n of zero or less gives none, so the grid has no rows or columns.
std::vector<std::string> Numbered(int n) {
    std::vector<std::string> headers;
    for (int i = 1; i <= n; ++i) headers.push_back(Int(i));
    return headers;
}

// An n × n grid whose cell [i, j] (from 1) is text(i, j).
template <class CellText>
Grid Matrix(std::string name, std::string title, int n, CellText text) {
    // Cells are pushed row by row, so Cell(i - 1, j - 1) is text(i, j); i and j start at 1 to
    // index the workspace's arrays as they are.
    Grid grid{std::move(name), std::move(title), false, Numbered(n), Numbered(n), {}};
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) grid.cells.push_back(text(i, j));
    }
    return grid;
}

Grid Vector(std::string name, std::string title, const double* values, int n, const Texts& texts) {
    // The name is the single column header, and values[1] to values[n] are read, skipping index 0;
    // with isVector set, a cell is named "x[3]", not "x[3,1]".
    Grid grid{name, std::move(title), true, {name}, Numbered(n), {}};
    for (int i = 1; i <= n; ++i) grid.cells.push_back(texts.Real(values[i]));
    return grid;
}

void AddEnteredMatrix(const SolverWorkspace& ws, const Texts& texts, MatricesView& view) {
    // EnteredA keeps the matrix as typed; ws.A, read by AddFactors, holds L and U packed together
    // once factorization has run.
    view.grids.push_back(Matrix("A", "A: Matriz fornecida", ws.N,
                                [&](int i, int j) { return texts.Real(ws.EnteredA[i][j]); }));
}

void AddFactors(const SolverWorkspace& ws, const Texts& texts, MatricesView& view) {
    std::string order;
    // The row order as text, such as "2 1 3" for the header's example.
    for (int i = 1; i <= ws.N; ++i) order.append(i > 1 ? " " : "").append(Int(ws.RowOrder[i]));
    view.grids.push_back(Matrix("P", Join({"P: ordem das linhas ", order, ", P*A = L*U"}), ws.N,
                                [&](int i, int j) { return Int(ws.RowOrder[i] == j ? 1 : 0); }));
    view.grids.push_back(
        Matrix("L", "L: fator inferior, diagonal unitaria", ws.N,
               [&](int i, int j) { return j < i ? texts.Real(ws.A[i][j]) : Int(i == j ? 1 : 0); }));
    view.grids.push_back(Matrix("U", "U: fator superior", ws.N, [&](int i, int j) {
        // U reads the diagonal and upper part of the same packed ws.A.
        return j >= i ? texts.Real(ws.A[i][j]) : Int(0);
    }));
}

// The factors are complete once every pivot passed, and listed when only the last one failed.
bool HasFactors(const SolverWorkspace& ws) {
    return ws.Stage >= RunStage::RightHandSide ||
           (ws.Stage == RunStage::Singular && solver::ExceedsPivotTolerance(ws.PivotMax));
}

void AddRightHandSide(const SolverWorkspace& ws, const Texts& texts, MatricesView& view) {
    view.grids.push_back(Vector("b", "b: Vetor B na Ordem Inicial (o ultimo)", ws.B, ws.N, texts));
    view.grids.push_back(Vector("P*b", "P*b: Vetor B Reordenado", ws.ReorderedB, ws.N, texts));
}

// "10^3 (1000)", the value as the report writes reals: fixed below 1E15, else "1E15".
std::string PowerOfTenText(int power) {
    // Power 3 gives "10^3 (1000)"; power 20 gives "10^20 (1E20)", since 15 or more switches to
    // exponent form.
    const std::string exponent = Int(power);
    const std::string value = power < 15
                                  ? Join({"1", std::string(static_cast<std::size_t>(power), '0')})
                                  : Join({"1E", exponent});
    return Join({"10^", exponent, " (", value, ")"});
}

// κ1, the residual where there are roots, and the digits to trust.
void AddCondition(const SolverWorkspace& ws, const Texts& texts, MatricesView& view) {
    const auto condition = solver::ConditionNumber(ws);
    // An empty result leaves only this note: without the inverse's norm, neither κ1 nor a count of
    // trusted digits can be given.
    if (!condition) {
        view.notes.push_back(
            "Numero de condicao: uma coluna da inversa sai da faixa dos doubles; nenhum algarismo "
            "das raizes e garantido.");
        return;
    }
    view.notes.push_back(Join(
        {"Numero de condicao cond1(A) = ||A||1 * ||inv(A)||1 = ", texts.Real(condition->number),
         " (||A||1 = ", texts.Real(condition->norm),
         ", ||inv(A)||1 = ", texts.Real(condition->inverseNorm), ")"}));
    // The residual needs the roots in ws.X, which only a solved run has.
    if (ws.Stage == RunStage::Solved) {
        view.notes.push_back(
            Join({"Residuo relativo ||b - A*x||inf / (||A||inf * ||x||inf + ||b||inf) = ",
                  texts.Real(solver::RelativeResidual(ws))}));
    }
    view.notes.push_back(Join({"Algarismos significativos corretos nas raizes: cerca de ",
                               Int(solver::TrustedDigits(condition->number)),
                               " (16 menos log10 da condicao, de 0 a 15). Os algarismos escritos "
                               "sao os mesmos em todo computador; corretos, so estes."}));
}

void ExplainSingular(const SolverWorkspace& ws, const Texts& texts, MatricesView& view) {
    // With no failed pivot found, the singular case adds no notes at all.
    const auto failed = solver::FirstFailedPivot(ws);
    if (!failed) return;
    // In the Singular stage HasFactors is true only when it was the last pivot that failed, so
    // this tells which of the two notes below applies.
    const bool last = HasFactors(ws);
    view.notes.push_back(
        Join({"Matriz Singular: o pivo da coluna ", Int(failed->column), " tem modulo ",
              texts.Real(failed->magnitude), ", que nao passa de ", texts.Real(0.01),
              " (o limite e absoluto, o mesmo para toda matriz)."}));
    view.notes.push_back(last ? Join({"E o ultimo pivo, U[", Int(ws.N), ",", Int(ws.N),
                                      "]: os fatores foram listados, as raizes nao."})
                              : "A fatoracao parou nessa coluna: nenhum fator foi listado.");
    const auto power = solver::PassingPowerOfTen(ws);
    // Without a passing power, the note depends on the pivot: a zero pivot stays zero at any
    // scale, while a nonzero one ran out of double range first.
    if (!power) {
        view.notes.push_back(
            failed->magnitude == 0
                ? "O pivo e zero: multiplicar o sistema por uma potencia de dez nao o faz passar."
                : "Nenhuma potencia de dez faz todos os pivos passarem antes que a matriz saia da "
                  "faixa dos doubles.");
        return;
    }
    view.notes.push_back(Join(
        {"Com cada equacao, b incluido, multiplicada por ", PowerOfTenText(*power),
         ", todos os pivos passam e as raizes sao as mesmas (verificado refazendo a fatoracao do "
         "sistema multiplicado com a mesma aritmetica, pois com os arredondamentos os pivos nao "
         "ficam exatamente 10^",
         Int(*power), " vezes maiores)."}));
    view.notes.push_back("Para o sistema multiplicado:");
    // The condition notes are those of the workspace FactorizedScaled gives for the multiplied
    // system, so they follow the heading just added.
    AddCondition(*solver::FactorizedScaled(ws, *power), texts, view);
}

// A JSON string: the text with quotes, backslashes and control characters escaped; other bytes,
// UTF-8, as they are.
std::string JsonString(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json.append("\\").push_back(c);
        } else if (c == '\n' || c == '\t') {
            json.append(c == '\n' ? "\\n" : "\\t");
        } else if (byte < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            json.append("\\u00").append({kHex[byte >> 4], kHex[byte & 15]});
        } else {
            json.push_back(c);
        }
    }
    json.push_back('"');
    return json;
}

std::string JsonStrings(const std::vector<std::string>& texts) {
    std::string json = "[";
    // The comma goes before every element but the first: json is only "[" until the first string,
    // and even "" adds its two quotes.
    for (const auto& text : texts) json.append(json.size() > 1 ? "," : "").append(JsonString(text));
    json.push_back(']');
    return json;
}

std::string GridAsJson(const Grid& grid) {
    std::vector<std::string> names;
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int column = 0; column < grid.Columns(); ++column) {
            // Names are collected in the same row-by-row order as cells, so "names"[k] in the JSON
            // labels "cells"[k].
            names.push_back(CellAccessibleText(grid, row, column));
        }
    }
    return Join({"{\"name\":", JsonString(grid.name), ",\"title\":", JsonString(grid.title),
                 ",\"columns\":", JsonStrings(grid.columnHeaders),
                 ",\"rows\":", JsonStrings(grid.rowHeaders), ",\"cells\":", JsonStrings(grid.cells),
                 ",\"names\":", JsonStrings(names),
                 ",\"tabSeparated\":", JsonString(TabSeparated(grid)), "}"});
}

}  // namespace

std::string CellAccessibleText(const Grid& grid, int row, int column) {
    // Built as "U[2", then ",2" unless the grid is a vector, then "] = " and the cell's text.
    std::string name = Join({grid.name, "[", grid.rowHeaders[static_cast<std::size_t>(row)]});
    if (!grid.isVector)
        name.append(",").append(grid.columnHeaders[static_cast<std::size_t>(column)]);
    return name.append("] = ").append(grid.Cell(row, column));
}

std::string TabSeparated(const Grid& grid) {
    std::string text;
    // Each column header follows a tab, so the header row starts with an empty cell: for a 2 × 2
    // matrix it is "\t1\t2\n".
    for (const auto& header : grid.columnHeaders) text.append("\t").append(header);
    text += "\n";
    for (int row = 0; row < grid.Rows(); ++row) {
        text += grid.rowHeaders[static_cast<std::size_t>(row)];
        for (int column = 0; column < grid.Columns(); ++column) {
            text.append("\t").append(grid.Cell(row, column));
        }
        text += "\n";
    }
    return text;
}

MatricesView ViewOfLastRun(const SolverWorkspace& ws, const numtext::NumberFormat& format) {
    const Texts texts(format);
    MatricesView view;
    const RunStage stage = ws.Stage;
    // Stages are compared by order: each grid appears once the run has reached the stage that
    // fills its arrays.
    if (stage >= RunStage::Factorization) AddEnteredMatrix(ws, texts, view);
    if (HasFactors(ws)) AddFactors(ws, texts, view);
    if (stage >= RunStage::Substitution) AddRightHandSide(ws, texts, view);
    if (stage == RunStage::Solved) {
        view.grids.push_back(Vector("x", "x: Raizes Calculadas", ws.X, ws.N, texts));
    }
    // Exactly one stage's notes are added; the right-hand-side and solved stages have complete
    // factors, so they also get the condition analysis.
    switch (stage) {
        case RunStage::NotRun:
            view.notes.push_back("Nenhuma execucao ainda.");
            break;
        case RunStage::Entry:
            view.notes.push_back(
                "A ultima execucao terminou na entrada da ordem ou da matriz: nada foi calculado.");
            break;
        case RunStage::Factorization:
            view.notes.push_back(
                "A fatoracao saiu da faixa dos doubles (Floating point overflow): nenhum fator.");
            break;
        case RunStage::Singular:
            ExplainSingular(ws, texts, view);
            break;
        case RunStage::RightHandSide:
            view.notes.push_back(
                "A execucao terminou na entrada do vetor B: os fatores estao completos, as raizes "
                "nao foram calculadas.");
            AddCondition(ws, texts, view);
            break;
        case RunStage::Substitution:
            view.notes.push_back(
                "O calculo das raizes saiu da faixa dos doubles (Floating point overflow).");
            break;
        case RunStage::Solved:
            AddCondition(ws, texts, view);
            break;
    }
    return view;
}

std::string ExplainText(const MatricesView& view) {
    // The view's heading, then an empty line before the first grid.
    std::string text = Join({design::kMatricesTitle, "\n\n"});
    for (const auto& grid : view.grids) {
        text.append(grid.title).append("\n").append(TabSeparated(grid)).append("\n");
    }
    for (const auto& note : view.notes) text.append(note).append("\n");
    return text;
}

}  // namespace shell

namespace shell {

std::string MatricesViewAsJson(const MatricesView& view) {
    std::string json = "{\"grids\":[";
    for (std::size_t i = 0; i < view.grids.size(); ++i) {
        json.append(i > 0 ? "," : "").append(GridAsJson(view.grids[i]));
    }
    // The "text" member repeats the whole view as ExplainText writes it, so a script gets the same
    // text that lu-console --explain writes.
    return json.append(Join({"],\"notes\":", JsonStrings(view.notes),
                             ",\"text\":", JsonString(ExplainText(view)), "}"}));
}

}  // namespace shell
