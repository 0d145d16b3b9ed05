#pragma once
// Two sides of a comparison timed in interleaved rounds in one process: each round times a batch
// of each side back to back (the order alternating between rounds), so that both see the same
// machine load, and the ratio is taken per round. Prints the median ratio with its min–max.
// Time is the thread's processor time, so that a batch preempted by other work on a shared
// machine is not charged for the wait.

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/figure.h"

namespace bench {

struct Side {
    Side(std::string_view sideName, std::function<void()> unit, std::function<void()> after = {})
        : name(sideName), work(std::move(unit)), reset(std::move(after)) {}

    std::string_view name;
    std::function<void()> work;   // one call is one unit of the side's work
    std::function<void()> reset;  // when set, called untimed after each unit
};

struct RoundFigures {
    double medianRatio, minRatio, maxRatio;
    double oursNanoseconds, referenceNanoseconds;  // medians per unit of work
};

namespace detail {

inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline double SecondsForCalls(const Side& side, long calls) {
    if (!side.reset) {
        const double start = ThreadSeconds();
        for (long i = 0; i < calls; ++i) side.work();
        return ThreadSeconds() - start;
    }
    double seconds = 0;
    for (long i = 0; i < calls; ++i) {
        const double start = ThreadSeconds();
        side.work();
        seconds += ThreadSeconds() - start;
        side.reset();
    }
    return seconds;
}

// How many calls fill about `seconds`, found by doubling.
inline long CallsForSeconds(const Side& side, double seconds) {
    long calls = 1;
    while (SecondsForCalls(side, calls) < seconds / 4 && calls < (1L << 40)) calls *= 2;
    const double perCall = SecondsForCalls(side, calls) / static_cast<double>(calls);
    return std::max(1L, static_cast<long>(seconds / perCall));
}

}  // namespace detail

// Times `rounds` interleaved batches of each side, each batch about `batchSeconds` long.
inline RoundFigures CompareInRounds(const Side& ours, const Side& reference, int rounds = 15,
                                    double batchSeconds = 0.02) {
    const long oursCalls = detail::CallsForSeconds(ours, batchSeconds);
    const long referenceCalls = detail::CallsForSeconds(reference, batchSeconds);
    std::vector<double> ratios, oursTimes, referenceTimes;
    for (int round = 0; round < rounds; ++round) {
        double oursTime, referenceTime;
        if (round % 2 == 0) {
            oursTime = detail::SecondsForCalls(ours, oursCalls);
            referenceTime = detail::SecondsForCalls(reference, referenceCalls);
        } else {
            referenceTime = detail::SecondsForCalls(reference, referenceCalls);
            oursTime = detail::SecondsForCalls(ours, oursCalls);
        }
        oursTimes.push_back(oursTime / static_cast<double>(oursCalls) * 1e9);
        referenceTimes.push_back(referenceTime / static_cast<double>(referenceCalls) * 1e9);
        ratios.push_back(oursTimes.back() / referenceTimes.back());
    }
    return {Median(ratios), *std::min_element(ratios.begin(), ratios.end()),
            *std::max_element(ratios.begin(), ratios.end()), Median(oursTimes),
            Median(referenceTimes)};
}

// One side alone: nanoseconds per call over a batch of about `batchSeconds`.
inline double NanosecondsPerCall(const Side& side, double batchSeconds) {
    const long calls = detail::CallsForSeconds(side, batchSeconds);
    return detail::SecondsForCalls(side, calls) / static_cast<double>(calls) * 1e9;
}

// One line: "ours / reference  ratio median (min–max), rounds, the two medians per unit", and
// the ratio as the figure named key.
inline void PrintComparison(std::string_view key, const Side& ours, const Side& reference,
                            int rounds = 15) {
    const RoundFigures f = CompareInRounds(ours, reference, rounds);
    std::printf("%-24.*s / %-24.*s %5.2fx  (%.2f-%.2f, %d rounds)  %10.1f ns / %10.1f ns\n",
                static_cast<int>(ours.name.size()), ours.name.data(),
                static_cast<int>(reference.name.size()), reference.name.data(), f.medianRatio,
                f.minRatio, f.maxRatio, rounds, f.oursNanoseconds, f.referenceNanoseconds);
    PrintFigure(key, f.medianRatio, f.minRatio, f.maxRatio, "x");
}

}  // namespace bench
