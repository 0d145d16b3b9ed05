// The row operations of the software extended type against the same steps on the x87 unit,
// bit for bit: the short step alone, and whole rows with the general path where it declines,
// on random and adversarial operands: cancellation, ties at 64 and at 53 bits, sizes far
// apart, zeros, subnormal operands and results, overflow. All finite, as in the workspace.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "numtext/errors.h"
#include "numtext/fpu_control.h"
#include "numtext/product_sum_by_doubles.h"
#include "numtext/row_operations.h"
#include "numtext/soft_product_sum.h"
#include "numtext/tests/x87_reference.h"

namespace numtext {
namespace {

std::uint64_t Bits(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

double FromBits(std::uint64_t bits) {
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

class Doubles {
  public:
    explicit Doubles(unsigned seed) : random_(seed) {}

    double Any() {
        switch (random_() % 7) {
            case 0:
                return Uniform();
            case 1:
                return Uniform() * std::ldexp(1.0, Int(-70, 70));  // sizes far apart
            case 2:
                return static_cast<double>(Int(-4096, 4096));  // exact small integers
            case 3:
                return std::ldexp(static_cast<double>(Int(-4096, 4096)), Int(-80, 80));
            case 4:
                return FinitePattern();
            case 5:
                return Sign() * std::ldexp(1.0 + Uniform() * 0x1p-40, Int(-1030, -990));
            default:
                return Sign() * std::ldexp(1.0 + std::fabs(Uniform()), Int(1000, 1023));
        }
    }

    // An r for a · b: cancelling it, a few units from it, or the sums that make ties.
    double NearProduct(double a, double b) {
        const double product = a * b;
        switch (random_() % 5) {
            case 0:
                return -product;
            case 1:
                return -std::nextafter(product, Sign() * HUGE_VAL);
            case 2:
                return std::ldexp(static_cast<double>(Int(1, 1 << 20)) + 0.5, Int(-60, 60));
            case 3:
                return static_cast<double>(Int(1, 1 << 30)) * std::ldexp(1.0, Int(20, 64));
            default:
                return Sign() * (random_() % 4 == 0 ? 0.0 : Any());
        }
    }

    double Sign() { return random_() % 2 == 0 ? 1.0 : -1.0; }

  private:
    // Any finite bits, subnormals too; the workspace holds nothing else.
    double FinitePattern() {
        const std::uint64_t bits = random_();
        return FromBits(((bits >> 52) & 0x7FF) == 0x7FF ? bits & ~(1ull << 62) : bits);
    }
    double Uniform() { return std::uniform_real_distribution<double>(-1, 1)(random_); }
    int Int(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }
    std::mt19937_64 random_;
};

constexpr int kSteps = 3'000'000;

TEST(SoftRowOperations, ShortStepMatchesTheX87UnitWhereItAnswers) {
    SetExtendedPrecision();
    Doubles doubles(11);
    int answered = 0, failures = 0;
    for (int i = 0; i < kSteps && failures < 20; ++i) {
        const double a = doubles.Any(), b = doubles.Any();
        const double r = i % 2 == 0 ? doubles.Any() : doubles.NearProduct(a, b);
        const UnpackedDouble u = Unpack(a), v = Unpack(b);
        double result;
        if (!u.normal || !v.normal || !AddRoundedProduct(r, u, v, result)) continue;
        ++answered;
        const double expected = X87Step(r, a, b);
        if (Bits(result) != Bits(expected)) {
            ++failures;
            ADD_FAILURE() << std::hexfloat << r << " + " << a << " * " << b << ": x87 " << expected
                          << ", software " << result;
        }
    }
    EXPECT_GT(answered, kSteps / 4);  // the short step is the usual one
}

// The step by doubles, one lane and two lanes at a time: where it decides, the x87 unit's bits.
TEST(SoftRowOperations, StepByDoublesMatchesTheX87UnitWhereItDecides) {
    SetExtendedPrecision();
    Doubles doubles(19);
    int steps = 0, decided = 0, failures = 0;
    while (steps < kSteps && failures < 20) {
        const double a = doubles.Any();
        if (FactorsForDoubles(a) == 0) continue;
        double b[2], r[2], result[2];
        std::uint64_t mask[2];
        for (int lane = 0; lane < 2; ++lane, ++steps) {
            b[lane] = doubles.Any();
            r[lane] = steps % 2 == 0 ? doubles.Any() : doubles.NearProduct(a, b[lane]);
            result[lane] = AddProductByDoubles(r[lane], a, Split(a), b[lane], mask[lane]);
            if (mask[lane] == 0) continue;
            ++decided;
            const double expected = X87Step(r[lane], a, b[lane]);
            // A decided step is also the exact sum rounded once, which the fused path takes;
            // checked where the processor fuses (some C libraries' own fma is not exact).
            const double fused =
                kHasFusedMultiplyAdd ? std::fma(a, b[lane], r[lane]) : result[lane];
            if (Bits(result[lane]) != Bits(expected) || Bits(fused) != Bits(expected)) {
                ++failures;
                ADD_FAILURE() << std::hexfloat << r[lane] << " + " << a << " * " << b[lane]
                              << ": x87 " << expected << ", by doubles " << result[lane]
                              << ", fused " << fused;
            }
        }
#if defined(__GNUC__)
        const by_doubles::DoublePair rPair = {r[0], r[1]}, bPair = {b[0], b[1]};
        by_doubles::BitsPair pairMask;
        const by_doubles::DoublePair pair =
            AddProductByDoubles(rPair, a, Split(a), bPair, pairMask);
        for (int lane = 0; lane < 2; ++lane) {
            ASSERT_EQ(pairMask[lane], mask[lane]);
            if (mask[lane] != 0) {
                ASSERT_EQ(Bits(pair[lane]), Bits(result[lane]));
            }
        }
#endif
    }
    EXPECT_GT(decided, steps / 4);  // the usual step
}

// Quotients by doubles where they decide, and StoreQuotient everywhere, against the x87 unit, on
// enough pairs that many quotients round to 64 bits exactly onto a tie between two doubles.
TEST(SoftRowOperations, QuotientsMatchTheX87Unit) {
    SetExtendedPrecision();
    Doubles doubles(23);
    int decided = 0, onTies = 0;
    for (int i = 0; i < kSteps / 2; ++i) {
        const double a = doubles.Any(), b = doubles.Any();
        if (b == 0 || std::isinf(X87Quotient(a, b))) continue;
        const long double rounded = std::fabs(static_cast<long double>(a) / b);
        int exponent;
        const auto significand =
            static_cast<std::uint64_t>(std::ldexp(std::frexp(rounded, &exponent), 64));
        onTies += (significand & 0x7FF) == 0x400 ? 1 : 0;
        const double expected = X87Quotient(a, b);
        std::uint64_t mask;
        const double quotient = QuotientByDoubles(a, b, mask);
        if ((mask & FactorsForDoubles(a) & FactorsForDoubles(b)) != 0) {
            ++decided;
            ASSERT_EQ(Bits(quotient), Bits(expected)) << std::hexfloat << a << " / " << b;
        }
        double stored = 0;
        StoreQuotient(stored, a, b);
        ASSERT_EQ(Bits(stored), Bits(expected)) << std::hexfloat << a << " / " << b;
    }
    EXPECT_GT(decided, kSteps / 8);
    EXPECT_GT(onTies, 100);
}

// A row of n steps r[k] + a[k] · b[k] through the library and through the x87 unit, with the
// same overflow behaviour: the first result beyond the double range is not stored.
struct RowCase {
    std::vector<double> row, pivot;
    double multiplier;
};

void ExpectSameRow(const RowCase& c) {
    std::vector<double> expected = c.row;
    bool expectedOverflow = false;
    for (std::size_t k = 0; k < expected.size() && !expectedOverflow; ++k) {
        const double value = X87Step(expected[k], -c.multiplier, c.pivot[k]);
        if (std::isinf(value)) {
            expectedOverflow = true;
        } else {
            expected[k] = value;
        }
    }
    std::vector<double> actual = c.row;
    bool overflow = false;
    try {
        PivotRow pivotRow;
        pivotRow.Take(c.pivot.data(), 0, static_cast<int>(actual.size()) - 1);
        pivotRow.SubtractMultipleFrom(actual.data(), c.multiplier);
    } catch (const EOverflow&) {
        overflow = true;
    }
    EXPECT_EQ(overflow, expectedOverflow);
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(Bits(actual[k]), Bits(expected[k]))
            << "element " << k << " of a row with multiplier " << std::hexfloat << c.multiplier
            << ": " << c.row[k] << " - m * " << c.pivot[k];
    }
}

TEST(SoftRowOperations, SubtractMultipleFromMatchesTheX87Unit) {
    SetExtendedPrecision();
    Doubles doubles(12);
    for (int i = 0; i < 20000; ++i) {
        RowCase c{{}, {}, i % 3 == 0 ? doubles.Any() : std::fmod(doubles.Any(), 1.0)};
        for (int k = 0; k < 12; ++k) {
            c.pivot.push_back(doubles.Any());
            c.row.push_back(doubles.NearProduct(-c.multiplier, c.pivot.back()));
        }
        ExpectSameRow(c);
        if (HasFailure()) break;
    }
}

TEST(SoftRowOperations, SubtractMultipleFromEdgeCases) {
    SetExtendedPrecision();
    const double tiny = std::nextafter(0.0, 1.0);
    const RowCase cases[] = {
        {{1, 2, 3}, {1, 2, 3}, 1},                                 // exact cancellation: +0
        {{-0.0, 0.0, -0.0}, {0.0, -0.0, 1}, 0.5},                  // signed zeros
        {{1, 1, 1}, {0.0, tiny, DBL_MIN}, 0},                      // zero multiplier
        {{tiny, -tiny, DBL_MIN}, {DBL_MIN, tiny, 0x1p-30}, 0.75},  // subnormal operands
        {{0x1p-1000, 1}, {0x1p-1000, 1}, 0x1.0000000000001p0},     // subnormal result
        {{DBL_MAX, 1, 2}, {-DBL_MAX, 1, 1}, 0.5},                  // overflow at the first
        {{1, -DBL_MAX, 7}, {1, DBL_MAX, 1}, 1},                    // overflow in the middle
        {{0x1p53, 0x1p53, -0x1p53}, {1, 3, 1}, -1},                // ties at 53 bits
        {{0x1p64, 0x1p65, 0x1.8p64}, {1, -1, 3}, -1},              // ties at 64 bits
        {{1, 0x1p-80, 0x1p80}, {0x1p-80, 1, 1}, 1},                // far apart
        // A product just below a power of two, 1 − 2^-64, where units at 64 bits halve.
        {{-0x1.fffffffffffffp-1, 1, 1, 1}, {0x1.00000001p0, 1, 1, 1}, -0x1.fffffffep-1},
        // A product at the tie below a power of two, −(1 − 2^-54) from (1/3) · 3, and a subnormal
        // or tiny r: the x87 unit loses r and rounds the tie to −1; rounded once, the sum is the
        // double above −1.
        {{0x0.012688b70e62bp-1022, 0x1p-1074, -0x1p-1074, 0x1p-200},
         {3, 3, 3, 3},
         0x1.5555555555555p-2},
    };
    for (const RowCase& c : cases) ExpectSameRow(c);
}

TEST(SoftRowOperations, AddProductsMatchesTheX87Unit) {
    SetExtendedPrecision();
    Doubles doubles(13);
    for (int i = 0; i < 20000; ++i) {
        std::vector<double> a, x;
        for (int j = 0; j < 10; ++j) {
            a.push_back(doubles.Any());
            x.push_back(i % 2 == 0 ? doubles.Any() : -a.back() * doubles.Sign());
        }
        double expected = i % 4 == 0 ? doubles.Any() : 0.0;
        double actual = expected;
        bool expectedOverflow = false, overflow = false;
        for (std::size_t j = 0; j < 10 && !expectedOverflow; ++j) {
            const double value = X87Step(expected, a[j], x[j]);
            expectedOverflow = std::isinf(value);
            if (!expectedOverflow) expected = value;
        }
        try {
            AddProducts(actual, a.data(), x.data(), 0, 9);
        } catch (const EOverflow&) {
            overflow = true;
        }
        ASSERT_EQ(overflow, expectedOverflow) << i;
        ASSERT_EQ(Bits(actual), Bits(expected)) << i;
    }
}

// Sums whose exact value lies at or next to the tie below a power of two, behind a first term
// that rounding to 64 bits loses: the step by doubles must not take the tie's rounding for
// the exact sum's.
TEST(SoftRowOperations, AddProductsAtTiesBelowPowersOfTwo) {
    SetExtendedPrecision();
    const double third = 0x1.5555555555555p-2;  // 3 · third = 1 − 2^-54
    const double tiny = std::nextafter(0.0, 1.0);
    for (const double first : {0x0.012688b70e62bp-1022, tiny, -tiny, 0x1p-120, -0x1p-120}) {
        for (const double scale : {1.0, -1.0, 0x1p-900, 0x1p900}) {
            const double a[] = {first, third};
            const double x[] = {1, -3 * scale};
            double actual = 0, expected = 0;
            AddProducts(actual, a, x, 0, 1);
            for (int j = 0; j < 2; ++j) expected = X87Step(expected, a[j], x[j]);
            EXPECT_EQ(Bits(actual), Bits(expected))
                << std::hexfloat << first << " + " << third << " * " << x[1];
        }
    }
}

// Five sums side by side without the overflow check (more than one group of lanes, the last
// one partly filled): an overflow leaves an infinity (or NaN) as the x87 unit's unchecked steps
// do.
TEST(SoftRowOperations, AddProductsUncheckedMatchesTheX87Unit) {
    SetExtendedPrecision();
    constexpr int kRows = 5, kTerms = 10;
    Doubles doubles(17);
    for (int i = 0; i < 8000; ++i) {
        std::vector<double> rows[kRows], x;
        for (int j = 0; j < kTerms; ++j) {
            for (auto& row : rows) row.push_back(doubles.Any());
            x.push_back(i % 2 == 0 ? doubles.Any() : -rows[0].back() * doubles.Sign());
        }
        double expected[kRows] = {i % 4 == 0 ? doubles.Any() : 0.0};
        double actual[kRows];
        const double* rowData[kRows];
        for (int r = 0; r < kRows; ++r) {
            actual[r] = expected[r];
            rowData[r] = rows[r].data();
            for (int j = 0; j < kTerms; ++j) {
                expected[r] = X87Step(expected[r], rows[r][static_cast<std::size_t>(j)],
                                      x[static_cast<std::size_t>(j)]);
            }
        }
        AddProductsUnchecked(actual, rowData, kRows, x.data(), 0, kTerms - 1);
        for (int r = 0; r < kRows; ++r) {
            if (std::isnan(expected[r])) {
                ASSERT_TRUE(std::isnan(actual[r])) << i;
            } else {
                ASSERT_EQ(Bits(actual[r]), Bits(expected[r])) << i << " sum " << r;
            }
        }
    }
}

}  // namespace
}  // namespace numtext
