// Runs two programs alternately, each to its own end, and compares the time from process start
// to exit and the peak resident memory, run by run; the time's ratio is also the figure named KEY.
// Usage: startup_compare RUNS KEY PROGRAM BASELINE

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/figure.h"

// Passed to each child, so both programs start with this process's environment.
extern char** environ;

namespace {

// One run: the time from spawn to exit and the peak resident size that wait4 reports for that
// child.
struct Sample {
    double milliseconds;
    long peakKilobytes;
};

// Runs the program with no arguments beyond its own path, with the inherited standard streams. A
// spawn failure or a nonzero exit ends the whole comparison with status 1.
Sample RunOnce(const char* program) {
    char* const argv[] = {const_cast<char*>(program), nullptr};
    // The clock starts before the spawn, so process creation is part of the measured time.
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        std::perror(program);
        std::exit(1);
    }
    int status;
    rusage usage{};
    // Blocks until this child exits and fills usage for that child alone.
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", program);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

// For an even count this returns the upper middle value, so {1, 2, 3, 4} gives 3, unlike
// bench::Median, which averages to 2.5.
template <typename T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    // Exactly four arguments are required, with no extra arguments for either program.
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s RUNS KEY PROGRAM BASELINE\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const char* key = argv[2];
    char* const programPath = argv[3];
    char* const baselinePath = argv[4];
    std::vector<double> programTimes, baselineTimes;
    std::vector<long> programMemory, baselineMemory;
    RunOnce(programPath);  // warm the file cache for both
    RunOnce(baselinePath);
    for (int i = 0; i < runs; ++i) {  // the order alternates, so that neither always goes first
        // Even runs start the program first and odd runs start the baseline first.
        const Sample first = RunOnce(i % 2 == 0 ? programPath : baselinePath);
        const Sample second = RunOnce(i % 2 == 0 ? baselinePath : programPath);
        const Sample& program = i % 2 == 0 ? first : second;
        const Sample& baseline = i % 2 == 0 ? second : first;
        programTimes.push_back(program.milliseconds);
        programMemory.push_back(program.peakKilobytes);
        baselineTimes.push_back(baseline.milliseconds);
        baselineMemory.push_back(baseline.peakKilobytes);
    }
    std::vector<double> timeRatios, memoryRatios;
    // Each ratio pairs two runs from the same round, so a slow moment on the machine weighs on
    // both: 120 ms against 100 ms gives 1.2.
    for (std::size_t i = 0; i < programTimes.size(); ++i) {
        timeRatios.push_back(programTimes[i] / baselineTimes[i]);
        memoryRatios.push_back(static_cast<double>(programMemory[i]) /
                               static_cast<double>(baselineMemory[i]));
    }
    std::printf("start-up to idle, %d interleaved runs, medians\n", runs);
    std::printf("  %-10s %8.1f ms %8ld KiB peak\n", "program", Median(programTimes),
                Median(programMemory));
    std::printf("  %-10s %8.1f ms %8ld KiB peak\n", "baseline", Median(baselineTimes),
                Median(baselineMemory));
    std::printf("  ratio      %5.2fx (%.2f-%.2f)  %5.2fx (%.2f-%.2f)\n", Median(timeRatios),
                *std::min_element(timeRatios.begin(), timeRatios.end()),
                *std::max_element(timeRatios.begin(), timeRatios.end()), Median(memoryRatios),
                *std::min_element(memoryRatios.begin(), memoryRatios.end()),
                *std::max_element(memoryRatios.begin(), memoryRatios.end()));
    // PrintFigure takes its median with bench::Median, so for an even run count the figure can
    // differ from the ratio printed above.
    bench::PrintFigure(key, timeRatios, "x");
    return 0;
}
