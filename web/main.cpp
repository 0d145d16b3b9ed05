// The page's handlers, called from web/page/lu.js: "Executar", the answers to its prompts and the
// browser's language.

#include <emscripten.h>

#include <new>

#include "numtext/decimal_separator.h"
#include "numtext/fpu_control.h"
#include "numtext/number_format.h"
#include "web/page_run.h"

namespace {

// The one workspace of the page: zero at start, never cleared.
solver::SolverWorkspace workspace;

// The number format of the browser's first language.
numtext::NumberFormat format;

web::PageRun run;

}  // namespace

extern "C" {

// Starts the solve run of "Executar"; returns a web::RunState.
EMSCRIPTEN_KEEPALIVE int Button2Click() {
    numtext::SetExtendedPrecision();
    return static_cast<int>(run.Start(workspace, format));
}

// Goes on with the run with the page's answer to its prompt; returns a web::RunState.
EMSCRIPTEN_KEEPALIVE int AnswerPrompt() {
    try {
        return static_cast<int>(run.Answer(web::TakeAnswer(), format));
    } catch (const std::bad_alloc&) {
        return static_cast<int>(run.EndOutOfMemory());
    }
}

// The number format for the browser's language, given its decimal separator setting.
EMSCRIPTEN_KEEPALIVE void SetDecimalSeparatorFromLocale(const char* setting) {
    format = numtext::NumberFormat(numtext::SeparatorFromLocaleSetting(setting));
}

}  // extern "C"
