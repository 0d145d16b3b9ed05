#pragma once
// "Executar" in the page. The run waits at each prompt for the page's answer and goes on from
// there once it comes: the core is built with Asyncify (web/CMakeLists.txt), so the call that
// asks the page for an answer unwinds the run's stack to the browser's event loop, and the answer
// winds it back. The page learns of the run's end from the core, when the run gets there.

#include <string>
#include <string_view>

#include "numtext/number_format.h"
#include "shell/run_session.h"
#include "solver/workspace.h"

namespace web {

// What the page's answer to a prompt is: a text typed (or the default), the block of answers
// pasted into the prompt (which the core holds already, see TakePasted), or the recall key; lu.js
// has the values by name (web/page_names.h).
enum class AnswerKind { kTyped, kBlock, kRecallRest };

class PageRun {
  public:
    // A whole run on the workspace; at its end, the page is told whether it failed and with what
    // message (`Module.page.runEnded` in lu.js). Its reals follow the page's number format as it is
    // when the run starts and, after each answer, as it is when the answer comes (the browser's
    // language can change while a prompt waits).
    void Run(solver::SolverWorkspace& workspace, const numtext::NumberFormat& pageFormat);

    // The last run's answers as a block, for "Copiar respostas".
    std::string LastAnswers() const { return session_.LastAnswers(); }
    // Takes the page's `Module.pasted`, a text pasted into the prompt the run waits at, into
    // WebAssembly (the one copy of it there is); returns whether it is a block of answers, by the
    // decimal separator the run reads there. When it is, the prompt's answer is that block.
    bool TakePasted();

    // A pasted text as the core holds it until the prompt's answer takes it.
    struct Pasted {
        std::string text;
        bool lost = false;  // there was no memory for it
    };

  private:
    shell::RunSession session_;  // for as long as the page is open

    numtext::NumberFormat format_;  // the one the run reads
    std::string awaitedSeparator_;  // the decimal separator of the prompt the run waits at
    Pasted pasted_;
};

// Appends the lines, each ended by '\n', to the page's report as AddLine would one by one.
void AddLinesToReport(std::string_view lines);

}  // namespace web
