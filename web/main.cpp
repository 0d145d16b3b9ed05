// The page's handlers, called from web/page/lu.js: "Executar" and the browser's language.

#include <emscripten.h>

#include <optional>
#include <string>

#include "numtext/decimal_separator.h"
#include "numtext/errors.h"
#include "numtext/fpu_control.h"
#include "solver/error_text.h"
#include "solver/solve_run.h"
#include "web/page_dialogs.h"

namespace {

// The one workspace of the page: zero at start, never cleared.
solver::SolverWorkspace workspace;

}  // namespace

extern "C" {

// The solve run of "Executar". Its prompts suspend it, so the page calls it asynchronously.
EMSCRIPTEN_KEEPALIVE void Button2Click() {
    numtext::SetExtendedPrecision();
    web::PageReport report;
    web::PagePrompter prompter(report);
    std::optional<std::string> error;
    try {
        solver::RunSolve(workspace, prompter, report);
    } catch (const numtext::Exception& e) {
        error = e.Message();
    }
    report.Flush();  // the report keeps every line written before an error
    if (error) web::ShowErrorBox(solver::DisplayedErrorText(*error));
}

// The decimal separator for the browser's language, given its decimal separator setting.
EMSCRIPTEN_KEEPALIVE void SetDecimalSeparatorFromLocale(const char* setting) {
    numtext::SetDecimalSeparator(numtext::SeparatorFromLocaleSetting(setting));
}

}  // extern "C"
