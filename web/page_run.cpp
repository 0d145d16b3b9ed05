#include "web/page_run.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "shell/answers.h"
#include "shell/appended_text.h"
#include "shell/error_text.h"

namespace {

// The page's side is in web/page/lu.js: `Module.page` is given when the module is created, and
// the page reads a stopped run's prompt or error from `Module.awaitedPrompt` and `Module.error`.
// Texts cross as UTF-8 with their length, so a typed NUL character stays part of the text.

// Readies the report's end for lines; true when its text ends with a line break (or is empty).
EM_JS(bool, PageOpenReportEnd, (), { return Module.page.openReportEnd(); });

EM_JS(void, PageAppendToReport, (const char* text, std::size_t length, bool endedWithLineBreak), {
    Module.page.appendToReport(new TextDecoder().decode(HEAPU8.subarray(text, text + length)),
                               endedWithLineBreak);
});

EM_JS(void, PageAwaitAnswer,
      (const char* caption, std::size_t captionLength, const char* prompt, std::size_t promptLength,
       const char* defaultText, std::size_t defaultLength, const char* lastAnswer,
       std::size_t lastAnswerLength, bool hasLastAnswer, bool canRecallRest),
      {
          function text(start, length) {
              return new TextDecoder().decode(HEAPU8.subarray(start, start + length));
          }
          Module.awaitedPrompt = {
              caption : text(caption, captionLength),
              prompt : text(prompt, promptLength),
              defaultText : text(defaultText, defaultLength),
              lastAnswer : hasLastAnswer ? text(lastAnswer, lastAnswerLength) : null,
              canRecallRest : canRecallRest,
          };
      });

EM_JS(void, PageRunFailed, (const char* message, std::size_t length),
      { Module.error = new TextDecoder().decode(HEAPU8.subarray(message, message + length)); });

// The answer the page put in `Module.answer`, in memory from malloc, its length in *length and
// its web::AnswerKind in *kind. Null when malloc found no memory for it.
EM_JS(char*, TakePageAnswer, (std::size_t * length, int* kind), {
    const bytes = new TextEncoder().encode(Module.answer.text);
    const answerKind = Module.answer.kind;
    delete Module.answer;
    const text = _malloc(bytes.length + 1);
    if (!text) return 0;
    HEAPU8.set(bytes, text);
    HEAPU32[length >> 2] = bytes.length;
    HEAP32[kind >> 2] = answerKind;
    return text;
});

// What ends a pass at a prompt that has no answer yet. It is no error of the run, so it is no
// std::exception either: the run session lets it through.
// It holds copies of the request, whose texts are the run's and end with it.
struct AwaitingAnswer {
    explicit AwaitingAnswer(const shell::PromptRequest& request)
        : caption(request.caption),
          prompt(request.prompt),
          defaultText(request.defaultText),
          lastAnswer(request.lastAnswer),
          canRecallRest(request.canRecallRest),
          decimalSeparator(request.decimalSeparator) {}

    std::string caption;
    std::string prompt;
    std::string defaultText;
    std::optional<std::string> lastAnswer;
    bool canRecallRest;
    std::string decimalSeparator;
};

// The page's window for one pass of a run: the answers so far, each with the number format it
// was given in, then AwaitingAnswer; only lines that no earlier pass showed reach the page.
class ReplayWindow : public shell::RunWindow {
  public:
    ReplayWindow(const std::vector<web::PageRun::GivenAnswer>& answers,
                 numtext::NumberFormat& format, std::size_t& shownBytes)
        : answers_(answers), format_(format), shownBytes_(shownBytes) {}

    void ShowLines(std::string_view lines) override {
        const std::size_t end = writtenBytes_ + lines.size();
        if (end > shownBytes_) {
            const std::string_view unseen = lines.substr(shownBytes_ - writtenBytes_);
            web::AddLinesToReport(unseen);
            shownBytes_ = end;
        }
        writtenBytes_ = end;
    }

    shell::DialogAnswer ShowPrompt(const shell::PromptRequest& request) override {
        if (next_ == answers_.size()) throw AwaitingAnswer(request);
        const web::PageRun::GivenAnswer& given = answers_[next_++];
        format_ = given.format;
        return given.answer;
    }

  private:
    const std::vector<web::PageRun::GivenAnswer>& answers_;
    std::size_t next_ = 0;
    numtext::NumberFormat& format_;
    std::size_t& shownBytes_;
    std::size_t writtenBytes_ = 0;  // by this pass
};

}  // namespace

namespace web {

RunState PageRun::Start(solver::SolverWorkspace& workspace, const numtext::NumberFormat& format) {
    workspace_ = &workspace;
    started_ = workspace;
    startFormat_ = format;
    answers_.clear();
    shownBytes_ = 0;
    return RunAgain();
}

RunState PageRun::Answer(shell::DialogAnswer answer, const numtext::NumberFormat& format) {
    answers_.push_back({std::move(answer), format});
    *workspace_ = started_;
    return RunAgain();
}

RunState PageRun::RunAgain() {
    format_ = startFormat_;
    ReplayWindow window(answers_, format_, shownBytes_);
    try {
        const shell::RunOutcome outcome =
            session_.Run(window, shell::SolveRunOn(*workspace_), format_);
        if (outcome.completed) return RunState::kFinished;
        PageRunFailed(outcome.errorText.data(), outcome.errorText.size());
        return RunState::kFailed;
    } catch (const AwaitingAnswer& awaited) {
        awaitedSeparator_ = awaited.decimalSeparator;
        const std::string lastAnswer = awaited.lastAnswer.value_or("");
        PageAwaitAnswer(awaited.caption.data(), awaited.caption.size(), awaited.prompt.data(),
                        awaited.prompt.size(), awaited.defaultText.data(),
                        awaited.defaultText.size(), lastAnswer.data(), lastAnswer.size(),
                        awaited.lastAnswer.has_value(), awaited.canRecallRest);
        return RunState::kAwaitingAnswer;
    }
}

RunState PageRun::EndOutOfMemory() {
    answers_ = {};
    const std::string message = shell::DisplayedErrorText(shell::kOutOfMemoryMessage);
    PageRunFailed(message.data(), message.size());
    return RunState::kFailed;
}

void AddLinesToReport(std::string_view lines) {
    const bool endedWithLineBreak = PageOpenReportEnd();
    const std::string appended = shell::AppendedText(endedWithLineBreak, lines);
    PageAppendToReport(appended.data(), appended.size(), endedWithLineBreak);
}

bool PageRun::IsAnswerBlock(std::string_view pasted) const {
    return shell::IsAnswerBlock(pasted, awaitedSeparator_);
}

shell::DialogAnswer TakeAnswer() {
    std::size_t length = 0;
    int kind = 0;
    const std::unique_ptr<char, decltype(&std::free)> text(TakePageAnswer(&length, &kind),
                                                           &std::free);
    if (!text) throw std::bad_alloc();
    switch (static_cast<AnswerKind>(kind)) {
        case AnswerKind::kRecallRest:
            return shell::DialogAnswer::RecallRest();
        case AnswerKind::kBlock:
            return {std::string(text.get(), length), true};
        case AnswerKind::kTyped:
            break;
    }
    return {std::string(text.get(), length)};
}

}  // namespace web
