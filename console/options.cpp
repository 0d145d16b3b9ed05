/*
 * Parses lu-console's arguments against one table of options and builds the usage text from the
 * same table. Each entry either sets a boolean member of Options through a member pointer or hands
 * the next argument to a function that stores it and returns an error text, empty on success. The
 * first argument that is no option and is "-" or does not start with '-' becomes the input. Any
 * other unknown argument, a second operand, or a value option with nothing after it stops parsing
 * with an error text. The usage text wraps each option's help at kUsageWidth, aligned after the
 * widest tag.
 */
#include "console/options.h"

#include <algorithm>

#include "numtext/decimal_separator.h"
#include "numtext/float_text.h"

namespace console {
namespace {

constexpr std::string_view kDescription =
    "Solves one linear system A x = b by LU factorisation with partial pivoting.\n"
    "Reads the answers to the prompts from FILE, or from standard input when FILE is - or not\n"
    "given, one line per prompt: the order n (1 to 50), the coefficients of A row by row, the\n"
    "elements of b, and then whether to solve for another b (SIM or S for yes). Writes the\n"
    "report to standard output. At the end of input every further prompt counts as cancelled.\n"
    "When the answers come from a terminal, each prompt is shown on standard error.\n";

constexpr std::string_view kExitStatus =
    "Exit status: 0 when the run ended with the roots or \"Matriz Singular\", 1 when an error\n"
    "ended it (the message is the last line on standard error), 2 for a usage error, 3 when\n"
    "standard input could not be read or standard output could not be written.\n";

// The usage text's lines are wrapped to this many characters.
constexpr std::size_t kUsageWidth = 90;

// A separator that numbers hold would make the report's reals read back as other numbers.
std::string TakeSeparator(Options& options, std::string_view separator) {
    // An empty or multi-character text fails the first test; a character that can be part of a
    // real's text fails the second, with the same message.
    if (!numtext::IsSingleCharacter(separator) || numtext::IsPartOfRealText(separator)) {
        return "the decimal separator must be one character other than a digit, a sign, E, e or "
               "a space";
    }
    options.separator = std::string(separator);
    return "";
}

// Listed in the order the usage text shows them; alone marks --help and --version, which the
// synopsis line leaves out. Each entry has either flag or takeValue, and ParseArguments tests flag
// first.
constexpr Option kOptions[] = {
    {"--cells", "",
     "read the answers as cells separated by spaces, tabs and line breaks instead of one a "
     "line, so that a matrix file or a spreadsheet copy works as it is: lu-console --cells < "
     "system.txt; an empty cell between tabs is an empty answer",
     false, &Options::cells, nullptr},
    {"--decimal-separator", "C",
     "read and write reals with the character C, other than a digit, a sign, E, e or a space, "
     "as decimal separator (default: the separator of the user's locale, LC_NUMERIC)",
     false, nullptr, TakeSeparator},
    {"--explain", "",
     "after the run, write to standard error its matrices (A, P, L, U, b, P*b, x) as "
     "tab-separated grids, why a system is \"Matriz Singular\" and which power of ten would "
     "let it pass, and for a solved system its condition number, relative residual and the "
     "digits to trust; the report and the exit status stay the same",
     false, &Options::explain, nullptr},
    {"--help", "", "show this text", true, &Options::help, nullptr},
    {"--version", "", "show the version and the licence", true, &Options::version, nullptr},
};

// A file's name, or "-"; not an option's.
bool IsInputOperand(std::string_view argument) {
    // A lone "-" counts as an operand; an empty argument does not, so it ends in the
    // unexpected-argument error.
    return argument == "-" || (!argument.empty() && argument.front() != '-');
}

const Option* FindOption(std::string_view name) {
    // Only an exact match of the whole name is found: "--cell" or "--cells=x" finds nothing.
    const auto found = std::ranges::find(kOptions, name, &Option::name);
    return found != std::end(kOptions) ? found : nullptr;
}

// The option as the usage text writes it: its name and the placeholder of its value.
std::string Tag(const Option& option) {
    std::string tag(option.name);
    if (!option.placeholder.empty()) tag.append(" ").append(option.placeholder);
    return tag;
}

// The option's line: its tag, then its help from the given column on, wrapped.
void AppendOptionLines(std::string& text, const Option& option, std::size_t column) {
    std::string line = "  " + Tag(option);
    // Pads the tag out to the help column; UsageText makes column the widest "  " plus tag plus
    // two spaces, so "--decimal-separator C" (21 characters) gives column 25 and no tag is ever
    // cut.
    line.resize(column, ' ');
    bool lineHasWords = false;
    for (std::string_view rest = option.help; !rest.empty();) {
        // With no space left, find gives npos and min makes the word run to the end; remove_prefix
        // then empties rest and ends the loop.
        const std::size_t space = std::min(rest.find(' '), rest.size());
        const std::string_view word = rest.substr(0, space);
        rest.remove_prefix(std::min(space + 1, rest.size()));
        // A word moves to a new line only when the line already holds one, so a word wider than
        // kUsageWidth still lands on a line of its own instead of looping forever.
        if (lineHasWords && line.size() + 1 + word.size() > kUsageWidth) {
            text.append(line).append("\n");
            line.assign(column, ' ');
            lineHasWords = false;
        }
        if (lineHasWords) line += ' ';
        line += word;
        lineHasWords = true;
    }
    text.append(line).append("\n");
}

}  // namespace

std::span<const Option> OptionTable() { return kOptions; }

ParsedArguments ParseArguments(std::span<const std::string_view> arguments) {
    ParsedArguments parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const Option* option = FindOption(arguments[i]);
        if (option == nullptr && IsInputOperand(arguments[i]) && !parsed.options.input) {
            parsed.options.input = std::string(arguments[i]);
            continue;
        }
        // A value option given as the last argument has no value to take and is reported as
        // unexpected, the same as an unknown one.
        const bool valueMissing =
            option != nullptr && option->takeValue != nullptr && i + 1 == arguments.size();
        if (option == nullptr || valueMissing) {
            parsed.error = "lu-console: unexpected argument '" + std::string(arguments[i]) +
                           "'\nTry 'lu-console --help'.\n";
            return parsed;
        }
        if (option->flag != nullptr) {
            // Repeating a flag only sets it again; it is no error.
            parsed.options.*option->flag = true;
            continue;
        }
        // The ++i consumes the value, so a value such as "-" or "--cells" is never itself parsed
        // as an operand or option.
        const std::string error = option->takeValue(parsed.options, arguments[++i]);
        if (!error.empty()) {
            parsed.error = "lu-console: " + error + "\n";
            return parsed;
        }
    }
    return parsed;
}

std::string UsageText() {
    std::string text = "Usage: lu-console";
    std::size_t column = 0;
    for (const Option& option : kOptions) {
        // Only options that are not alone appear in brackets, but every option's tag counts toward
        // the help column.
        if (!option.alone) text.append(" [").append(Tag(option)).append("]");
        column = std::max(column, 2 + Tag(option).size() + 2);
    }
    text.append(" ").append(kInputOperand).append("\n\n").append(kDescription).append("\n");
    for (const Option& option : kOptions) AppendOptionLines(text, option, column);
    text.append("\n").append(kExitStatus);
    return text;
}

}  // namespace console
