#include "web/page_run.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "shell/answers.h"
#include "shell/appended_text.h"

namespace {

// The page's side is in web/page/lu.js: `Module.page` is given when the module is created.
// Texts cross as UTF-8 with their length, so a typed NUL character stays part of the text.

// Readies the report's end for lines; true when its text ends with a line break (or is empty).
EM_JS(bool, PageOpenReportEnd, (), { return Module.page.openReportEnd(); });

EM_JS(void, PageAppendToReport, (const char* text, std::size_t length, bool endedWithLineBreak), {
    Module.page.appendToReport(new TextDecoder().decode(HEAPU8.subarray(text, text + length)),
                               endedWithLineBreak);
});

// Shows the prompt and waits for its answer, in memory from malloc, its length in *length and its
// web::AnswerKind in *kind. Null when malloc found no memory for it.
EM_ASYNC_JS(char*, PageAwaitAnswer,
            (const char* caption, std::size_t captionLength, const char* prompt,
             std::size_t promptLength, const char* defaultText, std::size_t defaultLength,
             const char* lastAnswer, std::size_t lastAnswerLength, bool hasLastAnswer,
             bool canRecallRest, std::size_t* length, int* kind),
            {
                function text(start, length) {
                    return new TextDecoder().decode(HEAPU8.subarray(start, start + length));
                }
                const answer = await Module.page.inputBox(
                    text(caption, captionLength), text(prompt, promptLength),
                    text(defaultText, defaultLength), {
                        lastAnswer : hasLastAnswer ? text(lastAnswer, lastAnswerLength) : null,
                        canRecallRest : canRecallRest,
                    });
                const bytes = new TextEncoder().encode(answer.text);
                const answerText = _malloc(bytes.length + 1);
                if (!answerText) return 0;
                HEAPU8.set(bytes, answerText);
                HEAPU32[length >> 2] = bytes.length;
                HEAP32[kind >> 2] = answer.kind;
                return answerText;
            });

// The UTF-16 units of the page's `Module.pasted`.
EM_JS(std::size_t, PagePastedLength, (), { return Module.pasted.length; });

// Writes what is left of `Module.pasted` as UTF-8 into the room at into, as far as it fits whole
// characters; returns the bytes written, and in *left the UTF-16 units still to write.
EM_JS(std::size_t, PageEncodePasted, (char* into, std::size_t room, std::size_t* left), {
    const encoded = new TextEncoder().encodeInto(Module.pasted, HEAPU8.subarray(into, into + room));
    Module.pasted = Module.pasted.substring(encoded.read);
    HEAPU32[left >> 2] = Module.pasted.length;
    return encoded.written;
});

// `Module.pasted` as UTF-8, written straight into the text's memory: in one pass when each of its
// characters takes one byte, as the numbers of a block do; std::bad_alloc when there is no memory
// for it.
std::string TakePastedText() {
    std::string text(PagePastedLength(), '\0');
    std::size_t written = 0;
    for (std::size_t left = text.size(); left > 0;) {
        written += PageEncodePasted(text.data() + written, text.size() - written, &left);
        if (left > 0) text.resize(written + 3 * left);  // at most three bytes a unit
    }
    text.resize(written);
    return text;
}

// The run's end: the error box's text when it failed, else null.
EM_JS(void, PageRunEnded, (bool failed, const char* message, std::size_t length), {
    Module.page.runEnded(
        failed ? new TextDecoder().decode(HEAPU8.subarray(message, message + length)) : null);
});

// The page's window for a run: its prompt dialog waits for the page's answer; after it, the run
// reads the page's number format of that moment.
class PageWindow : public shell::RunWindow {
  public:
    PageWindow(const numtext::NumberFormat& pageFormat, numtext::NumberFormat& runFormat,
               std::string& awaitedSeparator, web::PageRun::Pasted& pasted)
        : pageFormat_(pageFormat),
          runFormat_(runFormat),
          awaitedSeparator_(awaitedSeparator),
          pasted_(pasted) {}

    void ShowLines(std::string_view lines) override { web::AddLinesToReport(lines); }

    shell::DialogAnswer ShowPrompt(const shell::PromptRequest& request) override {
        awaitedSeparator_ = request.decimalSeparator;
        const std::string_view lastAnswer = request.lastAnswer.value_or("");
        std::size_t length = 0;
        int kind = 0;
        const std::unique_ptr<char, decltype(&std::free)> text(
            PageAwaitAnswer(request.caption.data(), request.caption.size(), request.prompt.data(),
                            request.prompt.size(), request.defaultText.data(),
                            request.defaultText.size(), lastAnswer.data(), lastAnswer.size(),
                            request.lastAnswer.has_value(), request.canRecallRest, &length, &kind),
            &std::free);
        if (!text) throw std::bad_alloc();
        runFormat_ = pageFormat_;
        switch (static_cast<web::AnswerKind>(kind)) {
            case web::AnswerKind::kRecallRest:
                return shell::DialogAnswer::RecallRest();
            case web::AnswerKind::kBlock:
                return {TakePastedBlock(), true};
            case web::AnswerKind::kTyped:
                break;
        }
        return {std::string(text.get(), length)};
    }

  private:
    std::string TakePastedBlock() {
        if (pasted_.lost) throw std::bad_alloc();
        return std::move(pasted_.text);
    }

    const numtext::NumberFormat& pageFormat_;
    numtext::NumberFormat& runFormat_;
    std::string& awaitedSeparator_;
    web::PageRun::Pasted& pasted_;
};

}  // namespace

namespace web {

void PageRun::Run(solver::SolverWorkspace& workspace, const numtext::NumberFormat& pageFormat) {
    format_ = pageFormat;
    PageWindow window(pageFormat, format_, awaitedSeparator_, pasted_);
    const shell::RunOutcome outcome = session_.Run(window, shell::SolveRunOn(workspace), format_);
    PageRunEnded(!outcome.completed, outcome.errorText.data(), outcome.errorText.size());
}

bool PageRun::TakePasted() {
    pasted_ = {};
    try {
        pasted_.text = TakePastedText();
    } catch (const std::bad_alloc&) {
        pasted_.lost = true;
        return true;  // too long for memory: as a block it ends the run with the error box
    }
    return shell::IsAnswerBlock(pasted_.text, awaitedSeparator_);
}

void AddLinesToReport(std::string_view lines) {
    const bool endedWithLineBreak = PageOpenReportEnd();
    const std::string appended = shell::AppendedText(endedWithLineBreak, lines);
    PageAppendToReport(appended.data(), appended.size(), endedWithLineBreak);
}

}  // namespace web
