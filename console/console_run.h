#pragma once
// The solve run for scripts and terminals: answers from a stream, report lines to a stream.

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace console {

inline constexpr int kExitNormal = 0;
inline constexpr int kExitRunError = 1;
inline constexpr int kExitUsage = 2;

struct Streams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    bool interactive;  // prompts are shown on err before each answer is read
};

// Runs lu-console with its arguments (without the program name); returns the exit status.
int RunConsole(std::span<const std::string_view> arguments, Streams streams);

// The answer line as the prompt dialog would hold it: at most 255 UTF-16 units.
std::string CutToDialogLength(std::string line);

// The separator of the user's locale, by the same rule as the window.
std::string DecimalSeparatorFromLocale();

}  // namespace console
