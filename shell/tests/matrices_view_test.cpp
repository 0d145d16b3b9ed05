/*
 * Runs the solver with scripted answers, as a window would, then checks the MatricesView that
 * ViewOfLastRun builds from the workspace. The checks cover the grids listed, their tab-separated
 * and accessible texts, the notes, ExplainText and the page's JSON. A run ended by a
 * numtext::Exception still yields a view, holding only the grids it reached and a note telling
 * where it stopped.
 */
#include "shell/matrices_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "numtext/errors.h"
#include "numtext/fpu_control.h"
#include "solver/solve_run.h"
#include "solver/tests/scripted_run_interfaces.h"

namespace shell {
namespace {

using ::testing::HasSubstr;
using Answers = std::vector<std::string>;

// The decimal comma used unless a test passes another format; the typed answers and the expected
// cells here are written with it.
const numtext::NumberFormat kComma(",");

// The view after a run with these answers on the given workspace; errors end the run as in a
// window.
MatricesView ViewAfter(solver::SolverWorkspace& ws, const Answers& answers,
                       const numtext::NumberFormat& format = kComma) {
    // Set before every run, so the digits the solver produces do not depend on the precision an
    // earlier test left.
    numtext::SetExtendedPrecision();
    solver::testing::ScriptedPrompter prompter(answers);
    solver::testing::RecordingReport report;
    // Only numtext::Exception is swallowed, because the view must still be built after a run that
    // failed on entry, at a pivot or on an overflow.
    try {
        solver::RunSolve(ws, prompter, report, format);
    } catch (const numtext::Exception&) {
    }
    return ViewOfLastRun(ws, format);
}

MatricesView ViewAfter(const Answers& answers, const numtext::NumberFormat& format = kComma) {
    auto ws = std::make_unique<solver::SolverWorkspace>();
    return ViewAfter(*ws, answers, format);
}

std::vector<std::string> Names(const MatricesView& view) {
    std::vector<std::string> names;
    for (const auto& grid : view.grids) names.push_back(grid.name);
    return names;
}

const Grid& Named(const MatricesView& view, const std::string& name) {
    for (const auto& grid : view.grids) {
        if (grid.name == name) return grid;
    }
    throw std::logic_error("no grid " + name);
}

std::string AllNotes(const MatricesView& view) {
    std::string text;
    for (const auto& note : view.notes) text += note + "\n";
    return text;
}

// The order 3, then the nine coefficients of A row by row (2 1 1 / 4 -6 0 / -2 7 2), then b = (5,
// -2, 9).
const Answers kReadmeExample = {"3", "2", "1", "1", "4", "-6", "0", "-2", "7", "2", "5", "-2", "9"};

TEST(MatricesView, TheReadmeExampleAsLuAndBackslashGiveIt) {
    // Worked out by hand with exact fractions: rows taken in the order 2, 1, 3 (P·A = L·U),
    // L = (1 0 0; 1/2 1 0; -1/2 1 1), U = (4 -6 0; 0 4 1; 0 0 1), x = (1 1 2).
    const auto view = ViewAfter(kReadmeExample);
    EXPECT_EQ(Names(view), (std::vector<std::string>{"A", "P", "L", "U", "b", "P*b", "x"}));
    // A tab-separated grid starts with a header row of a tab and the column numbers, and each row
    // starts with its one-based number. Vectors head their single column with their own name
    // instead.
    EXPECT_EQ(TabSeparated(Named(view, "A")), "\t1\t2\t3\n1\t2\t1\t1\n2\t4\t-6\t0\n3\t-2\t7\t2\n");
    EXPECT_EQ(TabSeparated(Named(view, "P")), "\t1\t2\t3\n1\t0\t1\t0\n2\t1\t0\t0\n3\t0\t0\t1\n");
    EXPECT_EQ(TabSeparated(Named(view, "L")),
              "\t1\t2\t3\n1\t1\t0\t0\n2\t0,5\t1\t0\n3\t-0,5\t1\t1\n");
    EXPECT_EQ(TabSeparated(Named(view, "U")), "\t1\t2\t3\n1\t4\t-6\t0\n2\t0\t4\t1\n3\t0\t0\t1\n");
    EXPECT_EQ(TabSeparated(Named(view, "b")), "\tb\n1\t5\n2\t-2\n3\t9\n");
    EXPECT_EQ(TabSeparated(Named(view, "P*b")), "\tP*b\n1\t-2\n2\t5\n3\t9\n");
    EXPECT_EQ(TabSeparated(Named(view, "x")), "\tx\n1\t1\n2\t1\n3\t2\n");
    // Row and column are given from zero and written from one, so (1, 2) of U is U[2,3]. A vector
    // drops the column, as in x[3].
    EXPECT_EQ(CellAccessibleText(Named(view, "U"), 1, 2), "U[2,3] = 1");
    EXPECT_EQ(CellAccessibleText(Named(view, "L"), 1, 0), "L[2,1] = 0,5");
    EXPECT_EQ(CellAccessibleText(Named(view, "x"), 2, 0), "x[3] = 2");
    // ||A||1 = 14 (column 2), ||inv(A)||1 = 9/4 (column 2 of inv(A) = (3/8, -1/4, 13/8)).
    EXPECT_THAT(AllNotes(view), HasSubstr("cond1(A) = ||A||1 * ||inv(A)||1 = 31,5 (||A||1 = 14, "
                                          "||inv(A)||1 = 2,25)"));
    EXPECT_THAT(AllNotes(view), HasSubstr(") = 0\n"));  // the residual of exact roots
    EXPECT_THAT(AllNotes(view), HasSubstr("cerca de 14 "));
}

TEST(MatricesView, ValuesAreTheReportsTexts) {
    // 1/3 as the report writes it, with the full stop: fifteen digits.
    const auto view = ViewAfter({"1", "3", "1"}, numtext::NumberFormat("."));
    // The cell is the report's own text for 1/3, here with a full stop.
    EXPECT_EQ(Named(view, "x").Cell(0, 0), "0.333333333333333");
}

TEST(MatricesView, HilbertThreeShowsItsFailedPivotAndTheAdvice) {
    // The 3 x 3 Hilbert matrix row by row as decimals, its thirds typed to eighteen digits.
    const Answers hilbert = {"3",    "1",
                             "0,5",  "0,333333333333333333",
                             "0,5",  "0,333333333333333333",
                             "0,25", "0,333333333333333333",
                             "0,25", "0,2"};
    const auto view = ViewAfter(hilbert);
    // The last pivot failed: the factors are there, the right-hand side and the roots are not.
    EXPECT_EQ(Names(view), (std::vector<std::string>{"A", "P", "L", "U"}));
    const std::string notes = AllNotes(view);
    EXPECT_THAT(notes, HasSubstr("o pivo da coluna 3 tem modulo 0,00555555555555553, que nao passa "
                                 "de 0,01"));
    EXPECT_THAT(notes, HasSubstr("U[3,3]"));
    // Scaling by 10 turns the failed pivot of about 0,0056 into about 0,056, which is above the
    // 0,01 it had to pass.
    EXPECT_THAT(notes, HasSubstr("multiplicada por 10^1 (10), todos os pivos passam"));
    // 748 is this matrix's one-norm condition: ||A||1 = 11/6 and ||inv(A)||1 = 408 (column 2: 36 +
    // 192 + 180).
    EXPECT_THAT(notes, HasSubstr("cond1(A) = ||A||1 * ||inv(A)||1 = 748,0"));
    EXPECT_THAT(notes, HasSubstr("cerca de 13 "));
}

TEST(MatricesView, WhereTheRunStopped) {
    const struct {
        const char* what;
        Answers answers;
        std::vector<std::string> grids;
        const char* note;
    } cases[] = {
        {"an early pivot", {"2", "0,001", "1", "0,001", "1"}, {"A"}, "nenhum fator foi listado"},
        {"a pivot of zero", {"2", "1", "2", "2", "4"}, {"A", "P", "L", "U"}, "O pivo e zero"},
        {"entry", {"2", "1", "x"}, {}, "entrada da ordem ou da matriz"},
        {"right-hand side", {"1", "4", "abc"}, {"A", "P", "L", "U"}, "entrada do vetor B"},
        {"overflow in the roots",
         {"1", "0,5", "1e308"},
         {"A", "P", "L", "U", "b", "P*b"},
         "calculo das raizes"},
        {"overflow in the factorisation",
         {"2", "1", "1e308", "1", "-1,7e308"},
         {"A"},
         "A fatoracao saiu da faixa"},
    };
    // Worked cases: with 0,001 twice in column 1, below 0,01, only A shows. 1 2 / 2 4 leaves a
    // zero pivot. 0,5 x = 1e308 gives 2e308, out of range after P*b. With 1 1e308 / 1 -1,7e308,
    // the multiplier 1 makes U[2,2] = -2,7e308.
    for (const auto& c : cases) {
        const auto view = ViewAfter(c.answers);
        EXPECT_EQ(Names(view), c.grids) << c.what;
        EXPECT_THAT(AllNotes(view), HasSubstr(c.note)) << c.what;
    }
}

TEST(MatricesView, ALaterRunShowsNothingOfAnEarlierOne) {
    auto ws = std::make_unique<solver::SolverWorkspace>();
    EXPECT_THAT(AllNotes(ViewOfLastRun(*ws, kComma)), HasSubstr("Nenhuma execucao"));
    ViewAfter(*ws, kReadmeExample);
    // The next run stops at its first right-hand side: the roots of the first are not shown.
    const auto view = ViewAfter(*ws, {"1", "2"});
    EXPECT_EQ(Names(view), (std::vector<std::string>{"A", "P", "L", "U"}));
    // A is the 1 x 1 matrix of the second run, not the 3 x 3 of the first.
    EXPECT_EQ(TabSeparated(Named(view, "A")), "\t1\n1\t2\n");
}

TEST(MatricesView, AnotherRightHandSideShowsTheLast) {
    // Order 1 with A = 2 and b = 4; SIM then asks for another b, 6, so x = 6 / 2 = 3.
    Answers answers = {"1", "2", "4", "SIM", "6"};
    const auto view = ViewAfter(answers);
    EXPECT_EQ(Named(view, "b").Cell(0, 0), "6");
    EXPECT_EQ(Named(view, "x").Cell(0, 0), "3");
}

TEST(MatricesView, ExplainTextHoldsEveryGridAndNote) {
    const auto view = ViewAfter({"1", "5", "10"});
    // Each grid appears as its title line, its tab-separated rows and a blank line, and the notes
    // come last; here 5 x = 10 gives x = 2.
    const std::string text = ExplainText(view);
    EXPECT_THAT(text, HasSubstr("A: Matriz fornecida\n\t1\n1\t5\n\n"));
    EXPECT_THAT(text, HasSubstr("x: Raizes Calculadas\n\tx\n1\t2\n\n"));
    EXPECT_TRUE(text.ends_with(view.notes.back() + "\n"));
}

TEST(MatricesView, AsJsonForThePage) {
    MatricesView view;
    view.grids.push_back({"x", "x: \"t\"", true, {"x"}, {"1", "2"}, {"1", "-0,5"}});
    view.notes = {"a\\b"};
    const std::string text =
        "Matrizes da ultima execucao\\n\\nx: \\\"t\\\"\\n\\tx\\n1\\t1\\n2\\t-0,5\\n\\na\\\\b\\n";
    // Besides the fields given, each grid carries names, its cells' accessible texts in order, and
    // its tabSeparated text, with quotes and backslashes escaped.
    EXPECT_EQ(MatricesViewAsJson(view),
              "{\"grids\":[{\"name\":\"x\",\"title\":\"x: \\\"t\\\"\",\"columns\":[\"x\"],"
              "\"rows\":[\"1\",\"2\"],\"cells\":[\"1\",\"-0,5\"],\"names\":[\"x[1] = 1\","
              "\"x[2] = -0,5\"],\"tabSeparated\":\"\\tx\\n1\\t1\\n2\\t-0,5\\n\"}],"
              "\"notes\":[\"a\\\\b\"],\"text\":\"" +
                  text + "\"}");
}

}  // namespace
}  // namespace shell
