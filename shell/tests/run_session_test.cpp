#include "shell/run_session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "numtext/errors.h"
#include "solver/solve_run.h"
#include "solver/tests/scripted_run_interfaces.h"
#include "tests/golden/golden_files.h"

namespace shell {
namespace {

using solver::Prompter;
using solver::Report;
using solver::RunSolve;
using solver::SolverWorkspace;
using solver::testing::PromptShown;
using solver::testing::RecordingReport;
using solver::testing::ScriptedPrompter;

using Lines = std::vector<std::string>;

const numtext::NumberFormat kFullStop(".");
const std::string kOrderCaption = " Forneca o numero de equacoes , tal que 0 < n < 51 ";

DialogAnswer Typed(std::string text) { return {std::move(text), false}; }
DialogAnswer Pasted(std::string block) { return {std::move(block), true}; }

// What a prompt was told it can recall.
struct Recalled {
    std::optional<std::string> lastAnswer;
    bool canRecallRest;
    bool operator==(const Recalled&) const = default;
};

// A window whose dialogs are answered in advance (cancelled once the answers run out), keeping
// what it was shown: each batch of lines, and each prompt with the lines shown before it.
class ScriptedWindow : public RunWindow {
  public:
    explicit ScriptedWindow(std::deque<DialogAnswer> answers) : answers_(std::move(answers)) {}

    void ShowLines(std::string_view lines) override {
        batches.emplace_back(lines);
        report += lines;
    }
    DialogAnswer ShowPrompt(const PromptRequest& request) override {
        prompts.push_back({std::string(request.caption), std::string(request.prompt)});
        reportAtPrompts.push_back(report);
        recalls.push_back(
            {request.lastAnswer ? std::optional<std::string>(*request.lastAnswer) : std::nullopt,
             request.canRecallRest});
        separators.emplace_back(request.decimalSeparator);
        if (answers_.empty()) return Typed(std::string(request.defaultText));
        DialogAnswer answer = std::move(answers_.front());
        answers_.pop_front();
        return answer;
    }
    void Answer(std::deque<DialogAnswer> answers) { answers_ = std::move(answers); }

    Lines batches;
    std::string report;  // every line shown, each ended by '\n'
    std::vector<PromptShown> prompts;
    Lines reportAtPrompts;
    std::vector<Recalled> recalls;  // what each prompt was told of the last run
    Lines separators;

  private:
    std::deque<DialogAnswer> answers_;
};

// The report of the same answers given one by one to the run itself, with no session.
std::string ReportOfTypedAnswers(const Lines& answers) {
    SolverWorkspace ws;
    ScriptedPrompter prompter(answers);
    RecordingReport recorded;
    try {
        RunSolve(ws, prompter, recorded, kFullStop);
    } catch (const numtext::Exception&) {
    }
    std::string report;
    for (const auto& line : recorded.lines) report += line + '\n';
    return report;
}

std::string Joined(const Lines& cells, const std::string& separator) {
    std::string joined;
    for (const auto& cell : cells) joined += cell + separator;
    return joined;
}

const Lines kWorkedAnswers = golden::ReadLines("worked-3x3.answers");

TEST(RunSession, LinesAreShownTogetherBeforeEachPromptAndAtTheEnd) {
    ScriptedWindow window({Typed("x")});
    RunSession session;
    const RunOutcome outcome = session.Run(
        window,
        [](Prompter& prompter, Report& report, const numtext::NumberFormat&) {
            report.AddLine("a");
            report.AddLine("");
            prompter.InputBox("c", "p", "");
            report.AddLine("b");
            report.AddLines(" c \nd\n");
        },
        kFullStop);
    EXPECT_TRUE(outcome.completed);
    EXPECT_EQ(window.batches, (Lines{"a\n\n", "b\n c \nd\n"}));
    EXPECT_EQ(window.reportAtPrompts, (Lines{"a\n\n"}));
}

TEST(RunSession, ALongListingArrivesWholeInBoundedBatches) {
    ScriptedWindow window({});
    RunSession session;
    std::string expected;
    session.Run(
        window,
        [&expected](Prompter&, Report& report, const numtext::NumberFormat&) {
            for (int i = 0; i < 20000; ++i) {
                const std::string line = "x[" + std::to_string(i) + "] = 0,5 ";
                if (i % 2 == 0) {
                    report.AddLine(line);
                } else {
                    report.AddLines(line + "\n\n");  // a block of two lines
                }
                expected += i % 2 == 0 ? line + '\n' : line + "\n\n";
            }
        },
        kFullStop);
    EXPECT_EQ(window.report, expected);
    EXPECT_GT(window.batches.size(), 1u);
    for (const auto& batch : window.batches) EXPECT_LE(batch.size(), 16u * 1024);
}

TEST(RunSession, ErrorsOfTheRunEndItWithTheirMessageAndTheReportKept) {
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { throw numtext::EConvertError("'abc' is not a valid floating point value"); },
         "'abc' is not a valid floating point value."},
        {[] { throw numtext::EOverflow(); }, "Floating point overflow."},
        {[] { throw std::length_error("report line too long"); }, "report line too long."},
        {[] { throw std::runtime_error("ends with a space "); }, "ends with a space "},
        {[] { throw std::bad_alloc(); }, "Out of memory."},
    };
    for (const auto& [failure, shown] : cases) {
        const std::function<void()>& fail = failure;  // clang 14 captures no structured binding
        ScriptedWindow window({});
        RunSession session;
        const RunOutcome outcome = session.Run(
            window,
            [&fail](Prompter&, Report& report, const numtext::NumberFormat&) {
                report.AddLine("before");
                fail();
            },
            kFullStop);
        EXPECT_FALSE(outcome.completed);
        EXPECT_EQ(outcome.errorText, shown);
        EXPECT_EQ(window.report, "before\n");
    }
}

TEST(RunSession, FailuresThatAreNoErrorOfTheRunPassThrough) {
    struct WindowGone {};
    ScriptedWindow window({});
    RunSession session;
    EXPECT_THROW(
        session.Run(
            window, [](Prompter&, Report&, const numtext::NumberFormat&) { throw WindowGone{}; },
            kFullStop),
        WindowGone);
}

TEST(RunSession, ABlockPastedAtTheFirstPromptAnswersAWholeRun) {
    Lines cells = kWorkedAnswers;
    cells.insert(cells.end(), {"sim", "2", "-2", "3", "nao"});
    for (const std::string separator : {"\n", "\r\n", "\t", " \r\n \n"}) {
        SolverWorkspace ws;
        ScriptedWindow window({Pasted(Joined(cells, separator))});
        RunSession session;
        EXPECT_TRUE(session.Run(window, SolveRunOn(ws), kFullStop).completed);
        EXPECT_EQ(window.report, ReportOfTypedAnswers(cells)) << separator;
        EXPECT_EQ(window.prompts, (std::vector<PromptShown>{{kOrderCaption, ""}}));
        EXPECT_EQ(window.batches.size(), 2u);  // before the dialog, and the rest at the end
    }
}

TEST(RunSession, WhenTheCellsRunOutThePromptsShowAgain) {
    SolverWorkspace ws;
    ScriptedWindow window({Typed("2"), Pasted("1\t2\n"), Typed("3"), Pasted("4\n5 6\n")});
    RunSession session;
    EXPECT_TRUE(session.Run(window, SolveRunOn(ws), kFullStop).completed);
    const std::vector<PromptShown> shown = {
        {kOrderCaption, ""},
        {"a[i,j]", "a[1,1]"},
        {"a[i,j]", "a[2,1]"},
        {"a[i,j]", "a[2,2]"},
        {"Outro vetor B", "Resolver para outro vetor B? (SIM/NAO)"}};
    EXPECT_EQ(window.prompts, shown);
    EXPECT_EQ(window.report, ReportOfTypedAnswers({"2", "1", "2", "3", "4", "5", "6", ""}));
}

TEST(RunSession, ABadCellEndsTheRunAsTypedAndDropsTheCellsAfterIt) {
    SolverWorkspace ws;
    ScriptedWindow window({Pasted("2\n1 x 3 4\n5 6\n")});
    RunSession session;
    const RunOutcome outcome = session.Run(window, SolveRunOn(ws), kFullStop);
    EXPECT_EQ(outcome.errorText, "'x' is not a valid floating point value.");
    EXPECT_EQ(window.report, ReportOfTypedAnswers({"2", "1", "x"}));

    window.Answer({Typed("1"), Typed("5"), Typed("10"), Typed("")});
    EXPECT_TRUE(session.Run(window, SolveRunOn(ws), kFullStop).completed);
    EXPECT_EQ(window.prompts.size(), 5u);  // the next run asks from its first prompt
    EXPECT_EQ(window.prompts[1].caption, kOrderCaption);
}

TEST(RunSession, CellsLeftWhenTheRunEndsAnswerNothingAfterwards) {
    SolverWorkspace ws;
    ScriptedWindow window({Pasted("1\n0\n7\n8\n"), Typed("1"), Typed("2"), Typed("4")});
    RunSession session;
    session.Run(window, SolveRunOn(ws), kFullStop);  // singular: the run ends after its coefficient
    EXPECT_EQ(window.prompts.size(), 1u);
    EXPECT_TRUE(session.Run(window, SolveRunOn(ws), kFullStop).completed);
    EXPECT_EQ(window.prompts.size(), 5u);
    EXPECT_EQ(ws.X[1], 2);  // 4 / 2, not 7 or 8 from the block before
}

TEST(RunSession, ABlockWithoutCellsLeavesThePromptToBeAskedAgain) {
    SolverWorkspace ws;
    ScriptedWindow window({Pasted("\r\n  \n"), Typed("1"), Typed("5"), Typed("10")});
    RunSession session;
    EXPECT_TRUE(session.Run(window, SolveRunOn(ws), kFullStop).completed);
    EXPECT_EQ(window.prompts[0], window.prompts[1]);
    EXPECT_EQ(window.report, ReportOfTypedAnswers({"1", "5", "10", ""}));
}

// The worked system typed, with no further right-hand side.
Lines WorkedRun() {
    Lines answers = kWorkedAnswers;
    answers.push_back("nao");
    return answers;
}

std::deque<DialogAnswer> TypedAll(const Lines& answers) {
    std::deque<DialogAnswer> typed;
    for (const auto& answer : answers) typed.push_back(Typed(answer));
    return typed;
}

TEST(RunSession, BeforeAnyRunThereIsNothingToRecall) {
    SolverWorkspace ws;
    ScriptedWindow window(TypedAll(WorkedRun()));
    RunSession session;
    EXPECT_EQ(session.LastAnswers(), "");
    session.Run(window, SolveRunOn(ws), numtext::NumberFormat(","));
    EXPECT_EQ(window.recalls.front(), (Recalled{std::nullopt, false}));
    EXPECT_EQ(window.separators.front(), ",");
}

TEST(RunSession, AfterASlipTheRecallKeyAnswersUpToThePromptWhereTheRunEnded) {
    SolverWorkspace ws;
    Lines slipped(kWorkedAnswers.begin(), kWorkedAnswers.begin() + 6);
    slipped.push_back("x");  // a[2,3]
    ScriptedWindow window(TypedAll(slipped));
    RunSession session;
    EXPECT_FALSE(session.Run(window, SolveRunOn(ws), kFullStop).completed);

    const Lines worked = WorkedRun();
    std::deque<DialogAnswer> next = TypedAll(Lines(worked.begin() + 6, worked.end()));
    next.push_front(DialogAnswer::RecallRest());
    window = ScriptedWindow(std::move(next));
    EXPECT_TRUE(session.Run(window, SolveRunOn(ws), kFullStop).completed);
    EXPECT_EQ(window.report, ReportOfTypedAnswers(worked));
    ASSERT_EQ(window.prompts.size(), 1 + worked.size() - 6);
    EXPECT_EQ(window.prompts[1], (PromptShown{"a[i,j]", "a[2,3]"}));
    EXPECT_EQ(window.recalls[0], (Recalled{"3", true}));
    EXPECT_EQ(window.recalls[1], (Recalled{"x", false}));
    EXPECT_EQ(window.recalls[2], (Recalled{std::nullopt, false}));  // beyond the last run
    EXPECT_EQ(session.LastAnswers(), Joined(worked, "\n"));         // the recalled ones too
}

TEST(RunSession, OneAnswerChangedThenTheRestRecalled) {
    SolverWorkspace ws;
    ScriptedWindow window(TypedAll(WorkedRun()));
    RunSession session;
    session.Run(window, SolveRunOn(ws), kFullStop);

    Lines changed = WorkedRun();
    changed[5] = "-5";  // a[2,2]
    std::deque<DialogAnswer> next = TypedAll(Lines(changed.begin(), changed.begin() + 6));
    next.push_back(DialogAnswer::RecallRest());
    next.push_back(Typed("nao"));
    window = ScriptedWindow(std::move(next));
    EXPECT_TRUE(session.Run(window, SolveRunOn(ws), kFullStop).completed);
    EXPECT_EQ(window.report, ReportOfTypedAnswers(changed));
    ASSERT_EQ(window.prompts.size(), 8u);
    EXPECT_EQ(window.prompts.back().caption, "Outro vetor B");
    EXPECT_EQ(window.recalls[5], (Recalled{"-6", true}));
    EXPECT_EQ(window.recalls.back(), (Recalled{"nao", false}));
    EXPECT_EQ(session.LastAnswers(), Joined(changed, "\n"));
}

TEST(RunSession, WithNothingLeftToRecallThePromptIsAskedAgain) {
    SolverWorkspace ws;
    ScriptedWindow window({Typed("")});  // a cancel at the order prompt
    RunSession session;
    EXPECT_FALSE(session.Run(window, SolveRunOn(ws), kFullStop).completed);

    window = ScriptedWindow({DialogAnswer::RecallRest(), Typed("1"), Typed("5"), Typed("10")});
    EXPECT_TRUE(session.Run(window, SolveRunOn(ws), kFullStop).completed);
    EXPECT_EQ(window.recalls[0], (Recalled{"", false}));
    EXPECT_EQ(window.prompts[0], window.prompts[1]);
    EXPECT_EQ(window.recalls[1], window.recalls[0]);
    EXPECT_EQ(window.report, ReportOfTypedAnswers({"1", "5", "10", ""}));
}

// The answers with the first one replaced.
Lines AfterTheFirst(const std::string& first, Lines answers) {
    answers.front() = first;
    return answers;
}

// Recall follows the last run only while the run in progress matches its order: F2 at the
// prompt marked, after the answers typed before it; then what the prompt was told, and the
// answers that, typed one by one, give the same report (F2 that recalls nothing answers nothing,
// and the prompt takes the answers typed after it).
TEST(RunSession, RecallOnlyWhileTheRunMatchesTheLastOnesOrder) {
    const Lines refusedFirst = {"0", "2", "1", "0", "0", "1", "3", "4", "nao"};
    const struct {
        Lines last;
        Lines typedBefore;
        const char* recalled;  // the last answer it was told, if any
        bool canRecallRest;
        Lines typedAfter;
        Lines same;
    } cases[] = {
        // The last run 3 x 3, this one of order 2: nothing of the 3 x 3 feeds the 2 x 2.
        {WorkedRun(),
         {"2"},
         nullptr,
         false,
         {"1", "2", "3", "4", "5", "6", "nao"},
         {"2", "1", "2", "3", "4", "5", "6", "nao"}},
        {WorkedRun(), {"4"}, nullptr, false, {""}, {"4", ""}},
        // The same n, written otherwise.
        {WorkedRun(), {"$3"}, "2", true, {"nao"}, AfterTheFirst("$3", WorkedRun())},
        // Refused orders: the order prompt asked as often, whatever was refused.
        {refusedFirst, {}, "0", true, {"nao"}, refusedFirst},
        {refusedFirst, {"51"}, "2", true, {"nao"}, AfterTheFirst("51", refusedFirst)},
        {refusedFirst, {"2"}, nullptr, false, {""}, {"2", ""}},  // a[1,1], not the order
        {refusedFirst, {"0", "2"}, "1", true, {"nao"}, refusedFirst},
        {WorkedRun(), {"0"}, nullptr, false, {"1", "5", "10", "nao"}, {"0", "1", "5", "10", "nao"}},
    };
    for (const auto& [last, typedBefore, recalled, canRecallRest, typedAfter, same] : cases) {
        SolverWorkspace ws;
        RunSession session;
        ScriptedWindow window(TypedAll(last));
        session.Run(window, SolveRunOn(ws), kFullStop);

        std::deque<DialogAnswer> next = TypedAll(typedBefore);
        next.push_back(DialogAnswer::RecallRest());
        for (const auto& answer : typedAfter) next.push_back(Typed(answer));
        window = ScriptedWindow(std::move(next));
        session.Run(window, SolveRunOn(ws), kFullStop);
        const std::string about = Joined(last, " ") + "/ " + Joined(typedBefore, " ");
        ASSERT_GT(window.recalls.size(), typedBefore.size()) << about;
        const Recalled told{recalled ? std::optional<std::string>(recalled) : std::nullopt,
                            canRecallRest};
        EXPECT_EQ(window.recalls[typedBefore.size()], told) << about;
        EXPECT_EQ(window.report, ReportOfTypedAnswers(same)) << about;
    }
}

// A run that memory ended after its answers: Copiar respostas gives every answer, and F2 stops at
// the last, which shows with Up arrow offering it, as after an answer that ended a run.
TEST(RunSession, AfterOutOfMemoryTheAnswersGivenAreCopiedAndRecalled) {
    const RunFunction run = [](Prompter& prompter, Report&, const numtext::NumberFormat&) {
        prompter.InputBox("c", "p", "");
        prompter.InputBox("c", "p", "");
        throw std::bad_alloc();
    };
    ScriptedWindow window(TypedAll({"1", "2"}));
    RunSession session;
    EXPECT_EQ(session.Run(window, run, kFullStop).errorText, "Out of memory.");
    EXPECT_EQ(session.LastAnswers(), "1\n2\n");
    window = ScriptedWindow({DialogAnswer::RecallRest(), Typed("2")});
    session.Run(window, run, kFullStop);
    ASSERT_EQ(window.recalls.size(), 2u);
    EXPECT_EQ(window.recalls[0], (Recalled{"1", true}));
    EXPECT_EQ(window.recalls[1], (Recalled{"2", false}));
}

TEST(RunSession, ARunThatDoesNotEndLeavesTheLastRunAsItWas) {
    struct StoppedAtAPrompt {};
    SolverWorkspace ws;
    ScriptedWindow window(TypedAll({"1", "5", "10", "nao"}));
    RunSession session;
    session.Run(window, SolveRunOn(ws), kFullStop);
    window = ScriptedWindow(TypedAll({"7"}));
    EXPECT_THROW(session.Run(
                     window,
                     [](Prompter& prompter, Report&, const numtext::NumberFormat&) {
                         prompter.InputBox("c", "p", "");
                         throw StoppedAtAPrompt{};
                     },
                     kFullStop),
                 StoppedAtAPrompt);
    EXPECT_EQ(session.LastAnswers(), "1\n5\n10\nnao\n");
}

// "Copiar respostas": the last run's answers pasted into the first prompt of a new session answer
// the whole run, and give the same report.
TEST(RunSession, TheLastAnswersPastedBackGiveTheSameReport) {
    Lines spaced = WorkedRun();
    spaced[0] = "   3";
    spaced[2] = " 1 ";
    spaced[12] = "9  ";
    const std::vector<std::deque<DialogAnswer>> runs = {
        TypedAll(spaced),
        TypedAll({"1", "5", "10", "sim", "20", " Sim ", "30", "sim x"}),
        TypedAll({"0", "51", "$2", "1", "0", "0", "1", "3", "4", "nao"}),  // the order again
        TypedAll({" 2 "}),                                                 // a trailing space
        TypedAll({"2", "1", "1 5"}),
        TypedAll({"2", "1", "2", ""}),  // a cancel
        TypedAll({"2", "1", "   "}),
        TypedAll({""}),
        {Pasted("2\n1 0\n"), Typed("0"), Typed("2"), Typed("3"), Typed("4"), Typed("")},
        TypedAll({"1", "0.5", "1e308"}),  // the run ends with an overflow
        // A last answer whose spaces the run took: singular, an overflow in the factorisation.
        TypedAll({"2", "1", "2", "2", "4 "}),
        TypedAll({"2", "1", "1e308", "-1", "1e308 "}),
        TypedAll({"2", "1", " x"}),  // the message quotes it as typed
        TypedAll({"1", "2", "3", "\"n"}),
        TypedAll({"2", "1", "2", "2", "\"4\" "}),
    };
    for (const auto& answers : runs) {
        SolverWorkspace ws;
        ScriptedWindow typed(answers);
        RunSession session;
        const RunOutcome outcome = session.Run(typed, SolveRunOn(ws), kFullStop);
        const std::string block = session.LastAnswers();

        SolverWorkspace again;
        ScriptedWindow pasted({Pasted(block)});
        RunSession fresh;
        const RunOutcome pastedOutcome = fresh.Run(pasted, SolveRunOn(again), kFullStop);
        EXPECT_EQ(pastedOutcome.completed, outcome.completed) << block;
        EXPECT_EQ(pastedOutcome.errorText, outcome.errorText) << block;
        EXPECT_EQ(pasted.report, typed.report) << block;
        EXPECT_EQ(pasted.prompts.size(), 1u) << block;  // the block answered the whole run
    }
}

}  // namespace
}  // namespace shell
