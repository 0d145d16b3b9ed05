#pragma once
// The solve run for scripts and terminals: answers from bytes, report lines to bytes.

#include <span>
#include <string>
#include <string_view>

#include "console/byte_streams.h"

namespace solver {
struct SolverWorkspace;
}

namespace console {

inline constexpr int kExitNormal = 0;
inline constexpr int kExitRunError = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitStreamFailure = 3;

struct Streams {
    ByteSource& in;
    ByteSink& out;
    ByteSink& err;
    bool interactive;  // prompts are shown on err before each answer is read
};

// Runs lu-console with its arguments (without the program name) on the caller's workspace;
// returns the exit status.
int RunConsole(std::span<const std::string_view> arguments, solver::SolverWorkspace& workspace,
               Streams streams);

// The separator of the user's locale, by the same rule as the window.
std::string DecimalSeparatorFromLocale();

}  // namespace console
