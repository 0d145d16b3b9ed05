/*
 * Drives RunSolve end to end through scripted prompt answers and a report that records its lines.
 * Each run's report, error message and prompts are compared with golden files or with line lists
 * spelled out here. Some tests reuse one workspace across runs to check what it keeps. RunWith
 * catches numtext::Exception and keeps its message. Once the answers run out, the prompter returns
 * each prompt's default text, which is how a cancelled prompt ends a run.
 */
#include "solver/solve_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "numtext/errors.h"
#include "numtext/number_format.h"
#include "solver/tests/scripted_run_interfaces.h"
#include "tests/golden/golden_files.h"

namespace solver {
namespace {

using Lines = std::vector<std::string>;
using testing::PromptShown;
using testing::RecordingReport;
using testing::ScriptedPrompter;

// The report and caption texts exactly as the run writes them, spaces included, since reports are
// compared line for line.
const std::string kTitle = "Resolucao de sistemas lineares por Fatoracao LU";
const std::string kOrderLine = " Forneca o numero de equacoes , tal que 0 < n < 51 ";
const std::string kMatrixLine = " Forneca a matriz a ser fatorada (linha a linha)";
const std::string kSecondTitle = "Resolucao de sistemas lineares pela Fatoracao LU";
const std::string kEntered = " Matriz fornecida ";
const std::string kFactors = "Matrizes L e U";
const std::string kSingular = "Matriz Singular";
const std::string kAskB = " Forneca o Vetor B ";
const std::string kBEntered = " Vetor B na Ordem Inicial";
const std::string kBReordered = " Vetor B Reordenado";
const std::string kRoots = "Raizes Calculadas";

Lines Concat(std::initializer_list<Lines> parts) {
    Lines all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// What a run writes before the factorisation, for an n × n matrix listed row by row.
Lines EntryLines(const Lines& enteredListing, int n) {
    Lines lines = {kTitle, kOrderLine, kMatrixLine};
    // After the matrix request the run writes one line of a single space per row it asks for.
    lines.insert(lines.end(), static_cast<std::size_t>(n), " ");
    lines.push_back(kSecondTitle);
    lines.push_back(kEntered);
    lines.insert(lines.end(), enteredListing.begin(), enteredListing.end());
    return lines;
}

struct RunOutcome {
    Lines report;
    std::string error;  // empty when the run ended normally
    std::vector<PromptShown> prompts;
};

// Most runs write reals with a comma, so that the separator is seen to be the one given.
const numtext::NumberFormat kComma(",");
// Used where the expected lines were written with a full stop, as in the worked golden run.
const numtext::NumberFormat kFullStop(".");

// Whatever the run reported before an error stays in the outcome. The workspace overload lets a
// test see what a run left for the next one.
RunOutcome RunWith(SolverWorkspace& ws, const std::vector<std::string>& answers,
                   const numtext::NumberFormat& format = kComma) {
    ScriptedPrompter prompter(answers);
    RecordingReport report;
    std::string error;
    try {
        RunSolve(ws, prompter, report, format);
    } catch (const numtext::Exception& e) {
        error = e.Message();
    }
    return {report.lines, error, prompter.shown};
}

RunOutcome RunWith(const std::vector<std::string>& answers,
                   const numtext::NumberFormat& format = kComma) {
    SolverWorkspace ws;
    return RunWith(ws, answers, format);
}

const std::vector<std::string> kWorkedAnswers = golden::ReadLines("worked-3x3.answers");
const Lines kWorkedReport = golden::ReadLines("worked-3x3.report");

// The worked report split at the request for b: the entry and the factors, which further
// right-hand sides reuse, and the part for the first right-hand side.
Lines WorkedEntryAndFactors() {
    // The split is the first line equal to kAskB; if there is none, find yields end and the whole
    // report counts as entry and factors.
    return {kWorkedReport.begin(), std::find(kWorkedReport.begin(), kWorkedReport.end(), kAskB)};
}
Lines WorkedRightHandSide() {
    return {std::find(kWorkedReport.begin(), kWorkedReport.end(), kAskB), kWorkedReport.end()};
}

// Each golden run is replayed with the separator its name is given, so the comma and full-stop
// forms are both covered.
TEST(SolveRunTest, GoldenRunsGiveTheirGoldenReports) {
    const auto names = golden::RunNames();
    EXPECT_THAT(names, ::testing::Contains("worked-3x3"));
    for (const auto& name : names) {
        const numtext::NumberFormat format(golden::SeparatorOf(name));
        const auto outcome = RunWith(golden::ReadLines(name + ".answers"), format);
        EXPECT_EQ(outcome.error, "") << name;
        EXPECT_THAT(outcome.report,
                    ::testing::ElementsAreArray(golden::ReadLines(name + ".report")))
            << name;
    }
}

// Order 1 takes four prompts: the order, a[1,1], b[1], and the question about another b. That last
// one finds no answer left, so it is cancelled and the run ends.
TEST(SolveRunTest, PromptsCarryTheirCaptionsAndTexts) {
    const auto outcome = RunWith({"1", "5", "10"});
    const std::vector<PromptShown> expected = {
        {kOrderLine, ""},
        {"a[i,j]", "a[1,1]"},
        {"b[i]", ""},
        {"Outro vetor B", "Resolver para outro vetor B? (SIM/NAO)"},
    };
    EXPECT_EQ(outcome.prompts, expected);
    EXPECT_EQ(outcome.prompts.size(), 4u);
    // The fourth prompt of an order-2 run asks for a[2,1], which shows the matrix is asked for row
    // by row.
    const auto second = RunWith({"2", "1", "2", "3", "4"});
    EXPECT_EQ(second.prompts[3], (PromptShown{"a[i,j]", "a[2,1]"}));
}

struct ReportCase {
    const char* name;
    std::vector<std::string> answers;
    Lines report;
    std::string error;
};

TEST(SolveRunTest, ReportsForSmallSystems) {
    // Worked case for the last entry: ',' is read as 0, and 1000 becomes the pivot. The multiplier
    // is 1.5/1000 = 0.0015 and 0 - 0.0015·2 = -0.003, below the tolerance, so the run ends
    // singular. In the substitution overflow case, U is ((1, 1), (0, 1)) and y = b. Then x[2] =
    // 1.7E308 and x[1] = -1.7E308 - 1.7E308 overflows, so B is listed but no roots are.
    const ReportCase cases[] = {
        {"order one",
         {"1", "5", "10"},
         Concat({EntryLines({"5x[1]", "  "}, 1),
                 {kFactors, " ", "      ", "5", "  ", kAskB, kBEntered, "10  ", " ", kBReordered,
                  "10  ", "  ", kRoots, "x[1] = 2 ", " "}}),
         ""},
        {"order one, zero coefficient: no listing, singular",
         {"1", "0"},
         Concat({EntryLines({"0x[1]", "  "}, 1), {kSingular}}),
         ""},
        {"pivot of exactly 0,01 is not zero",
         {"1", "0,01", "1"},
         Concat({EntryLines({"0,01x[1]", "  "}, 1),
                 {kFactors, " ", "      ", "0,01", "  ", kAskB, kBEntered, "1  ", " ", kBReordered,
                  "1  ", "  ", kRoots, "x[1] = 100 ", " "}}),
         ""},
        {"pivot just below 0,01 counts as zero",
         {"1", "0,009999999999999998"},
         Concat({EntryLines({"0,01x[1]", "  "}, 1), {kSingular}}),
         ""},
        {"second pivot zero: listing, then singular",
         {"2", "1", "2", "2", "4"},
         Concat({EntryLines({"1x[1]", "2x[2]", "  ", "2x[1]", "4x[2]", "  "}, 2),
                 {kFactors, "1", "0,5", " ", " ", "      ", "2", "  ", "4", "  ", "      ", "0",
                  "  ", kSingular}}),
         ""},
        {"first column too small: singular at once",
         {"2", "0,001", "1", "0,002", "1"},
         Concat({EntryLines({"0,001x[1]", "1x[2]", "  ", "0,002x[1]", "1x[2]", "  "}, 2),
                 {kSingular}}),
         ""},
        {"tie in the first column keeps the rows",
         {"2", "1", "2", "-1", "3", "3", "2"},
         Concat(
             {EntryLines({"1x[1]", "2x[2]", "  ", "-1x[1]", "3x[2]", "  "}, 2),
              {kFactors,    "1",      "-1",  " ",  " ",    "      ",    "1",   "  ",        "2",
               "  ",        "      ", "5",   "  ", kAskB,  kBEntered,   "3  ", "2  ",       " ",
               kBReordered, "3  ",    "2  ", "  ", kRoots, "x[1] = 1 ", " ",   "x[2] = 1 ", " "}}),
         ""},
        {"overflow in the factorisation: no listing",
         {"2", "1", "-1,7E308", "1", "1,7E308"},
         EntryLines({"1x[1]", "-1,7E308x[2]", "  ", "1x[1]", "1,7E308x[2]", "  "}, 2),
         "Floating point overflow"},
        {"overflow in the substitution: B listed, no roots",
         {"2", "1", "1", "0", "1", "-1,7e308", "1,7e308"},
         Concat({EntryLines({"1x[1]", "1x[2]", "  ", "0x[1]", "1x[2]", "  "}, 2),
                 {kFactors,    "1",          "0",         " ",          " ",         "      ",
                  "1",         "  ",         "1",         "  ",         "      ",    "1",
                  "  ",        kAskB,        kBEntered,   "-1,7E308  ", "1,7E308  ", " ",
                  kBReordered, "-1,7E308  ", "1,7E308  ", "  "}}),
         "Floating point overflow"},
        {"order answered 0, then 51, then 2",
         {"0", "51", "2"},
         {kTitle, kOrderLine, kOrderLine, kOrderLine, kMatrixLine},
         "'' is not a valid floating point value"},
        {"order not an integer",
         {"abc"},
         {kTitle, kOrderLine},
         "''abc'' is not a valid integer value"},
        {"order with a trailing space",
         {" 2 "},
         {kTitle, kOrderLine},
         "'' 2 '' is not a valid integer value"},
        {"order prompt cancelled", {}, {kTitle, kOrderLine}, "'''' is not a valid integer value"},
        {"coefficient with the wrong separator",
         {"2", "1.5"},
         {kTitle, kOrderLine, kMatrixLine},
         "'1.5' is not a valid floating point value"},
        {"coefficient beyond the double range",
         {"2", "1", "1e309"},
         {kTitle, kOrderLine, kMatrixLine},
         "Floating point overflow"},
        {"right-hand side rejected: nothing after the request",
         {"1", "5", "x"},
         Concat({EntryLines({"5x[1]", "  "}, 1), {kFactors, " ", "      ", "5", "  ", kAskB}}),
         "'x' is not a valid floating point value"},
        {"right-hand side beyond the double range",
         {"1", "5", "1e400"},
         Concat({EntryLines({"5x[1]", "  "}, 1), {kFactors, " ", "      ", "5", "  ", kAskB}}),
         "Floating point overflow"},
        {"right-hand side cancelled",
         {"1", "5"},
         Concat({EntryLines({"5x[1]", "  "}, 1), {kFactors, " ", "      ", "5", "  ", kAskB}}),
         "'' is not a valid floating point value"},
        {"comma accepted, lone comma and exponent forms; last pivot too small",
         {"2", "1,5", ",", "1e3", "2"},
         Concat({EntryLines({"1,5x[1]", "0x[2]", "  ", "1000x[1]", "2x[2]", "  "}, 2),
                 {kFactors, "1", "0,0015", " ", " ", "      ", "1000", "  ", "2", "  ", "      ",
                  "-0,003", "  ", kSingular}}),
         ""},
    };
    // Each case starts from a fresh workspace and the comma separator.
    for (const auto& c : cases) {
        const auto outcome = RunWith(c.answers);
        EXPECT_THAT(outcome.report, ::testing::ElementsAreArray(c.report)) << c.name;
        EXPECT_EQ(outcome.error, c.error) << c.name;
    }
}

TEST(SolveRunTest, HexadecimalOrderAsksForTenByTen) {
    // "$A" is taken as the order 10, so the second prompt already asks for a coefficient.
    const auto outcome = RunWith({"$A"});
    ASSERT_EQ(outcome.prompts.size(), 2u);
    EXPECT_EQ(outcome.prompts[1], (PromptShown{"a[i,j]", "a[1,1]"}));
    SolverWorkspace ws;
    // 101 answers: the order, then all 100 coefficients of the 10 × 10 matrix.
    std::vector<std::string> answers(101, "1");
    answers[0] = "$A";
    RunWith(ws, answers);
    EXPECT_EQ(ws.N, 10);
}

TEST(SolveRunTest, FurtherRightHandSidesReuseTheFactors) {
    auto answers = kWorkedAnswers;
    // " sim " and "s" both ask for another b, and "NAO" ends the run; the factors are not
    // recomputed between right-hand sides.
    answers.insert(answers.end(), {" sim ", "2", "-2", "3", "s", "0", "0", "0", "NAO"});
    const auto outcome = RunWith(answers, kFullStop);
    EXPECT_EQ(outcome.error, "");
    const Lines first = WorkedRightHandSide();
    const Lines second = {kAskB,       kBEntered, "2  ",       "-2  ", "3  ",        " ",
                          kBReordered, "-2  ",    "2  ",       "3  ",  "  ",         kRoots,
                          "x[1] = 1 ", " ",       "x[2] = 1 ", " ",    "x[3] = -1 ", " "};
    const Lines third = {kAskB,       kBEntered, "0  ",       "0  ", "0  ",       " ",
                         kBReordered, "0  ",     "0  ",       "0  ", "  ",        kRoots,
                         "x[1] = 0 ", " ",       "x[2] = 0 ", " ",   "x[3] = 0 ", " "};
    EXPECT_THAT(outcome.report, ::testing::ElementsAreArray(
                                    Concat({WorkedEntryAndFactors(), first, second, third})));
    EXPECT_EQ(outcome.prompts.back().caption, "Outro vetor B");
}

TEST(SolveRunTest, SecondRunOfSmallerOrderReportsAsOnAFreshStart) {
    SolverWorkspace ws;
    RunWith(ws, kWorkedAnswers);
    const std::vector<std::string> small = {"2", "0", "1", "1", "1", "3", "2"};
    // The order-2 report matches a fresh start's, although positions 3 and above still hold the 3
    // × 3 run's values.
    EXPECT_EQ(RunWith(ws, small).report, RunWith(small).report);
    EXPECT_EQ(ws.A[3][3], 1);  // beyond the order in hand, the larger run's values stay
}

TEST(SolveRunTest, WorkspaceKeepsWhatAnErrorLeft) {
    SolverWorkspace ws;
    // The factors of ((1, 2), (3, 4)) move the pivot row (3, 4) to row 1, so A[1][2] ends up
    // holding 4.
    RunWith(ws, {"2", "1", "2", "3", "4", "5", "6"});
    RunWith(ws, {"abc"});
    EXPECT_EQ(ws.N, 2);  // a failed order prompt leaves N as it was
    // Coefficients are stored as they are read: 7 lands in A[1][1], and the overflow on a[1,2]
    // stops entry before row 2 is read.
    RunWith(ws, {"2", "7", "1e400"});
    EXPECT_EQ(ws.A[1][1], 7);
    EXPECT_EQ(ws.A[1][2], 4);  // the element keeps its value from the factors of the first run
    EXPECT_EQ(ws.EnteredA[2][1], 3);  // the earlier copy as entered stays
}

}  // namespace
}  // namespace solver
