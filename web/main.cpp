// The page's handlers, called from web/page/lu.js: "Executar" and the browser's language.

#include <emscripten.h>

#include "numtext/decimal_separator.h"
#include "numtext/fpu_control.h"
#include "numtext/number_format.h"
#include "solver/run_session.h"
#include "web/page_dialogs.h"

namespace {

// The one workspace of the page: zero at start, never cleared.
solver::SolverWorkspace workspace;

// The number format of the browser's first language.
numtext::NumberFormat format;

}  // namespace

extern "C" {

// The solve run of "Executar". Its prompts suspend it, so the page calls it asynchronously.
EMSCRIPTEN_KEEPALIVE void Button2Click() {
    numtext::SetExtendedPrecision();
    web::PageWindow window;
    const solver::RunOutcome outcome =
        solver::RunSession(window).Run(solver::SolveRunOn(workspace), format);
    if (!outcome.completed) web::ShowErrorBox(outcome.errorText);
}

// The number format for the browser's language, given its decimal separator setting.
EMSCRIPTEN_KEEPALIVE void SetDecimalSeparatorFromLocale(const char* setting) {
    format = numtext::NumberFormat(numtext::SeparatorFromLocaleSetting(setting));
}

}  // extern "C"
