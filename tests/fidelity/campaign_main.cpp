// Generated whole runs through this build's arithmetic, for compare_runs.py to set beside
// another build's:
//
//   fidelity_runs --seed S --first K --runs N   a line per run: its digest and how it ended
//   fidelity_runs --seed S --answers K          run K's decimal separator, then its answers
//   fidelity_runs --seed S --report K           run K's report, then how it ended and its error,
//                                               then the matrices view's text
//
// Exits with 77 where the processor cannot run this build (the fused path without FMA).

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "tests/fidelity/run_generator.h"
#include "tests/fidelity/run_replay.h"

namespace {

constexpr int kExitUsage = 2;

struct Options {
    std::uint64_t seed = 1;
    std::uint64_t first = 0;
    std::uint64_t runs = 0;
    char show = 0;  // 'a' answers, 'r' report, 0 the digests
};

bool ParseNumber(std::string_view text, std::uint64_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool ParseOptions(int argc, char* argv[], Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        std::uint64_t value = 0;
        if (!ParseNumber(argv[i + 1], value)) return false;
        if (name == "--seed") {
            options.seed = value;
        } else if (name == "--first") {
            options.first = value;
        } else if (name == "--runs") {
            options.runs = value;
        } else if (name == "--answers" || name == "--report") {
            options.show = name[2];
            options.first = value;
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

void Write(std::string_view bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stdout); }

void WriteDigests(const Options& options) {
    std::string lines;
    fidelity::RunResult result;
    for (std::uint64_t index = options.first; index < options.first + options.runs; ++index) {
        fidelity::Replay(fidelity::GenerateRun(options.seed, index), result);
        char line[20] = "0000000000000000 ?\n";
        const std::uint64_t digest = fidelity::Digest(result);
        for (int k = 0; k < 16; ++k) line[k] = "0123456789abcdef"[(digest >> (60 - 4 * k)) & 15];
        line[17] = result.ending;
        lines.append(line, sizeof line - 1);
        if (lines.size() > 1 << 16) {
            Write(lines);
            lines.clear();
        }
    }
    Write(lines);
}

void WriteRun(const Options& options) {
    const auto run = fidelity::GenerateRun(options.seed, options.first);
    if (options.show == 'a') {
        Write(run.separator + "\n");
        for (const auto& answer : run.answers) Write(answer + "\n");
        return;
    }
    fidelity::RunResult result;
    fidelity::Replay(run, result);
    Write(result.report);
    Write(std::string("ending: ") + result.ending + " after " +
          std::to_string(result.answersTaken) + " answers; error: " + result.error + "\n");
    Write(result.explanation);
}

}  // namespace

int main(int argc, char* argv[]) {
#ifdef LU_FIDELITY_NEEDS_FMA
    if (!__builtin_cpu_supports("fma")) {
        std::fputs("this processor has no FMA\n", stderr);
        return 77;  // compare_runs.py leaves this build out
    }
#endif
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs(
            "usage: fidelity_runs --seed S (--first K --runs N | --answers K | --report K)\n",
            stderr);
        return kExitUsage;
    }
    fidelity::PrepareArithmetic();
    if (options.show != 0) {
        WriteRun(options);
    } else {
        WriteDigests(options);
    }
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
