#include "shell/run_session.h"

#include <new>
#include <optional>

#include "numtext/errors.h"
#include "shell/answers.h"
#include "shell/error_text.h"
#include "solver/solve_run.h"

namespace shell {

RunFunction SolveRunOn(solver::SolverWorkspace& workspace) {
    return [&workspace](solver::Prompter& prompter, solver::Report& report,
                        const numtext::NumberFormat& format) {
        solver::RunSolve(workspace, prompter, report, format);
    };
}

RunOutcome RunSession::Run(const RunFunction& run, const numtext::NumberFormat& format) {
    pending_.clear();
    cells_.clear();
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
    cells_.clear();  // answers left over when the run ends answer nothing
    Flush();         // the report keeps every line written before an error
    if (!error) return {};
    return {false, DisplayedErrorText(std::move(*error))};
}

// A prompt takes the next pasted cell without showing; with none left it shows the dialog, after
// every line so far. A block pasted there answers it with its first cell and queues the rest; a
// block without cells leaves the prompt to be asked again.
std::string RunSession::InputBox(std::string_view caption, std::string_view prompt,
                                 std::string_view defaultText) {
    while (cells_.empty()) {
        Flush();
        DialogAnswer answer = window_.ShowPrompt(caption, prompt, defaultText);
        if (!answer.isBlock) return std::move(answer.text);
        for (std::string& cell : AnswerCells(answer.text)) cells_.push_back(std::move(cell));
    }
    return NextCell();
}

std::string RunSession::NextCell() {
    std::string cell = std::move(cells_.front());
    cells_.pop_front();
    return cell;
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
    window_.ShowLines(pending_);
    pending_.clear();
}

}  // namespace shell
