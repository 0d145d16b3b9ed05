// Runs two programs alternately, each to its own end, and compares the time from process start
// to exit and the peak resident memory: startup_compare RUNS PROGRAM BASELINE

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
    for (int i = 0; i < runs; ++i) {
        const Sample program = RunOnce(argv[2]);
        const Sample baseline = RunOnce(argv[3]);
        programTimes.push_back(program.milliseconds);
        programMemory.push_back(program.peakKilobytes);
        baselineTimes.push_back(baseline.milliseconds);
        baselineMemory.push_back(baseline.peakKilobytes);
    }
    const double time = Median(programTimes), baseTime = Median(baselineTimes);
    const long memory = Median(programMemory), baseMemory = Median(baselineMemory);
    std::printf("start-up to idle, median of %d runs\n", runs);
    std::printf("  %-10s %8.1f ms %8ld KiB peak\n", "program", time, memory);
    std::printf("  %-10s %8.1f ms %8ld KiB peak\n", "baseline", baseTime, baseMemory);
    std::printf("  ratio      %8.2f x  %8.2f x\n", time / baseTime,
                static_cast<double>(memory) / static_cast<double>(baseMemory));
    return 0;
}
