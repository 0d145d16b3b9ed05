#pragma once
// "Executar" as every front-end runs it. The session collects the report's lines while the run
// computes and shows them in batches before each prompt and at the end (no event is processed in
// between, so the user sees the same as with one AddLine per line, at a fraction of the cost);
// it gives the cells of a block pasted into a prompt to that prompt and the ones that follow;
// and it turns the error that ends a run into the text of the error box.

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "numtext/number_format.h"
#include "solver/run_interfaces.h"
#include "solver/workspace.h"

namespace shell {

// What a prompt dialog gave back: the text as typed (the default text when cancelled), or a
// text pasted into it that is a block of answers (see IsAnswerBlock).
struct DialogAnswer {
    std::string text;
    bool isBlock = false;
};

// What a session needs of the window it runs in.
class RunWindow {
  public:
    virtual ~RunWindow() = default;
    // Appends the lines, each ended by '\n', as AddLine would one by one.
    virtual void ShowLines(std::string_view lines) = 0;
    // Shows the prompt dialog and waits until it is answered.
    virtual DialogAnswer ShowPrompt(std::string_view caption, std::string_view prompt,
                                    std::string_view defaultText) = 0;
};

// A run given its prompts, its report and the number format of its reals.
using RunFunction =
    std::function<void(solver::Prompter&, solver::Report&, const numtext::NumberFormat&)>;

// The whole solve run on a workspace.
RunFunction SolveRunOn(solver::SolverWorkspace& workspace);

struct RunOutcome {
    bool completed = true;
    std::string errorText;  // when not completed: the error box's text, full stop and all
};

class RunSession : private solver::Prompter, private solver::Report {
  public:
    explicit RunSession(RunWindow& window) : window_(window) { pending_.reserve(kBatchBytes); }

    // Runs once; every line written before an error is shown. Errors of the run's own
    // (numtext::Exception, std::exception) end it with their message; any other passes through.
    RunOutcome Run(const RunFunction& run, const numtext::NumberFormat& format);

  private:
    std::string InputBox(std::string_view caption, std::string_view prompt,
                         std::string_view defaultText) override;
    void AddLine(std::string_view text) override;
    void AddLines(std::string_view lines) override;
    void MakeRoom(std::size_t bytes);
    void Flush();
    std::string NextCell();

    // Lines are handed on in batches of about this size at most, so that a long listing needs
    // neither a large buffer nor its copies.
    static constexpr std::size_t kBatchBytes = 16 * 1024;

    RunWindow& window_;
    std::string pending_;            // lines not yet shown, each ended by '\n'
    std::deque<std::string> cells_;  // pasted answers for the prompts to come
};

}  // namespace shell
