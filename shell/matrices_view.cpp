#include "shell/matrices_view.h"

#include <cmath>

#include "numtext/float_text.h"
#include "numtext/int_text.h"
#include "numtext/powers_of_ten.h"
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
    explicit Texts(const numtext::NumberFormat& format) : separator_(format.Separator()) {}

    std::string Real(double value) const {
        char text[numtext::kMaxFloatTextLength];
        return {text, numtext::FormatDouble(text, value, separator_)};
    }
    std::string Real(numtext::Extended value) const {
        return numtext::FloatToStr(value, separator_);
    }

  private:
    std::string_view separator_;
};

std::string Int(int value) { return numtext::IntToStr(value); }

std::vector<std::string> Numbered(int n) {
    std::vector<std::string> headers;
    for (int i = 1; i <= n; ++i) headers.push_back(Int(i));
    return headers;
}

// An n × n grid whose cell [i, j] (from 1) is text(i, j).
template <class CellText>
Grid Matrix(std::string name, std::string title, int n, CellText text) {
    Grid grid{std::move(name), std::move(title), false, Numbered(n), Numbered(n), {}};
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) grid.cells.push_back(text(i, j));
    }
    return grid;
}

Grid Vector(std::string name, std::string title, const double* values, int n, const Texts& texts) {
    Grid grid{name, std::move(title), true, {name}, Numbered(n), {}};
    for (int i = 1; i <= n; ++i) grid.cells.push_back(texts.Real(values[i]));
    return grid;
}

void AddEnteredMatrix(const SolverWorkspace& ws, const Texts& texts, MatricesView& view) {
    view.grids.push_back(Matrix("A", "A: Matriz fornecida", ws.N,
                                [&](int i, int j) { return texts.Real(ws.EnteredA[i][j]); }));
}

void AddFactors(const SolverWorkspace& ws, const Texts& texts, MatricesView& view) {
    std::string order;
    for (int i = 1; i <= ws.N; ++i) {
        if (i > 1) order += ' ';
        order += Int(ws.RowOrder[i]);
    }
    view.grids.push_back(Matrix("P", "P: ordem das linhas " + order + ", P*A = L*U", ws.N,
                                [&](int i, int j) { return Int(ws.RowOrder[i] == j ? 1 : 0); }));
    view.grids.push_back(
        Matrix("L", "L: fator inferior, diagonal unitaria", ws.N,
               [&](int i, int j) { return j < i ? texts.Real(ws.A[i][j]) : Int(i == j ? 1 : 0); }));
    view.grids.push_back(Matrix("U", "U: fator superior", ws.N, [&](int i, int j) {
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

std::string PowerOfTenText(int power, const Texts& texts) {
    return "10^" + Int(power) + " (" + texts.Real(numtext::ScaleByPowerOfTen(1, power)) + ")";
}

// κ1, the residual where there are roots, and the digits to trust.
void AddCondition(const SolverWorkspace& ws, const Texts& texts, MatricesView& view) {
    const auto condition = solver::ConditionNumber(ws);
    if (!condition) {
        view.notes.push_back(
            "Numero de condicao: uma coluna da inversa sai da faixa dos doubles; nenhum algarismo "
            "das raizes e garantido.");
        return;
    }
    view.notes.push_back(
        "Numero de condicao cond1(A) = ||A||1 * ||inv(A)||1 = " + texts.Real(condition->number) +
        " (||A||1 = " + texts.Real(condition->norm) +
        ", ||inv(A)||1 = " + texts.Real(condition->inverseNorm) + ")");
    if (ws.Stage == RunStage::Solved) {
        view.notes.push_back(
            "Residuo relativo ||b - A*x||inf / (||A||inf * ||x||inf + ||b||inf) = " +
            texts.Real(solver::RelativeResidual(ws)));
    }
    view.notes.push_back("Algarismos significativos corretos nas raizes: cerca de " +
                         Int(solver::TrustedDigits(condition->number)) +
                         " (16 menos log10 da condicao, de 0 a 15). Os algarismos escritos sao "
                         "os mesmos em todo computador; corretos, so estes.");
}

void ExplainSingular(const SolverWorkspace& ws, const Texts& texts, MatricesView& view) {
    const auto failed = solver::FirstFailedPivot(ws);
    if (!failed) return;
    const bool last = HasFactors(ws);
    view.notes.push_back("Matriz Singular: o pivo da coluna " + Int(failed->column) +
                         " tem modulo " + texts.Real(failed->magnitude) + ", que nao passa de " +
                         texts.Real(0.01) + " (o limite e absoluto, o mesmo para toda matriz).");
    view.notes.push_back(last ? "E o ultimo pivo, U[" + Int(ws.N) + "," + Int(ws.N) +
                                    "]: os fatores foram listados, as raizes nao."
                              : "A fatoracao parou nessa coluna: nenhum fator foi listado.");
    const auto power = solver::PassingPowerOfTen(ws);
    if (!power) {
        view.notes.push_back(
            failed->magnitude == 0
                ? "O pivo e zero: multiplicar o sistema por uma potencia de dez nao o faz passar."
                : "Nenhuma potencia de dez faz todos os pivos passarem antes que a matriz saia da "
                  "faixa dos doubles.");
        return;
    }
    view.notes.push_back(
        "Com cada equacao, b incluido, multiplicada por " + PowerOfTenText(*power, texts) +
        ", todos os pivos passam e as raizes sao as mesmas (verificado refazendo a fatoracao do "
        "sistema multiplicado com a mesma aritmetica, pois com os arredondamentos os pivos nao "
        "ficam exatamente 10^" +
        Int(*power) + " vezes maiores).");
    view.notes.push_back("Para o sistema multiplicado:");
    AddCondition(*solver::FactorizedScaled(ws, *power), texts, view);
}

}  // namespace

std::string CellAccessibleText(const Grid& grid, int row, int column) {
    std::string name = grid.name + "[" + grid.rowHeaders[static_cast<std::size_t>(row)];
    if (!grid.isVector) name += "," + grid.columnHeaders[static_cast<std::size_t>(column)];
    return name + "] = " + grid.Cell(row, column);
}

std::string TabSeparated(const Grid& grid) {
    std::string text;
    for (const auto& header : grid.columnHeaders) text += "\t" + header;
    text += "\n";
    for (int row = 0; row < grid.Rows(); ++row) {
        text += grid.rowHeaders[static_cast<std::size_t>(row)];
        for (int column = 0; column < grid.Columns(); ++column) {
            text += "\t" + grid.Cell(row, column);
        }
        text += "\n";
    }
    return text;
}

MatricesView ViewOfLastRun(const SolverWorkspace& ws, const numtext::NumberFormat& format) {
    const Texts texts(format);
    MatricesView view;
    const RunStage stage = ws.Stage;
    if (stage >= RunStage::Factorization) AddEnteredMatrix(ws, texts, view);
    if (HasFactors(ws)) AddFactors(ws, texts, view);
    if (stage >= RunStage::Substitution) AddRightHandSide(ws, texts, view);
    if (stage == RunStage::Solved) {
        view.grids.push_back(Vector("x", "x: Raizes Calculadas", ws.X, ws.N, texts));
    }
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
    std::string text = std::string(design::kMatricesTitle) + "\n\n";
    for (const auto& grid : view.grids) text += grid.title + "\n" + TabSeparated(grid) + "\n";
    for (const auto& note : view.notes) text += note + "\n";
    return text;
}

}  // namespace shell
