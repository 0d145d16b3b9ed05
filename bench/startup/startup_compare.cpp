// Runs two programs alternately, each to its own end, and compares the time from process start
// to exit and the peak resident memory, run by run: startup_compare RUNS PROGRAM BASELINE

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double milliseconds;
    long peakKilobytes;
};

Sample RunOnce(const char* program) {
    char* const argv[] = {const_cast<char*>(program), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        std::perror(program);
        std::exit(1);
    }
    int status;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", program);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

template <typename T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM BASELINE\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<double> programTimes, baselineTimes;
    std::vector<long> programMemory, baselineMemory;
    RunOnce(argv[2]);  // warm the file cache for both
    RunOnce(argv[3]);
    for (int i = 0; i < runs; ++i) {  // the order alternates, so that neither always goes first
        const Sample first = RunOnce(argv[i % 2 == 0 ? 2 : 3]);
        const Sample second = RunOnce(argv[i % 2 == 0 ? 3 : 2]);
        const Sample& program = i % 2 == 0 ? first : second;
        const Sample& baseline = i % 2 == 0 ? second : first;
        programTimes.push_back(program.milliseconds);
        programMemory.push_back(program.peakKilobytes);
        baselineTimes.push_back(baseline.milliseconds);
        baselineMemory.push_back(baseline.peakKilobytes);
    }
    std::vector<double> timeRatios, memoryRatios;
    for (int i = 0; i < runs; ++i) {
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
    return 0;
}
