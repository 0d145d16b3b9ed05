#include "console/console_run.h"

#include <clocale>
#include <optional>

#include "console/buffered_writer.h"
#include "console/line_reader.h"
#include "console/options.h"
#include "console/standard_streams.h"
#include "numtext/decimal_separator.h"
#include "numtext/fpu_control.h"
#include "numtext/number_format.h"
#include "shell/matrices_view.h"
#include "shell/run_session.h"

namespace console {
namespace {

constexpr std::string_view kVersion =
    "lu-console " LU_VERSION_TEXT
    "\n"
    "Copyright (c) 2026 the Lu authors\n"
    "MIT licence: you may use, copy, change and pass on this program freely; it comes with\n"
    "no warranty. The full text is in the LICENSE file that comes with it.\n";

// The run's window on streams: the report to standard output, each prompt answered by the next
// line (or cell) of standard input.
class StreamWindow : public shell::RunWindow {
  public:
    StreamWindow(LineReader& in, BufferedWriter& out, ByteSink& err, bool interactive, bool cells)
        : in_(in), out_(out), err_(err), interactive_(interactive), cells_(cells) {}

    void ShowLines(std::string_view lines) override { out_.Append(lines); }

    shell::DialogAnswer ShowPrompt(const shell::PromptRequest& request) override {
        if (interactive_) ShowPromptText(request.caption, request.prompt);
        std::string answer;
        const bool read = cells_ ? in_.ReadCell(answer) : in_.ReadLine(answer);
        if (!read) return {std::string(request.defaultText)};
        return {std::move(answer)};
    }

  private:
    void ShowPromptText(std::string_view caption, std::string_view prompt) {
        out_.Flush();
        std::string shown(caption);
        if (!prompt.empty()) shown.append(" ").append(prompt);
        shown += ": ";
        WriteAll(err_, shown);  // a prompt that cannot be shown changes nothing of the run
    }

    LineReader& in_;
    BufferedWriter& out_;
    ByteSink& err_;
    bool interactive_;
    bool cells_;
};

// The run's report to out; an error that ends it goes to err, as the window would show it.
int SolveAndReport(solver::SolverWorkspace& workspace, const Options& options, Streams streams,
                   BufferedWriter& out) {
    numtext::SetExtendedPrecision();
    // The locale is read only when no separator is given: loading it is a good part of a short run.
    const numtext::NumberFormat format(options.separator ? *options.separator
                                                         : DecimalSeparatorFromLocale());
    std::optional<InputFile> file;
    if (options.input && *options.input != "-") {
        file.emplace(*options.input);
        if (file->OpenError() != 0)
            throw StreamFailure("cannot open " + *options.input, file->OpenError());
    }
    LineReader in(file ? *file : streams.in);
    StreamWindow window(in, out, streams.err, streams.interactive && !file, options.cells);
    shell::RunOutcome outcome;
    try {
        outcome = shell::RunSession().Run(window, shell::SolveRunOn(workspace), format);
    } catch (const StreamFailure&) {
        out.Flush();  // the lines before a failed read are kept; a failed write wrote nothing more
        throw;
    }
    out.Flush();  // every line written before an error comes before its message
    if (options.explain)
        WriteAll(streams.err, shell::ExplainText(shell::ViewOfLastRun(workspace, format)));
    if (outcome.completed) return kExitNormal;
    WriteAll(streams.err, outcome.errorText + '\n');
    return kExitRunError;
}

int RunWithArguments(std::span<const std::string_view> arguments,
                     solver::SolverWorkspace& workspace, Streams streams, BufferedWriter& out) {
    const ParsedArguments parsed = ParseArguments(arguments);
    if (!parsed.error.empty()) {
        WriteAll(streams.err, parsed.error);
        return kExitUsage;
    }
    if (parsed.options.help || parsed.options.version) {
        out.Append(parsed.options.help ? UsageText() : std::string(kVersion));
        out.Flush();
        return kExitNormal;
    }
    return SolveAndReport(workspace, parsed.options, streams, out);
}

}  // namespace

std::string DecimalSeparatorFromLocale() {
    std::setlocale(LC_NUMERIC, "");
    const std::string setting = std::localeconv()->decimal_point;
    std::setlocale(LC_NUMERIC, "C");
    return numtext::SeparatorFromLocaleSetting(setting);
}

int RunConsole(std::span<const std::string_view> arguments, solver::SolverWorkspace& workspace,
               Streams streams) {
    BufferedWriter out(streams.out, "cannot write the report");
    try {
        return RunWithArguments(arguments, workspace, streams, out);
    } catch (const StreamFailure& failure) {
        WriteAll(streams.err, "lu-console: " + failure.Message() + '\n');
        return kExitStreamFailure;
    }
}

}  // namespace console
