// Runs two programs alternately, each with its standard input from the same file and its output
// thrown away, and compares them round by round: processor time (user + system) and time from
// start to exit; the processor time's ratio is also the figure named KEY.
// Usage: process_compare ROUNDS INPUT KEY PROGRAM [ARGS...] -- BASELINE [ARGS...]

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "bench/figure.h"

extern char** environ;

namespace {

struct Sample {
    double processorMs, elapsedMs;
};

double Milliseconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3;
}

Sample RunOnce(char* const* argv, const char* input) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, input, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv, environ) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    int status;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&files);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", argv[0]);
        std::exit(1);
    }
    return {Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime),
            std::chrono::duration<double, std::milli>(end - start).count()};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The round-by-round ratios of program to baseline.
std::vector<double> PrintRatios(const char* what, const std::vector<double>& program,
                                const std::vector<double>& baseline) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < program.size(); ++i) ratios.push_back(program[i] / baseline[i]);
    std::printf("  %-15s %8.3f ms / %8.3f ms   ratio %5.2fx (%.2f-%.2f)\n", what, Median(program),
                Median(baseline), Median(ratios), *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()));
    return ratios;
}

}  // namespace

int main(int argc, char* argv[]) {
    char** const separator = std::find_if(
        argv + 4, argv + argc, [](const char* a) { return std::string_view(a) == "--"; });
    if (argc < 7 || separator == argv + argc || separator == argv + 4 ||
        separator + 1 == argv + argc) {
        std::fprintf(stderr, "usage: %s ROUNDS INPUT KEY PROGRAM [ARGS...] -- BASELINE [ARGS...]\n",
                     argv[0]);
        return 2;
    }
    *separator = nullptr;  // ends the program's arguments; the baseline's end at argv[argc]
    const char* key = argv[3];
    char* const* program = argv + 4;
    char* const* baseline = separator + 1;
    const int rounds = std::atoi(argv[1]);
    const char* input = argv[2];
    RunOnce(program, input);  // warm the file cache for both
    RunOnce(baseline, input);
    std::vector<double> processor[2], elapsed[2];
    for (int round = 0; round < rounds; ++round) {
        const bool programFirst = round % 2 == 0;
        const Sample first = RunOnce(programFirst ? program : baseline, input);
        const Sample second = RunOnce(programFirst ? baseline : program, input);
        const Sample& p = programFirst ? first : second;
        const Sample& b = programFirst ? second : first;
        processor[0].push_back(p.processorMs);
        processor[1].push_back(b.processorMs);
        elapsed[0].push_back(p.elapsedMs);
        elapsed[1].push_back(b.elapsedMs);
    }
    std::printf("  %d interleaved rounds, medians, program / baseline\n", rounds);
    bench::PrintFigure(key, PrintRatios("processor time", processor[0], processor[1]), "x");
    PrintRatios("start to exit", elapsed[0], elapsed[1]);
    return 0;
}
