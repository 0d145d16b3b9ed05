// The page's handlers, called from web/page/lu.js: "Executar", the rules of a pasted block, of
// recall and of the dialogs' keys, "Copiar respostas", "Ver matrizes" and the browser's language.

#include <emscripten.h>

#include <cstddef>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "numtext/decimal_separator.h"
#include "numtext/fpu_control.h"
#include "numtext/number_format.h"
#include "shell/matrices_view.h"
#include "shell/prompt_keys.h"
#include "shell/recall_keys.h"
#include "shell/saved_report.h"
#include "web/page_names.h"
#include "web/page_run.h"

namespace {

// Gives the page a text of the core's as `Module[name]`.
EM_JS(void, PageSetText, (const char* name, const char* text, std::size_t length), {
    Module[UTF8ToString(name)] = new TextDecoder().decode(HEAPU8.subarray(text, text + length));
});

void SetPageText(const char* name, std::string_view text) {
    PageSetText(name, text.data(), text.size());
}

// The page's text `Module[name]`, in memory from malloc, its length in *length.
EM_JS(char*, PageText, (const char* name, std::size_t* length), {
    const bytes = new TextEncoder().encode(Module[UTF8ToString(name)]);
    const text = _malloc(bytes.length + 1);
    if (!text) return 0;
    HEAPU8.set(bytes, text);
    HEAPU32[length >> 2] = bytes.length;
    return text;
});

std::string TakePageText(const char* name) {
    std::size_t length = 0;
    const std::unique_ptr<char, decltype(&std::free)> text(PageText(name, &length), &std::free);
    if (!text) throw std::bad_alloc();
    return {text.get(), length};
}

// The one workspace of the page: zero at start, never cleared.
solver::SolverWorkspace workspace;

// The number format of the browser's first language.
numtext::NumberFormat format;

web::PageRun run;

shell::PromptKeys promptKeys;  // of the prompt the page shows

EM_JS(void, PageSetShownBox, (std::size_t anchor, std::size_t caret),
      { Module.shownBox = {text : Module.shownBoxText, anchor : anchor, caret : caret}; });

shell::KeyModifiers Modifiers(bool shift, bool control, bool alt, bool system) {
    return {.shift = shift, .control = control, .alt = alt, .system = system};
}

}  // namespace

extern "C" {

// The solve run of "Executar", from start to end (web/page_run.h). The call returns to the page
// at the first prompt, where the run waits for the page's answer, or at the run's end.
EMSCRIPTEN_KEEPALIVE void Button2Click() {
    numtext::SetExtendedPrecision();
    run.Run(workspace, format);
}

// Whether the page's `Module.pasted`, pasted into the prompt the run waits at, is a block of
// answers: 1, or 0. The core keeps it, to answer the prompt with when it is.
EMSCRIPTEN_KEEPALIVE int IsPastedBlock() { return run.TakePasted() ? 1 : 0; }

// Appends the page's `Module.lines` (each ended by '\n') to the report as a run does; for the
// browser tests and benchmarks.
EMSCRIPTEN_KEEPALIVE void AddLines() { web::AddLinesToReport(TakePageText("lines")); }

// The last run's answers for "Copiar respostas", as `Module.lastAnswers`.
EMSCRIPTEN_KEEPALIVE void TellLastAnswers() { SetPageText("lastAnswers", run.LastAnswers()); }

// "Ver matrizes": the last run's matrices view, as `Module.matrices` (shell::MatricesViewAsJson).
EMSCRIPTEN_KEEPALIVE void TellMatrices() {
    SetPageText("matrices", shell::MatricesViewAsJson(shell::ViewOfLastRun(workspace, format)));
}

// How the prompt's keys recall the last run, as `Module.recallKeysHint`.
EMSCRIPTEN_KEEPALIVE void TellRecallKeysHint() {
    SetPageText("recallKeysHint", shell::kRecallKeysHint);
}

// The name a report saved now is offered under, by the browser's local time, as
// `Module.savedReportName`.
EMSCRIPTEN_KEEPALIVE void TellSavedReportName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    SetPageText("savedReportName", shell::SavedReportName(local));
}

// The names of the values that cross between the core and the page, as `Module.names`.
EMSCRIPTEN_KEEPALIVE void TellNames() { web::TellPageNames(); }

// Begins the keys of a showing of the prompt: the last run's answer there, `Module.lastAnswer`,
// where hasLastAnswer, and whether F2 can recall the rest. Without memory for the answer the keys
// recall nothing.
EMSCRIPTEN_KEEPALIVE void BeginPromptKeys(bool hasLastAnswer, bool canRecallRest) {
    try {
        std::optional<std::string> lastAnswer;
        if (hasLastAnswer) lastAnswer = TakePageText("lastAnswer");
        promptKeys = shell::PromptKeys(lastAnswer, canRecallRest);
    } catch (const std::bad_alloc&) {
        promptKeys = {};
    }
}

// A key pressed in the prompt (a shell::DialogKey, where a shell::KeyFocus), the edit box holding
// `Module.boxText` from anchor to caret; returns a shell::KeyAction, and after ShowInBox gives
// the box to show as `Module.shownBox` (text, anchor, caret). Without memory for the box's text,
// the key is the browser's.
EMSCRIPTEN_KEEPALIVE int PressPromptKey(int key, bool shift, bool control, bool alt, bool system,
                                        int focus, std::size_t anchor, std::size_t caret) {
    try {
        const shell::KeyAction action = promptKeys.Press(
            static_cast<shell::DialogKey>(key), Modifiers(shift, control, alt, system),
            static_cast<shell::KeyFocus>(focus), {TakePageText("boxText"), anchor, caret});
        if (action == shell::KeyAction::kShowInBox) {
            const shell::EditBoxState& shown = promptKeys.Shown();
            SetPageText("shownBoxText", shown.text);
            PageSetShownBox(shown.anchor, shown.caret);
        }
        return static_cast<int>(action);
    } catch (const std::bad_alloc&) {
        return static_cast<int>(shell::KeyAction::kToolkit);
    }
}

// Enter or Esc (a shell::DialogKey, where a shell::KeyFocus) in another of the page's dialogs;
// returns a shell::KeyAction.
EMSCRIPTEN_KEEPALIVE int PressDialogKey(int key, bool shift, bool control, bool alt, bool system,
                                        int focus) {
    return static_cast<int>(shell::EnterOrEscapeAction(static_cast<shell::DialogKey>(key),
                                                       Modifiers(shift, control, alt, system),
                                                       static_cast<shell::KeyFocus>(focus)));
}

// The number format for the browser's language, given its decimal separator setting as
// `Module.decimalSeparatorSetting`.
EMSCRIPTEN_KEEPALIVE void SetDecimalSeparatorFromLocale() {
    format = numtext::NumberFormat(
        numtext::SeparatorFromLocaleSetting(TakePageText("decimalSeparatorSetting")));
}

}  // extern "C"
