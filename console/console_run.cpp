#include "console/console_run.h"

#include <clocale>
#include <istream>
#include <optional>
#include <ostream>

#include "numtext/decimal_separator.h"
#include "numtext/errors.h"
#include "numtext/fpu_control.h"
#include "solver/error_text.h"
#include "solver/solve_run.h"

namespace console {
namespace {

constexpr std::size_t kDialogMaxLength = 255;

constexpr std::string_view kUsage =
    "Usage: lu-console [--decimal-separator C]\n"
    "\n"
    "Solves one linear system A x = b by LU factorisation with partial pivoting.\n"
    "Reads the answers to the prompts from standard input, one line per prompt: the order n\n"
    "(1 to 50), the coefficients of A row by row, the elements of b, and then whether to solve\n"
    "for another b (SIM or S for yes). Writes the report to standard output. At the end of\n"
    "input every further prompt counts as cancelled. When standard input is a terminal, each\n"
    "prompt is shown on standard error.\n"
    "\n"
    "  --decimal-separator C  read and write reals with the character C as decimal separator\n"
    "                         (default: the separator of the user's locale, LC_NUMERIC)\n"
    "  --help                 show this text\n"
    "\n"
    "Exit status: 0 when the run ended with the roots or \"Matriz Singular\", 1 when an error\n"
    "ended it (the message is the last line on standard error), 2 for a usage error.\n";

class StreamPrompter : public solver::Prompter {
  public:
    explicit StreamPrompter(Streams streams) : streams_(streams) {}

    std::string InputBox(std::string_view caption, std::string_view prompt,
                         std::string_view defaultText) override {
        if (streams_.interactive) {
            streams_.out.flush();
            streams_.err << caption << (prompt.empty() ? "" : " ") << prompt << ": " << std::flush;
        }
        std::string line;
        if (!std::getline(streams_.in, line)) return std::string(defaultText);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return CutToDialogLength(std::move(line));
    }

  private:
    Streams streams_;
};

class StreamReport : public solver::Report {
  public:
    explicit StreamReport(std::ostream& out) : out_(out) {}
    void AddLine(std::string_view text) override { out_ << text << '\n'; }

  private:
    std::ostream& out_;
};

struct Options {
    bool help = false;
    std::optional<std::string> separator;  // from --decimal-separator
};

std::optional<Options> ParseArguments(std::span<const std::string_view> arguments,
                                      std::ostream& err) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto argument = arguments[i];
        if (argument == "--help") {
            options.help = true;
        } else if (argument == "--decimal-separator" && i + 1 < arguments.size()) {
            const std::string separator(arguments[++i]);
            if (!numtext::IsSingleCharacter(separator)) {
                err << "lu-console: the decimal separator must be one character\n";
                return std::nullopt;
            }
            options.separator = separator;
        } else {
            err << "lu-console: unexpected argument '" << argument << "'\n"
                << "Try 'lu-console --help'.\n";
            return std::nullopt;
        }
    }
    return options;
}

bool IsUtf8Lead(unsigned char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace

std::string CutToDialogLength(std::string line) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (!IsUtf8Lead(byte)) continue;
        units += byte >= 0xF0 ? 2 : 1;  // four-byte characters take two UTF-16 units
        if (units > kDialogMaxLength) {
            line.resize(i);
            break;
        }
    }
    return line;
}

std::string DecimalSeparatorFromLocale() {
    std::setlocale(LC_NUMERIC, "");
    const std::string setting = std::localeconv()->decimal_point;
    std::setlocale(LC_NUMERIC, "C");
    return numtext::SeparatorFromLocaleSetting(setting);
}

int RunConsole(std::span<const std::string_view> arguments, Streams streams) {
    const auto options = ParseArguments(arguments, streams.err);
    if (!options) return kExitUsage;
    if (options->help) {
        streams.out << kUsage;
        return kExitNormal;
    }
    numtext::SetExtendedPrecision();
    numtext::SetDecimalSeparator(options->separator.value_or(DecimalSeparatorFromLocale()));

    static solver::SolverWorkspace workspace;
    StreamPrompter prompter(streams);
    StreamReport report(streams.out);
    try {
        solver::RunSolve(workspace, prompter, report);
    } catch (const numtext::Exception& e) {
        streams.out.flush();
        streams.err << solver::DisplayedErrorText(e.Message()) << '\n';
        return kExitRunError;
    }
    streams.out.flush();
    return kExitNormal;
}

}  // namespace console
