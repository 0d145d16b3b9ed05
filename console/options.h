#pragma once
// lu-console's options, each written once: the table that the parser reads and the usage text
// and the manual page show.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace console {

struct Options {
    bool help = false;
    bool version = false;
    bool cells = false;                    // answers are whitespace-separated cells, not lines
    bool explain = false;                  // the run's matrices and diagnosis to standard error
    std::optional<std::string> separator;  // from --decimal-separator
    std::optional<std::string> input;      // the answers' file; "-" is standard input
};

// The operand that names the answers' file, as the usage text and the manual page write it.
inline constexpr std::string_view kInputOperand = "[FILE]";

// An option is a flag, which sets one of the options, or takes the argument after it as its value.
struct Option {
    std::string_view name;         // as typed: --cells
    std::string_view placeholder;  // the name of its value in the usage text; empty for a flag
    std::string_view help;         // the usage text's description, wrapped when shown
    bool alone;                    // given on its own (--help, --version), not to a run
    bool Options::*flag;           // what a flag sets
    // Takes an option's value; returns the usage error's message, or "".
    std::string (*takeValue)(Options& options, std::string_view value);
};

// Every option, in the order the usage text and the manual page list them.
std::span<const Option> OptionTable();

// The options, or the usage error's message.
struct ParsedArguments {
    Options options;
    std::string error;
};

ParsedArguments ParseArguments(std::span<const std::string_view> arguments);

// What --help shows.
std::string UsageText();

}  // namespace console
