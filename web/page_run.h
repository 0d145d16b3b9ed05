#pragma once
// "Executar" in the page. A call from the page cannot wait for the user, so a run that comes to a
// prompt with no answer yet stops there and hands the prompt to the page. Once the page has the
// answer, the run starts again from the workspace it began with and is given every answer so far.
// A run depends on nothing but its workspace, its number format, its answers and the last run's
// answers (which a pass that stops at a prompt leaves as they were), so it comes back to the same
// point in the same state; the page is shown each line once.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/number_format.h"
#include "shell/run_session.h"
#include "solver/workspace.h"

namespace web {

// Where a run stands when the call that started or answered it returns; lu.js has the values by
// name (web/page_names.h), as it has those below.
enum class RunState { kFinished, kAwaitingAnswer, kFailed };

// What the page's answer to a prompt is: a text typed (or the default), a block of answers
// pasted into the prompt, or the recall key.
enum class AnswerKind { kTyped, kBlock, kRecallRest };

class PageRun {
  public:
    // A new run on the workspace, with the number format of this moment.
    RunState Start(solver::SolverWorkspace& workspace, const numtext::NumberFormat& format);
    // The answer to the prompt the run stopped at, and the number format of this moment, which
    // the run's later steps follow.
    RunState Answer(shell::DialogAnswer answer, const numtext::NumberFormat& format);
    // Ends the run for memory that ran out outside its passes (taking a long pasted block), as
    // the run ends when it runs out inside them; the answers are let go.
    RunState EndOutOfMemory();

    // The last run's answers as a block, for "Copiar respostas".
    std::string LastAnswers() const { return session_.LastAnswers(); }
    // Whether the text pasted into the prompt the run stopped at is a block of answers, by the
    // decimal separator the run reads there.
    bool IsAnswerBlock(std::string_view pasted) const;

    struct GivenAnswer {
        shell::DialogAnswer answer;
        numtext::NumberFormat format;
    };

  private:
    RunState RunAgain();

    shell::RunSession session_;  // for as long as the page is open

    solver::SolverWorkspace* workspace_ = nullptr;
    solver::SolverWorkspace started_;  // the workspace as the run began
    numtext::NumberFormat startFormat_;
    numtext::NumberFormat format_;  // the one the run reads, as it was at the prompt it is at
    std::vector<GivenAnswer> answers_;
    std::size_t shownBytes_ = 0;    // of the report's lines, by the run's earlier passes
    std::string awaitedSeparator_;  // the decimal separator of the prompt the run stopped at
};

// Appends the lines, each ended by '\n', to the page's report as AddLine would one by one.
void AddLinesToReport(std::string_view lines);

// The answer the page has given to the prompt its run stopped at; std::bad_alloc when there is no
// memory for it.
shell::DialogAnswer TakeAnswer();

}  // namespace web
