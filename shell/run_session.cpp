#include "shell/run_session.h"

#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "numtext/errors.h"
#include "numtext/int_text.h"
#include "shell/answers.h"
#include "shell/error_text.h"
#include "solver/entry.h"
#include "solver/solve_run.h"

namespace shell {

RunFunction SolveRunOn(solver::SolverWorkspace& workspace) {
    return [&workspace](solver::Prompter& prompter, solver::Report& report,
                        const numtext::NumberFormat& format) {
        solver::RunSolve(workspace, prompter, report, format);
    };
}

RunOutcome RunSession::Run(RunWindow& window, const RunFunction& run,
                           const numtext::NumberFormat& format) {
    window_ = &window;
    format_ = &format;
    // The window and the format are the caller's for this run only; no pointer to them outlives
    // it, however it ends.
    const std::unique_ptr<RunSession, void (*)(RunSession*)> endOfRun(this, [](RunSession* s) {
        s->window_ = nullptr;
        s->format_ = nullptr;
    });
    pending_.clear();
    DropGiven();
    given_.Clear();
    orderPrompts_ = 0;
    follower_.Start();
    std::optional<std::string> error;
    try {
        run(*this, *this, format);
    } catch (const numtext::Exception& e) {
        error = e.Message();
    } catch (const std::bad_alloc&) {
        error = kOutOfMemoryMessage;
    } catch (const std::exception& e) {
        error = e.what();
    }
    DropGiven();  // answers left over when the run ends answer nothing
    Flush();      // the report keeps every line written before an error
    std::swap(lastRun_, given_);
    given_.Clear();
    lastOrderPrompts_ = orderPrompts_;
    if (!error) return {true, {}, follower_.Ending(nullptr)};
    std::string errorText = DisplayedErrorText(std::move(*error));
    std::string announcement = follower_.Ending(&errorText);
    return {false, std::move(errorText), std::move(announcement)};
}

std::string RunSession::LastAnswers() const {
    std::vector<std::string> answers;
    for (std::size_t i = 0; i < lastRun_.Size(); ++i) answers.emplace_back(lastRun_[i]);
    return AnswersAsBlock(answers);
}

// A prompt takes the next pasted or recalled cell without showing; with none left it shows the
// dialog, after every line so far. A block pasted there answers it with its first cell and the
// prompts after it with the rest, each split as it is taken; a block without cells, or the recall
// key with nothing to recall, leaves the prompt to be asked again.
std::string RunSession::InputBox(std::string_view caption, std::string_view prompt,
                                 std::string_view defaultText) {
    const bool orderPrompt = caption == solver::kOrderLine;
    if (orderPrompt) ++orderPrompts_;
    const PromptSubject subject = follower_.Asked(caption, prompt);
    std::string cell;
    while (!NextGiven(cell)) {
        Flush();
        const std::size_t position = given_.Size();
        const PromptRequest request =
            RequestAt(position, orderPrompt, caption, prompt, defaultText, subject);
        DialogAnswer answer = window_->ShowPrompt(request);
        if (answer.recallsRest) {
            if (request.canRecallRest) Recall(position);
        } else if (answer.isBlock) {
            pasted_ = BlockCells(std::move(answer.text));
        } else {
            return Given(std::move(answer.text));
        }
    }
    return Given(std::move(cell));
}

PromptRequest RunSession::RequestAt(std::size_t position, bool orderPrompt,
                                    std::string_view caption, std::string_view prompt,
                                    std::string_view defaultText,
                                    const PromptSubject& subject) const {
    const bool recalls = position < lastRun_.Size() && RecallsAt(position, orderPrompt);
    std::optional<std::string_view> lastAnswer;
    if (recalls) lastAnswer = lastRun_[position];
    return {caption,
            prompt,
            defaultText,
            lastAnswer,
            recalls && position + 1 < lastRun_.Size(),
            format_->Separator(),
            subject,
            position == 0 && lastAnswer.has_value()};
}

// Whether the run in progress matches the last one's order at this position, which the last run
// reached (see the header).
bool RunSession::RecallsAt(std::size_t position, bool orderPrompt) const {
    if (orderPrompt) return position < lastOrderPrompts_;
    if (orderPrompts_ != lastOrderPrompts_) return false;
    if (orderPrompts_ == 0) return true;  // a run that asks for no order
    const std::size_t settled = orderPrompts_ - 1;
    return numtext::StrToInt(given_[settled]) == numtext::StrToInt(lastRun_[settled]);
}

// Gives the last run's answers from this position up to, not including, the one that ended it.
void RunSession::Recall(std::size_t position) {
    recallNext_ = position;
    recallEnd_ = lastRun_.Size() == 0 ? 0 : lastRun_.Size() - 1;
}

// The next recalled answer or pasted cell; false when there is none.
bool RunSession::NextGiven(std::string& answer) {
    if (recallNext_ < recallEnd_) {
        answer = lastRun_[recallNext_++];
        return true;
    }
    return pasted_.Next(answer);
}

void RunSession::DropGiven() {
    pasted_ = BlockCells();
    recallNext_ = recallEnd_ = 0;
}

std::string RunSession::Given(std::string answer) {
    given_.Add(answer);
    follower_.Answered(answer);
    return answer;
}

void RunSession::AddLine(std::string_view text) {
    MakeRoom(text.size() + 1);
    pending_ += text;
    pending_ += '\n';
}

void RunSession::AddLines(std::string_view lines) {
    MakeRoom(lines.size());
    pending_ += lines;
}

// Shows the pending lines first when these bytes would take them beyond a batch.
void RunSession::MakeRoom(std::size_t bytes) {
    if (pending_.size() + bytes > kBatchBytes) Flush();
}

void RunSession::Flush() {
    if (pending_.empty()) return;
    follower_.Shown(pending_);
    window_->ShowLines(pending_);
    pending_.clear();
}

}  // namespace shell
