#pragma once
// "Executar" as every front-end runs it. The session collects the report's lines while the run
// computes and shows them in batches before each prompt and at the end (no event is processed in
// between, so the user sees the same as with one AddLine per line, at a fraction of the cost);
// it gives the cells of a block pasted into a prompt to that prompt and the ones that follow;
// it keeps the answers of the last run, for the prompts of the next to recall; and it turns the
// error that ends a run into the text of the error box.
//
// Recall, as a window offers it (a session lives as long as its window; "Limpar" keeps it):
// each prompt is told the answer the prompt at the same position got in the last run, where the
// run in progress matches the last one's order. Up arrow puts that answer into the edit box,
// selected, and Down arrow puts back what the box held. The recall key, F2, answers with
// DialogAnswer::RecallRest(): the session then answers this prompt and the following ones with the
// last run's answers from this position on, as a pasted block would, up to the prompt at which the
// last run ended, which shows as any prompt does. Where canRecallRest is false the key does nothing
// and the dialog stays open as it is.
//
// The run matches the last one's order where the last run's prompt at this position was an order
// prompt too (while the order is asked for), or, once the order is settled, where it was asked as
// often as in the last run and settled on the same n (a refused answer's value plays no part: it
// writes the same report line and asks again). Beyond that the positions are the same prompts:
// the recalled answers keep the order, and the rest follows from n and the answers given. Say the
// last run was "0", "2", then the 2 x 2 system. The next run's order prompt recalls "0": F2 there
// gives the whole run. Typed "51" there, the order prompt asked again recalls "2", and F2 gives the
// rest. Typed "2" at the first order prompt, the run's a[1,1] is the last run's second position,
// an order prompt: nothing is recalled there, nor anywhere in that run; nor in a run of order 3.
//
// Say the last run was "2", "1", "x" (a bad a[1,2] ended it). The next run's order prompt gets
// lastAnswer "2" and canRecallRest true; F2 there answers "2" and "1" without showing, and the
// prompt of a[1,2] shows with lastAnswer "x" and canRecallRest false. The user types "0", then
// the rest; that run's answers, "2", "1", "0", ..., are the last run's from then on.
// LastAnswers() gives them as a block for "Copiar respostas": pasted into a first prompt, it
// gives the same report and the same message.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "numtext/number_format.h"
#include "shell/answer_log.h"
#include "shell/answers.h"
#include "shell/spoken_run.h"
#include "solver/run_interfaces.h"
#include "solver/workspace.h"

namespace shell {

// What a prompt dialog is to show, and what it can recall of the last run.
struct PromptRequest {
    std::string_view caption;
    std::string_view prompt;
    std::string_view defaultText;
    // The answer the prompt at this position got in the last run, for Up arrow; none where the
    // last run ended before it.
    std::optional<std::string_view> lastAnswer;
    // Whether RecallRest answers anything here: the last run went on past this position.
    bool canRecallRest = false;
    // The decimal separator of the run's reals, which IsAnswerBlock needs.
    std::string_view decimalSeparator;
    // What it asks for, for its spoken name (SpokenName), and whether it is the run's first
    // prompt with something to recall, where the recall keys are told (kRecallHint).
    PromptSubject subject;
    bool tellsRecallKeys = false;
};

// What a prompt dialog gave back: the text as typed (the default text when cancelled), a text
// pasted into it that is a block of answers (see IsAnswerBlock), or the recall key.
struct DialogAnswer {
    std::string text;
    bool isBlock = false;
    bool recallsRest = false;

    static DialogAnswer RecallRest() { return {{}, false, true}; }
};

// What a session needs of the window it runs in.
class RunWindow {
  public:
    virtual ~RunWindow() = default;
    // Appends the lines, each ended by '\n', as AddLine would one by one.
    virtual void ShowLines(std::string_view lines) = 0;
    // Shows the prompt dialog and waits until it is answered.
    virtual DialogAnswer ShowPrompt(const PromptRequest& request) = 0;
};

// A run given its prompts, its report and the number format of its reals.
using RunFunction =
    std::function<void(solver::Prompter&, solver::Report&, const numtext::NumberFormat&)>;

// The whole solve run on a workspace.
RunFunction SolveRunOn(solver::SolverWorkspace& workspace);

struct RunOutcome {
    bool completed = true;
    std::string errorText;     // when not completed: the error box's text, full stop and all
    std::string announcement;  // the end told to assistive technology (EndOfRunText)
};

class RunSession : private solver::Prompter, private solver::Report {
  public:
    RunSession() { pending_.reserve(kBatchBytes); }

    // Runs once in the window; every line written before an error is shown. Errors of the run's
    // own (numtext::Exception, std::exception) end it with their message; any other passes
    // through, and the run it leaves is not the last run.
    RunOutcome Run(RunWindow& window, const RunFunction& run, const numtext::NumberFormat& format);

    // The last run's answers, everything each prompt got up to the answer that ended the run, as
    // a block one a line (see AnswersAsBlock); empty before the first run.
    std::string LastAnswers() const;

  private:
    std::string InputBox(std::string_view caption, std::string_view prompt,
                         std::string_view defaultText) override;
    void AddLine(std::string_view text) override;
    void AddLines(std::string_view lines) override;
    PromptRequest RequestAt(std::size_t position, bool orderPrompt, std::string_view caption,
                            std::string_view prompt, std::string_view defaultText,
                            const PromptSubject& subject) const;
    bool RecallsAt(std::size_t position, bool orderPrompt) const;
    void Recall(std::size_t position);
    void MakeRoom(std::size_t bytes);
    void Flush();
    bool NextGiven(std::string& answer);
    void DropGiven();
    std::string Given(std::string answer);

    // Lines are handed on in batches of about this size at most, so that a long listing needs
    // neither a large buffer nor its copies.
    static constexpr std::size_t kBatchBytes = 16 * 1024;

    RunWindow* window_ = nullptr;  // of the run in progress
    const numtext::NumberFormat* format_ = nullptr;
    std::string pending_;  // lines not yet shown, each ended by '\n'
    // The answers for the prompts to come, given without showing them: the cells of a block
    // pasted into a prompt, or the last run's answers from recallNext_ up to recallEnd_.
    BlockCells pasted_;
    std::size_t recallNext_ = 0;
    std::size_t recallEnd_ = 0;
    AnswerLog given_;                   // the answers of the run in progress
    AnswerLog lastRun_;                 // the answers of the last run
    std::size_t orderPrompts_ = 0;      // how often the run in progress asked for the order so far
    std::size_t lastOrderPrompts_ = 0;  // and the last run
    RunFollower follower_;              // what the run in progress asked and showed
};

}  // namespace shell
