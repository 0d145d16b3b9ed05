/*
 * Builds the full answer list of one solve run from a seed and an index. The list runs in order:
 * optional out-of-range orders, the accepted order, the n×n matrix row by row, a right-hand side,
 * maybe further right-hand sides each after a yes, and a closing no. SystemMatrix fills a matrix
 * from a SourceMix and reshapes it by the drawn Shape, and RealText writes every entry.
 * SpoilAnswers may then replace one answer or cut the list short. All draws come from one
 * RandomSource in a fixed order, so reordering or adding a draw changes every later answer made
 * from the same seed and index.
 */
#include "tests/fidelity/run_generator.h"

#include <string_view>

#include "tests/fidelity/random_source.h"
#include "tests/fidelity/real_texts.h"

namespace fidelity {
namespace {

using Row = std::vector<DecimalValue>;
using Matrix = std::vector<Row>;

int Order(RandomSource& random) {
    // Out of a thousand rolls, 550 give orders 1 to 4, 350 give 5 to 10, 80 give 11 to 20, 15 give
    // 21 to 35, 3 give 36 to 49 and 2 give 50.
    const auto roll = random.Below(1000);
    if (roll < 550) return random.Between(1, 4);
    if (roll < 900) return random.Between(5, 10);
    if (roll < 980) return random.Between(11, 20);
    if (roll < 995) return random.Between(21, 35);
    if (roll < 998) return random.Between(36, 49);
    return 50;
}

// The order in hexadecimal, after any of the prefixes, in either case.
std::string HexadecimalOrderText(int n, RandomSource& random) {
    constexpr std::string_view kPrefixes[] = {"$", "0x", "0X", "x", "X"};
    constexpr char kDigits[] = "0123456789abcdef0123456789ABCDEF";
    std::string text(random.Pick(kPrefixes));
    // kDigits holds the lowercase digits, then the uppercase ones, so an offset of 16 picks the
    // uppercase half.
    const int upper = random.Chance(1, 2) ? 16 : 0;
    // Two digits suffice for orders below 256: 42 is 2×16+10, written "2a" or "2A" after the
    // prefix.
    if (n >= 16) text += kDigits[n / 16 + upper];
    text += kDigits[n % 16 + upper];
    return text;
}

// The order as typed: decimal, hexadecimal, a sign, a leading zero or spaces.
std::string OrderText(int n, RandomSource& random) {
    std::string text;
    // One draw in twelve each gives hexadecimal, a plus sign, 1 to 3 leading spaces or a leading
    // zero; the other eight give plain decimal.
    switch (random.Below(12)) {
        case 0:
            return HexadecimalOrderText(n, random);
        case 1:
            text = '+';
            break;
        case 2:
            text.assign(static_cast<std::size_t>(random.Between(1, 3)), ' ');
            break;
        case 3:
            text = '0';
            break;
        default:
            break;
    }
    return text.append(std::to_string(n));
}

// An order the prompt asks again for.
std::string OrderOutOfRange(RandomSource& random) {
    constexpr std::string_view kTexts[] = {"0",  "51", "-3",   "100",
                                           "-0", "$0", "0x33", "-2147483648"};
    return std::string(random.Pick(kTexts));
}

// A text the order prompt rejects.
std::string RejectedOrder(RandomSource& random) {
    constexpr std::string_view kTexts[] = {"",   "abc", "2.0", "1e1", "0x",          "$",
                                           "3 ", "- 3", "2,5", "3a",  "99999999999", "+-2"};
    return std::string(random.Pick(kTexts));
}

// The mix of sources a run's entries come from: one to three of them.
struct SourceMix {
    // Drawn with repetition, so a source picked twice is drawn twice as often by Value.
    std::vector<ValueSource> sources;

    static SourceMix Random(RandomSource& random) {
        // Textbook integers, decimals and the special values the most often; values that
        // overflow the elimination the least.
        constexpr ValueSource kSources[] = {
            ValueSource::kSmallInteger, ValueSource::kSmallInteger,  ValueSource::kSmallInteger,
            ValueSource::kShortDecimal, ValueSource::kShortDecimal,  ValueSource::kLongDecimal,
            ValueSource::kUnitDouble,   ValueSource::kUnitDouble,    ValueSource::kAnyDouble,
            ValueSource::kSpecial,      ValueSource::kSpecial,       ValueSource::kSpecial,
            ValueSource::kWideRange,    ValueSource::kNearTolerance, ValueSource::kHuge,
            ValueSource::kFewValues,    ValueSource::kFewValues,     ValueSource::kFewValues,
        };
        SourceMix mix;
        const int count = random.Between(1, 3);
        // The table's repeated entries make those sources more likely to be picked.
        for (int i = 0; i < count; ++i) mix.sources.push_back(random.Pick(kSources));
        return mix;
    }
    DecimalValue Value(RandomSource& random) const {
        // Each entry draws its source anew from the mix.
        return MakeValue(random.Pick(sources), random);
    }
};

DecimalValue Zero(RandomSource& random) {
    // Zero with a negative sign one time in three and a power of -3 to 3, so it may be written as
    // "-0", "0.000", "0e3" and the like.
    return {random.Chance(1, 3), "0", random.Between(-3, 3)};
}

// The shape of a system, picked for each run.
enum class Shape { kDense, kSparse, kUpperTriangular, kDependentRows, kSmallColumn, kScaledRows };

Matrix DenseMatrix(int n, const SourceMix& mix, int zeroChance, RandomSource& random) {
    Matrix a(static_cast<std::size_t>(n));
    for (auto& row : a) {
        for (int j = 0; j < n; ++j) {
            // zeroChance is a percentage: 5 for most shapes, 50 to 95 for kSparse.
            row.push_back(random.Chance(static_cast<std::uint64_t>(zeroChance), 100)
                              ? Zero(random)
                              : mix.Value(random));
        }
    }
    return a;
}

// Rows that are multiples of others, exactly or for one digit.
void MakeRowsDependent(Matrix& a, RandomSource& random) {
    const int n = static_cast<int>(a.size());
    // 1 to n copy steps; with one row there is nothing to copy from, so the loop does not run.
    const int count = random.Between(1, n);
    for (int k = 0; k < count && n > 1; ++k) {
        const auto from = static_cast<std::size_t>(random.Below(a.size()));
        const auto to = static_cast<std::size_t>(random.Below(a.size()));
        // A row drawn onto itself is skipped, so fewer rows may change; a later step may copy from
        // a row already made dependent, chaining the multiples.
        if (from == to) continue;
        // Factor 1 half the time, otherwise 2 to 9, the range Times allows.
        const int factor = random.Chance(1, 2) ? 1 : random.Between(2, 9);
        const bool negated = random.Chance(1, 3);
        for (std::size_t j = 0; j < a.size(); ++j) {
            a[to][j] = Times(a[from][j], factor);
            if (negated) a[to][j].negative = !a[to][j].negative;
        }
        // One time in three a single entry gets its last digit changed, leaving the row a multiple
        // but for that digit.
        if (random.Chance(1, 3)) {
            auto& entry = a[to][static_cast<std::size_t>(random.Below(a.size()))];
            entry = Nudged(entry, random);
        }
    }
}

Matrix SystemMatrix(int n, Shape shape, const SourceMix& mix, RandomSource& random) {
    Matrix a = DenseMatrix(n, mix, shape == Shape::kSparse ? random.Between(50, 95) : 5, random);
    switch (shape) {
        case Shape::kUpperTriangular:
            // Pivots are the diagonal, here often beside the tolerance.
            for (int i = 0; i < n; ++i) {
                const auto row = static_cast<std::size_t>(i);
                // Entries below the diagonal become zeros, so the diagonal holds the pivots.
                for (std::size_t j = 0; j < row; ++j) a[row][j] = Zero(random);
                if (random.Chance(1, 2)) {
                    a[row][row] = MakeValue(ValueSource::kNearTolerance, random);
                }
            }
            break;
        case Shape::kDependentRows:
            MakeRowsDependent(a, random);
            break;
        case Shape::kSmallColumn: {
            // One column whose every entry is a zero or a value near 0.01, each one time in two.
            const auto column = static_cast<std::size_t>(random.Below(a.size()));
            for (auto& row : a) {
                row[column] = random.Chance(1, 2) ? Zero(random)
                                                  : MakeValue(ValueSource::kNearTolerance, random);
            }
            break;
        }
        case Shape::kScaledRows:
            // Each row times its own power of ten, exactly, as a system of mixed units.
            for (auto& row : a) {
                const int scale = random.Between(-320, 300);
                // Adding to power scales by an exact power of ten, zeros included; scales from
                // -320 to 300 can carry entries beyond a double's range either way.
                for (auto& entry : row) entry.power += scale;
            }
            break;
        default:
            break;
    }
    return a;
}

Shape RandomShape(RandomSource& random) {
    // Dense five times in ten; each other shape one time in ten.
    constexpr Shape kShapes[] = {
        Shape::kDense,       Shape::kDense,     Shape::kDense,           Shape::kDense,
        Shape::kDense,       Shape::kSparse,    Shape::kUpperTriangular, Shape::kDependentRows,
        Shape::kSmallColumn, Shape::kScaledRows};
    return random.Pick(kShapes);
}

void AddRightHandSide(GeneratedRun& run, int n, const SourceMix& mix, RandomSource& random) {
    for (int i = 0; i < n; ++i) {
        // One entry in ten is a zero; the rest come from the given mix.
        const DecimalValue value = random.Chance(1, 10) ? Zero(random) : mix.Value(random);
        run.answers.push_back(RealText(value, run.separator, random));
    }
}

// "Outro vetor B": yes in its accepted spellings, or an answer that ends the run.
std::string AnotherVectorAnswer(bool wanted, RandomSource& random) {
    constexpr std::string_view kYes[] = {"SIM", "S", "sim", "s", " Sim ", "SiM", "  S"};
    constexpr std::string_view kNo[] = {"N", "NAO", "nao", "", "SIMX", "SS", "si", "yes", "0"};
    return std::string(wanted ? random.Pick(kYes) : random.Pick(kNo));
}

// One answer replaced by a text its prompt rejects, or the answers cut short (a cancel).
void SpoilAnswers(GeneratedRun& run, std::size_t orderIndex, RandomSource& random) {
    // The list is never empty here, since the order's answer is always pushed first.
    const auto at = static_cast<std::size_t>(random.Below(run.answers.size()));
    if (random.Chance(1, 4)) {
        // One time in four the list is cut at that index, so that prompt and every later one is
        // cancelled.
        run.answers.resize(at);
    } else if (at <= orderIndex) {
        run.answers[at] = RejectedOrder(random);
    } else if (at > orderIndex) {
        run.answers[at] = RejectedRealText(run.separator, random);
    }
}

}  // namespace

GeneratedRun GenerateRun(std::uint64_t seed, std::uint64_t index) {
    // One word from the index's own RandomSource is XORed into the seed, so a run needs only its
    // seed and index and none of the runs before it.
    RandomSource random(seed ^ RandomSource(index).Next());
    GeneratedRun run;
    run.separator.assign(1, random.Chance(1, 2) ? '.' : ',');
    while (random.Chance(1, 12)) run.answers.push_back(OrderOutOfRange(random));
    const std::size_t orderIndex = run.answers.size();
    const int n = Order(random);
    // Room for the n² entries, up to four right-hand sides of n, and the order and yes/no answers;
    // reserve only sets capacity, so more answers still fit.
    run.answers.reserve(run.answers.size() + static_cast<std::size_t>(n * n + 5 * n + 8));
    run.answers.push_back(OrderText(n, random));

    const SourceMix mix = SourceMix::Random(random);
    for (const Row& row : SystemMatrix(n, RandomShape(random), mix, random)) {
        for (const DecimalValue& entry : row) {
            run.answers.push_back(RealText(entry, run.separator, random));
        }
    }
    AddRightHandSide(run, n, mix, random);
    // One run in five gets 1 to 3 further right-hand sides, each after a yes and each drawn half
    // the time from a fresh mix.
    for (int more = random.Chance(1, 5) ? random.Between(1, 3) : 0; more > 0; --more) {
        run.answers.push_back(AnotherVectorAnswer(true, random));
        AddRightHandSide(run, n, random.Chance(1, 2) ? mix : SourceMix::Random(random), random);
    }
    // Five runs in six end with a no; otherwise the answers run out at the next yes/no prompt,
    // which is then cancelled.
    if (!random.Chance(1, 6)) run.answers.push_back(AnotherVectorAnswer(false, random));
    // Spoiling comes last, so it can reach any answer, the order's included.
    if (random.Chance(1, 12)) SpoilAnswers(run, orderIndex, random);
    return run;
}

}  // namespace fidelity
