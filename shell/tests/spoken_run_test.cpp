/*
 * Tests what a run tells assistive technology. A scripted ListeningWindow answers each prompt from
 * a queue and records every prompt's spoken name and where the recall-key hint came, while
 * RunSession drives a run against it. The cases compare those names and the run's closing
 * announcement. The last test feeds a RunFollower batches of shown text directly, checking that
 * roots split across batches are all gathered and that a line that is not a root ends the listing.
 */
#include "shell/spoken_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "shell/run_session.h"
#include "solver/workspace.h"

namespace shell {
namespace {

using Lines = std::vector<std::string>;

const numtext::NumberFormat kFullStop(".");

// A window whose dialogs are answered in advance (cancelled once the answers run out), keeping
// what each prompt was to tell assistive technology.
class ListeningWindow : public RunWindow {
  public:
    explicit ListeningWindow(std::deque<DialogAnswer> answers) : answers_(std::move(answers)) {}

    void ShowLines(std::string_view) override {}
    // The spoken name is recorded before answering, so a prompt met after the queue runs out is
    // still counted. hintsAt keeps the index of the name just pushed.
    DialogAnswer ShowPrompt(const PromptRequest& request) override {
        names.push_back(SpokenName(request.subject, request.caption, request.prompt));
        if (request.tellsRecallKeys) hintsAt.push_back(names.size() - 1);
        // Once the queue is empty, every further prompt gets an answer holding only its default
        // text.
        if (answers_.empty()) return {std::string(request.defaultText)};
        DialogAnswer answer = std::move(answers_.front());
        answers_.pop_front();
        return answer;
    }

    Lines names;                       // the spoken name of each prompt shown
    std::vector<std::size_t> hintsAt;  // the prompts that told the recall keys

  private:
    std::deque<DialogAnswer> answers_;
};

// Wraps each text as a plain typed answer. The pasted-block cases instead build DialogAnswer
// directly, with its second member set to true.
std::deque<DialogAnswer> Typed(const Lines& texts) {
    std::deque<DialogAnswer> answers;
    for (const auto& text : texts) answers.push_back({text});
    return answers;
}

const std::string kOrder = "n: a ordem do sistema, de 1 a 50";
const std::string kAnother = "Outro vetor B: SIM resolve para outro vetor B";

// The expected spoken name of the prompt for a[i,j]: A(1, 2) gives "a[1,2]: linha 1, coluna 2 da
// matriz A".
std::string A(int i, int j) {
    return "a[" + std::to_string(i) + "," + std::to_string(j) + "]: linha " + std::to_string(i) +
           ", coluna " + std::to_string(j) + " da matriz A";
}
// The expected spoken name of the prompt for b[i] of n: B(1, 2) gives "b[1]: elemento 1 de 2 do
// vetor B".
std::string B(int i, int n) {
    return "b[" + std::to_string(i) + "]: elemento " + std::to_string(i) + " de " +
           std::to_string(n) + " do vetor B";
}

// One scripted run: a label for the trace, the answers, the spoken names expected in order, and
// the expected closing announcement.
struct SpokenCase {
    const char* what;
    std::deque<DialogAnswer> answers;
    Lines names;
    std::string announcement;
};

TEST(SpokenRun, EachPromptIsNamedForItsElementAndTheEndToldWithItsOutcome) {
    // A refused order makes the next prompt's name begin with the refused text, as in "0 recusado.
    // " before kOrder. A pasted block that answers n, A and b[1] at once leaves only b[2] to be
    // prompted.
    const std::vector<SpokenCase> cases = {
        {"a 2 x 2 after a refused order",
         Typed({"0", "2", "2", "0", "0", "4", "2", "12", "nao"}),
         {kOrder, "0 recusado. " + kOrder, A(1, 1), A(1, 2), A(2, 1), A(2, 2), B(1, 2), B(2, 2),
          kAnother},
         "Execução terminada. Raízes: x[1] = 1; x[2] = 3"},
        {"an order refused with spaces, then another b: counted from 1 again, the last roots told",
         Typed({" 51", "1", "2", "4", "SIM", "6", ""}),
         {kOrder, "51 recusado. " + kOrder, A(1, 1), B(1, 1), kAnother, B(1, 1), kAnother},
         "Execução terminada. Raízes: x[1] = 3"},
        {"prompts answered by a pasted block still count: b[2] of 2 shows after it",
         {{"2\n1 0\n0 1\n7", true}, {"8"}},
         {kOrder, B(2, 2), kAnother},
         "Execução terminada. Raízes: x[1] = 7; x[2] = 8"},
        {"singular",
         Typed({"2", "1", "2", "2", "4"}),
         {kOrder, A(1, 1), A(1, 2), A(2, 1), A(2, 2)},
         "Execução terminada. Matriz Singular"},
        {"more roots than are spoken: their count and where to read them",
         {{"5 1 0 0 0 0 0 1 0 0 0 0 0 1 0 0 0 0 0 1 0 0 0 0 0 1 1 2 3 4 5", true}},
         {kOrder, kAnother},
         "Execução terminada. 5 raízes, no fim do relatório."},
        {"an error",
         Typed({"1", "abc"}),
         {kOrder, A(1, 1)},
         "Execução interrompida: 'abc' is not a valid floating point value."},
        {"a cancelled order",
         {},
         {kOrder},
         "Execução interrompida: '''' is not a valid integer value."},
    };
    // Each case gets a fresh workspace and session, so nothing from an earlier case can be
    // recalled.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        solver::SolverWorkspace workspace;
        ListeningWindow window(c.answers);
        const RunOutcome outcome = RunSession().Run(window, SolveRunOn(workspace), kFullStop);
        EXPECT_EQ(window.names, c.names);
        EXPECT_EQ(outcome.announcement, c.announcement);
    }
}

// For a run other than the solver's, the spoken name is the prompt text, or the caption when the
// prompt is empty.
TEST(SpokenRun, ThePromptsOfAnotherRunAreNamedByTheirPromptOrCaption) {
    ListeningWindow window({});
    RunSession().Run(
        window,
        [](solver::Prompter& prompter, solver::Report&, const numtext::NumberFormat&) {
            prompter.InputBox("Caption", "Prompt", "");
            prompter.InputBox("Caption", "", "");
        },
        kFullStop);
    EXPECT_EQ(window.names, (Lines{"Prompt", "Caption"}));
}

// The first run, on an empty workspace and a new session, tells no recall keys. The second, on the
// same session and workspace, tells them only at its first prompt, index 0.
TEST(SpokenRun, TheRecallKeysAreToldOnceARunAtItsFirstPromptWhenThereIsSomethingToRecall) {
    solver::SolverWorkspace workspace;
    RunSession session;
    ListeningWindow first(Typed({"1", "x"}));
    session.Run(first, SolveRunOn(workspace), kFullStop);
    EXPECT_THAT(first.hintsAt, ::testing::IsEmpty());
    ListeningWindow second(Typed({"1", "2", "3", "nao"}));
    session.Run(second, SolveRunOn(workspace), kFullStop);
    EXPECT_EQ(second.hintsAt, std::vector<std::size_t>{0});
}

// The roots after the "Raizes Calculadas" header are gathered across both batches, without their
// trailing spaces, and blank lines are skipped.
TEST(SpokenRun, RootsListedAcrossBatchesAreAllTold) {
    RunFollower follower;
    follower.Start();
    follower.Shown(" Vetor B Reordenado\n2  \n  \nRaizes Calculadas\nx[1] = 1 \n \n");
    follower.Shown("x[2] = 3 \n \n");
    EXPECT_EQ(follower.Ending(nullptr), "Execução terminada. Raízes: x[1] = 1; x[2] = 3");
    // A line that is no root's ends the listing: what follows is not taken for roots.
    follower.Shown(" Forneca o Vetor B \nx[9] = 9 \n");
    EXPECT_EQ(follower.Ending(nullptr), "Execução terminada. Raízes: x[1] = 1; x[2] = 3");
}

}  // namespace
}  // namespace shell
