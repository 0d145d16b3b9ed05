// The software type's row operations and quotient against the x87 unit, bit for bit, on operands
// at the decision boundaries of the step by doubles (boundary_operands.h): the row step through
// PivotRow::SubtractMultipleFrom, by lanes and element by element; the sums through AddProducts
// and, side by side, AddProductsUnchecked; the quotient through StoreQuotient. Wherever the step
// by doubles decides, its result must be the x87 unit's and so must the fused multiply-add's,
// which the fused path takes instead; wherever the quotient by doubles decides, its result.
//
// Many evaluations, in chunks spread over threads. Each chunk has its own seed, derived from the
// run's, so that a failure replays with --seed=S whatever the number of threads; the failures
// reported are those of the earliest failing chunk, with the evaluations before them. Options,
// after GoogleTest's: --evaluations=N (the three tests together), --seed=S, --threads=T.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "numtext/double_format.h"
#include "numtext/errors.h"
#include "numtext/fpu_control.h"
#include "numtext/product_sum_by_doubles.h"
#include "numtext/row_operations.h"
#include "numtext/tests/boundary_operands.h"
#include "numtext/tests/x87_reference.h"

namespace numtext {
namespace {

struct Options {
    std::uint64_t evaluations = 3'000'000;
    std::uint64_t seed = 0;
    unsigned threads = 0;
};
Options options;

constexpr std::uint64_t kChunk = 1 << 15;  // evaluations per chunk

std::uint64_t Mix(std::uint64_t v) {  // SplitMix64's finaliser
    v += 0x9E3779B97F4A7C15;
    v = (v ^ (v >> 30)) * 0xBF58476D1CE4E5B9;
    v = (v ^ (v >> 27)) * 0x94D049BB133111EB;
    return v ^ (v >> 31);
}

// What the checks of one test count across threads: the steps (or quotients) that the doubles
// decided, and those they left to the integer path or the software type.
struct Tally {
    std::atomic<std::uint64_t> decided{0};
    std::atomic<std::uint64_t> undecided{0};
};

// The checks of one chunk: its operands, its counts, and its first failure.
class Check {
  public:
    Check(BoundaryOperands& operands, Tally& tally) : operands_(operands), tally_(tally) {}
    ~Check() {
        tally_.decided += decided_;
        tally_.undecided += undecided_;
    }

    BoundaryOperands& operands() { return operands_; }
    bool failed() const { return failed_; }
    std::string failure() const { return message_.str(); }

    // The step by doubles on its own: where it decides, the x87 unit's bits, which the fused
    // multiply-add must give as well.
    void Decided(double r, double a, double b) {
        if (failed() || !std::isfinite(r)) return;
        std::uint64_t decided;
        const double result = AddProductByDoubles(r, a, Split(a), b, decided);
        Count((decided & FactorsForDoubles(a)) != 0);
        if ((decided & FactorsForDoubles(a)) == 0) return;
        const double expected = X87Step(r, a, b);
        const double fused = std::fma(a, b, r);
        if (BitsOf(result) != BitsOf(expected) || BitsOf(fused) != BitsOf(expected)) {
            Fail() << "decided step " << r << " + " << a << " * " << b << ": x87 " << expected
                   << ", by doubles " << result << ", fused " << fused;
        }
    }

    // One step of a row operation against the x87 unit's.
    void Same(const char* what, double r, double a, double b, double actual, double expected) {
        if (failed() || BitsOf(actual) == BitsOf(expected)) return;
        Fail() << what << " " << r << " + " << a << " * " << b << ": x87 " << expected << ", got "
               << actual;
    }

    void Count(bool decided) { ++(decided ? decided_ : undecided_); }

    // The stream for the failure's description, operands in hexadecimal; called once.
    std::ostringstream& Fail() {
        failed_ = true;
        message_ << std::hexfloat;
        return message_;
    }

  private:
    BoundaryOperands& operands_;
    Tally& tally_;
    std::uint64_t decided_ = 0, undecided_ = 0;
    bool failed_ = false;
    std::ostringstream message_;
};

// Runs one(check) → evaluations made, over chunks of kChunk evaluations until `evaluations`,
// on every thread; chunks after a failing one are left out.
template <class One>
void RunCampaign(const char* name, std::uint64_t salt, double share, One one) {
    const auto evaluations =
        static_cast<std::uint64_t>(static_cast<double>(options.evaluations) * share);
    const std::uint64_t chunks = (evaluations + kChunk - 1) / kChunk;
    const unsigned threads =
        options.threads != 0 ? options.threads : std::max(1u, std::thread::hardware_concurrency());
    std::printf("%s: %llu evaluations, seed %llu (--seed=%llu replays it), %u threads\n", name,
                static_cast<unsigned long long>(chunks * kChunk),
                static_cast<unsigned long long>(options.seed),
                static_cast<unsigned long long>(options.seed), threads);
    std::atomic<std::uint64_t> next{0}, firstFailingChunk{UINT64_MAX};
    std::mutex mutex;
    std::vector<std::pair<std::uint64_t, std::string>> failures;  // evaluations so far, message
    Tally tally;
    const auto start = std::chrono::steady_clock::now();
    auto work = [&] {
        SetExtendedPrecision();
        for (std::uint64_t chunk = next++; chunk < chunks && chunk < firstFailingChunk;
             chunk = next++) {
            BoundaryOperands operands(Mix(options.seed ^ Mix(salt + chunk)));
            std::uint64_t done = 0;
            Check check(operands, tally);
            while (done < kChunk && !check.failed()) done += one(check);
            if (!check.failed()) continue;
            const std::lock_guard<std::mutex> lock(mutex);
            failures.emplace_back(chunk * kChunk + done, check.failure());
            if (chunk < firstFailingChunk) firstFailingChunk = chunk;
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
    for (std::thread& thread : pool) thread.join();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::uint64_t decided = tally.decided, undecided = tally.undecided;
    std::printf("%s: %.1f s; decided by doubles %llu, left to the integers %llu\n", name, seconds,
                static_cast<unsigned long long>(decided),
                static_cast<unsigned long long>(undecided));
    std::sort(failures.begin(), failures.end());
    if (failures.size() > 10) failures.resize(10);
    for (const auto& [before, message] : failures) {
        ADD_FAILURE() << name << ", within the first " << before << " evaluations: " << message;
    }
    // The operands reach both sides of the decision.
    EXPECT_GT(undecided, (decided + undecided) / 20) << name;
    EXPECT_GT(decided, (decided + undecided) / 5) << name;
}

// A row of up to 12 elements with one multiplier: row[k] + a · pivot[k], a = −multiplier. Half
// of the rows have factors for the step by doubles only, so that the lanes take them.
std::uint64_t RowStep(Check& check, PivotRow& pivotRow) {
    BoundaryOperands& operands = check.operands();
    constexpr int kMost = 12;
    const int length = operands.Int(1, kMost);
    const double a = operands.Factor();
    const bool factorsOnly = operands.Chance(50);
    double pivot[kMost], row[kMost], expected[kMost], actual[kMost];
    int evaluated = length;
    for (int k = 0; k < length; ++k) {
        StepOperands step = operands.Step(a);
        for (int tries = 0; factorsOnly && tries < 4 && FactorsForDoubles(step.b) == 0; ++tries) {
            step = operands.Step(a);
        }
        pivot[k] = step.b;
        row[k] = actual[k] = expected[k] = step.r;
    }
    bool expectedOverflow = false;
    for (int k = 0; k < length && !expectedOverflow; ++k) {
        const double value = X87Step(row[k], a, pivot[k]);
        if (std::isinf(value)) {
            expectedOverflow = true;
            evaluated = k + 1;
        } else {
            expected[k] = value;
        }
        check.Decided(row[k], a, pivot[k]);
    }
    bool overflow = false;
    try {
        pivotRow.Take(pivot, 0, length - 1);
        pivotRow.SubtractMultipleFrom(actual, -a);
    } catch (const EOverflow&) {
        overflow = true;
    }
    for (int k = 0; k < length; ++k) {
        check.Same("row step", row[k], a, pivot[k], actual[k], expected[k]);
    }
    if (overflow != expectedOverflow && !check.failed()) {
        check.Fail() << "row of " << length << " with multiplier " << -a << ": overflow "
                     << overflow << ", x87 " << expectedOverflow;
    }
    return static_cast<std::uint64_t>(evaluated);
}

// A sum of up to 6 terms through AddProducts: the first term's r chosen with it, the later
// ones' r the sum so far. The first sum beyond the double range throws, the sum keeping the
// last one stored.
std::uint64_t CheckedSum(Check& check) {
    BoundaryOperands& operands = check.operands();
    constexpr int kMost = 6;
    const int length = operands.Int(1, kMost);
    double a[kMost], x[kMost];
    a[0] = operands.Factor();
    const StepOperands first = operands.Step(a[0]);
    x[0] = first.b;
    double expected = first.r;
    bool expectedOverflow = false;
    int terms = 0;
    while (terms < length && !expectedOverflow) {
        if (terms > 0) {
            a[terms] = operands.Factor();
            x[terms] = operands.TermAfter(a[terms], expected);
        }
        check.Decided(expected, a[terms], x[terms]);
        const double value = X87Step(expected, a[terms], x[terms]);
        expectedOverflow = std::isinf(value);
        if (!expectedOverflow) expected = value;
        ++terms;
    }
    double actual = first.r;
    bool overflow = false;
    try {
        AddProducts(actual, a, x, 0, terms - 1);
    } catch (const EOverflow&) {
        overflow = true;
    }
    if (!check.failed() && (BitsOf(actual) != BitsOf(expected) || overflow != expectedOverflow)) {
        auto& message = check.Fail() << "sum " << first.r;
        for (int j = 0; j < terms; ++j) message << " + " << a[j] << " * " << x[j];
        message << ": x87 " << expected << (expectedOverflow ? " (overflow)" : "") << ", got "
                << actual << (overflow ? " (overflow)" : "");
    }
    return static_cast<std::uint64_t>(terms);
}

// Up to 9 sums side by side over up to 5 terms through AddProductsUnchecked, which share each
// x[j] as the a of their steps; an overflow leaves an infinity.
std::uint64_t SumsSideBySide(Check& check) {
    BoundaryOperands& operands = check.operands();
    constexpr int kRows = 9, kTerms = 5;
    const int count = operands.Int(1, kRows), length = operands.Int(1, kTerms);
    double x[kTerms], rows[kRows][kTerms], initial[kRows], expected[kRows], actual[kRows];
    const double* rowPointers[kRows];
    for (int j = 0; j < length; ++j) x[j] = operands.Factor();
    for (int r = 0; r < count; ++r) {
        for (int j = 0; j < length; ++j) {
            if (j == 0) {
                const StepOperands step = operands.Step(x[0]);
                rows[r][0] = step.b;
                initial[r] = actual[r] = expected[r] = step.r;
            } else {
                rows[r][j] = operands.TermAfter(x[j], expected[r]);
            }
            check.Decided(expected[r], x[j], rows[r][j]);
            expected[r] = X87Step(expected[r], x[j], rows[r][j]);
        }
        rowPointers[r] = rows[r];
    }
    AddProductsUnchecked(actual, rowPointers, count, x, 0, length - 1);
    for (int r = 0; r < count && !check.failed(); ++r) {
        if (BitsOf(actual[r]) == BitsOf(expected[r])) continue;
        auto& message = check.Fail()
                        << "sum " << r << " of " << count << " side by side, " << initial[r];
        for (int j = 0; j < length; ++j) message << " + " << x[j] << " * " << rows[r][j];
        message << ": x87 " << expected[r] << ", got " << actual[r];
    }
    return static_cast<std::uint64_t>(count * length);
}

// a / b through StoreQuotient, and through the quotient by doubles where it decides. Beyond the
// double range StoreQuotient throws and leaves the target as it was.
std::uint64_t Quotient(Check& check) {
    const QuotientOperands q = check.operands().Quotient();
    const double expected = X87Quotient(q.a, q.b);
    std::uint64_t decided;
    const double byDoubles = QuotientByDoubles(q.a, q.b, decided);
    const bool quotientDecided = (decided & FactorsForDoubles(q.a) & FactorsForDoubles(q.b)) != 0;
    check.Count(quotientDecided);
    if (quotientDecided && BitsOf(byDoubles) != BitsOf(expected)) {
        check.Fail() << "decided quotient " << q.a << " / " << q.b << ": x87 " << expected
                     << ", by doubles " << byDoubles;
    }
    constexpr double kUntouched = 12345;
    double stored = kUntouched;
    bool overflow = false;
    try {
        StoreQuotient(stored, q.a, q.b);
    } catch (const EOverflow&) {
        overflow = true;
    }
    const double wanted = std::isinf(expected) ? kUntouched : expected;
    if (!check.failed() && (overflow != std::isinf(expected) || BitsOf(stored) != BitsOf(wanted))) {
        check.Fail() << "quotient " << q.a << " / " << q.b << ": x87 " << expected << ", got "
                     << stored << (overflow ? " (overflow)" : "");
    }
    return 1;
}

TEST(StepFidelity, RowSteps) {
    RunCampaign("row steps", 1, 0.4, [](Check& check) {
        thread_local PivotRow pivotRow;
        return RowStep(check, pivotRow);
    });
}

TEST(StepFidelity, Sums) {
    RunCampaign("sums", 2, 0.4, [](Check& check) {
        return check.operands().Chance(50) ? CheckedSum(check) : SumsSideBySide(check);
    });
}

TEST(StepFidelity, Quotients) { RunCampaign("quotients", 3, 0.2, Quotient); }

bool ParseOption(const char* argument, const char* name, std::uint64_t& value) {
    const std::size_t length = std::strlen(name);
    if (std::strncmp(argument, name, length) != 0 || argument[length] != '=') return false;
    char* end;
    value = std::strtoull(argument + length + 1, &end, 0);
    return *end == '\0';
}

}  // namespace
}  // namespace numtext

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    numtext::options.seed =
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    for (int i = 1; i < argc; ++i) {
        std::uint64_t threads = 0;
        if (numtext::ParseOption(argv[i], "--evaluations", numtext::options.evaluations) ||
            numtext::ParseOption(argv[i], "--seed", numtext::options.seed)) {
            continue;
        }
        if (numtext::ParseOption(argv[i], "--threads", threads)) {
            numtext::options.threads = static_cast<unsigned>(threads);
            continue;
        }
        std::fprintf(stderr, "unknown option %s (--evaluations=N, --seed=S, --threads=T)\n",
                     argv[i]);
        return 2;
    }
    return RUN_ALL_TESTS();
}
