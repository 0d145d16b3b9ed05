// The row operations against the statement-by-statement form of the arithmetic, bit for bit, on
// random rows that include values near the top of the double range, where the fast forms must
// hand over to the checked ones.

#include "numtext/row_operations.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "numtext/double_format.h"
#include "numtext/fpu_control.h"
#include "numtext/real_store.h"

namespace numtext {
namespace {

// Each vector has kLength + 1 elements, so kLast = 40 is the last valid index; the tests pick
// ranges from index 1..5 up to 34..40 inside it.
constexpr std::size_t kLength = 40;
constexpr int kLast = static_cast<int>(kLength);

// Mostly ordinary values, some near 2^1023 and DBL_MAX, some subnormal, some zero.
class RandomValues {
  public:
    explicit RandomValues(unsigned seed) : random_(seed) {}
    // The sign is a fair coin and unit lies in [0.5, 1). Each of the first five cases comes up 1
    // time in 16 and the default 11 times in 16. For example, case 3 gives at most 2^-1060, below
    // DBL_MIN = 2^-1022, so it is subnormal. The default gives unit · 2^e with e from -20 to 19.
    double Next() {
        const double sign = random_() % 2 == 0 ? 1 : -1;
        const double unit = std::uniform_real_distribution<double>(0.5, 1.0)(random_);
        switch (random_() % 16) {
            case 0:
                return sign * unit * DBL_MAX;  // up to DBL_MAX
            case 1:
                return sign * unit * 0x1p1023;  // at 2^1022 .. 2^1023
            case 2:
                return sign * 0x1p1023;  // exactly 2^1023
            case 3:
                return sign * unit * 0x1p-1060;  // subnormal
            case 4:
                return 0;
            default:
                return sign * unit * std::ldexp(1.0, static_cast<int>(random_() % 40) - 20);
        }
    }
    // Each of the first four cases comes up 1 time in 8. Half of all multipliers are uniform in
    // (-1, 1).
    double Multiplier() {
        switch (random_() % 8) {
            case 0:
                return 1;
            case 1:
                return -1;
            case 2:
                return std::nextafter(1.0, 2.0);  // just beyond the bound of the fast form
            case 3:
                return Next();
            default:
                return std::uniform_real_distribution<double>(-1.0, 1.0)(random_);
        }
    }
    double Unit() { return std::uniform_real_distribution<double>(-1.0, 1.0)(random_); }
    bool OneIn(unsigned n) { return random_() % n == 0; }

  private:
    std::mt19937_64 random_;
};

// Results are compared as bit patterns so that -0 and +0 count as different. Comparing them as
// doubles would treat the two as equal.
struct Outcome {
    std::vector<std::uint64_t> bits;
    bool overflowed = false;
};

// Gives one bit pattern per element, in the order of the elements.
std::vector<std::uint64_t> Bits(const std::vector<double>& values) {
    std::vector<std::uint64_t> bits;
    for (double v : values) bits.push_back(numtext::BitsOf(v));
    return bits;
}

// The update as the factorisation states it: each element computed and stored on its own.
Outcome ReferenceSubtract(std::vector<double> row, const std::vector<double>& pivot, double m,
                          int from, int to) {
    // The row is taken by value, so the caller's row stays intact for the fast form. Each element
    // from..to, inclusive, is computed in Extended and rounded to a double by StoreReal. When a
    // store overflows, StoreReal throws and leaves that element unchanged. The loop then stops, so
    // the later elements keep their original values.
    Outcome outcome;
    try {
        double* const r = row.data();
        const double* const p = pivot.data();
        for (int k = from; k <= to; ++k) {
            StoreReal(r[k], static_cast<Extended>(r[k]) - static_cast<Extended>(m) * p[k]);
        }
    } catch (const EOverflow&) {
        outcome.overflowed = true;
    }
    outcome.bits = Bits(row);
    return outcome;
}

// The row is also taken by value here. Its bits are recorded after a throw too, so the elements
// updated before the overflow are compared as well.
Outcome FastSubtract(std::vector<double> row, const PivotRow& pivotRow, double m) {
    Outcome outcome;
    try {
        pivotRow.SubtractMultipleFrom(row.data(), m);
    } catch (const EOverflow&) {
        outcome.overflowed = true;
    }
    outcome.bits = Bits(row);
    return outcome;
}

// One pivot row taken once and subtracted from several rows, as the elimination does.
TEST(PivotRow, SameBitsAndSameOverflowAsElementByElement) {
    SetExtendedPrecision();
    RandomValues values(11);
    int overflows = 0;
    for (int trial = 0; trial < 8000; ++trial) {
        std::vector<double> pivot(kLength + 1);
        // Rows with large values come up 1 time in 4. Other rows are scaled by 2^-900, which moves
        // a value near 2^1024 down to about 2^124 and turns the subnormal cases into zero.
        const bool large = values.OneIn(4);  // rows with large values are rarer
        const auto next = [&] { return large ? values.Next() : values.Next() * 0x1p-900; };
        for (double& p : pivot) p = next();
        // As trial varies, from cycles through 1..5 and to through 40..34. Index 0 and the
        // elements past to lie outside the range, and both forms must return them unchanged.
        const int from = 1 + trial % 5, to = kLast - trial % 7;
        // The pivot is taken once and then reused for three rows. That reuse is the way the
        // elimination uses it.
        PivotRow pivotRow;
        pivotRow.Take(pivot.data(), from, to);
        for (int rowNumber = 0; rowNumber < 3; ++rowNumber) {
            std::vector<double> row(kLength + 1);
            for (double& r : row) r = next();
            const double m = values.Multiplier();
            const Outcome expected = ReferenceSubtract(row, pivot, m, from, to);
            const Outcome actual = FastSubtract(row, pivotRow, m);
            ASSERT_EQ(actual.overflowed, expected.overflowed) << "trial " << trial;
            ASSERT_EQ(actual.bits, expected.bits) << "trial " << trial;
            overflows += expected.overflowed;
        }
    }
    // There are 24000 subtractions in all. More than 100 overflows shows that the overflowing
    // cases were reached.
    EXPECT_GT(overflows, 100);  // the checked form was exercised, not only the fast one
}

// Trace: element 1 becomes 1 − 1·1 = 0 and is stored. Element 2 is DBL_MAX − (−DBL_MAX) =
// 2·DBL_MAX, which overflows and throws. So element 2 keeps DBL_MAX, elements 3 and 4 are never
// reached, and element 0 lies outside the range.
TEST(PivotRow, OverflowKeepsTheOverflowingElementAndThoseAfterIt) {
    SetExtendedPrecision();
    std::vector<double> row = {0, 1, DBL_MAX, 3, 4}, pivot = {0, 1, -DBL_MAX, 1, 1};
    PivotRow pivotRow;
    pivotRow.Take(pivot.data(), 1, 4);
    EXPECT_THROW(pivotRow.SubtractMultipleFrom(row.data(), 1.0), EOverflow);
    EXPECT_EQ(row, (std::vector<double>{0, 0, DBL_MAX, 3, 4}));
}

// The sums as the substitution states them: each term added and stored on its own.
Outcome ReferenceSum(double sum, const std::vector<double>& a, const std::vector<double>& x,
                     int from, int to) {
    // Each partial sum is rounded to a double before the next term is added. On overflow, sum
    // keeps the last value that was stored.
    Outcome outcome;
    try {
        for (int j = from; j <= to; ++j) {
            StoreReal(sum, sum + static_cast<Extended>(a.data()[j]) * x.data()[j]);
        }
    } catch (const EOverflow&) {
        outcome.overflowed = true;
    }
    outcome.bits = {numtext::BitsOf(sum)};
    return outcome;
}

Outcome FastSum(double sum, const std::vector<double>& a, const std::vector<double>& x, int from,
                int to) {
    Outcome outcome;
    try {
        AddProducts(sum, a.data(), x.data(), from, to);
    } catch (const EOverflow&) {
        outcome.overflowed = true;
    }
    outcome.bits = {numtext::BitsOf(sum)};
    return outcome;
}

TEST(AddProducts, SameBitsAndSameOverflowAsTermByTerm) {
    SetExtendedPrecision();
    RandomValues values(12);
    int overflows = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        std::vector<double> a(kLength + 1), x(kLength + 1);
        const bool large = values.OneIn(4);
        for (std::size_t j = 0; j <= kLength; ++j) {
            a[j] = values.Next() * (large ? 1 : 0x1p-900);
            // About a third of the x values are Next() values, which can be huge. The rest are
            // multipliers. The start is zero half the time.
            x[j] = values.OneIn(3) ? values.Next() : values.Multiplier();
        }
        const double start = values.OneIn(2) ? 0 : values.Next();
        const int from = 1 + trial % 5, to = kLast - trial % 7;
        const Outcome expected = ReferenceSum(start, a, x, from, to);
        const Outcome actual = FastSum(start, a, x, from, to);
        ASSERT_EQ(actual.overflowed, expected.overflowed) << "trial " << trial;
        ASSERT_EQ(actual.bits, expected.bits) << "trial " << trial;
        overflows += expected.overflowed;
    }
    EXPECT_GT(overflows, 100);
}

// One to four rows are used, with values scaled by 2^-900 and x in (-1, 1). Forty terms of size
// about 2^124 or less stay far from the top of the range. So the unchecked form has no overflow to
// skip here and must match the checked AddProducts bit for bit.
TEST(AddProductsUnchecked, EachSumHasTheBitsOfItsOwnAddProducts) {
    SetExtendedPrecision();
    RandomValues values(13);
    for (int trial = 0; trial < 2000; ++trial) {
        const std::size_t count = 1 + static_cast<std::size_t>(trial % 4);
        std::vector<std::vector<double>> rows(count, std::vector<double>(kLength + 1));
        std::vector<double> x(kLength + 1);
        for (auto& row : rows) {
            for (double& v : row) v = values.Next() * 0x1p-900;
        }
        for (double& v : x) v = values.Unit();
        std::vector<const double*> pointers;
        std::vector<double> sums(count), expected(count);
        for (std::size_t r = 0; r < count; ++r) {
            pointers.push_back(rows[r].data());
            sums[r] = expected[r] = values.Next() * 0x1p-900;
            AddProducts(expected[r], rows[r].data(), x.data(), 1, kLast);
        }
        AddProductsUnchecked(sums.data(), pointers.data(), static_cast<int>(count), x.data(), 1,
                             kLast);
        ASSERT_EQ(Bits(sums), Bits(expected)) << "trial " << trial;
    }
}

// 2·DBL_MAX − 1 lies beyond the double range whichever way the sum is rounded. With no check, the
// sum must come out non-finite rather than throwing.
TEST(AddProductsUnchecked, AnOverflowingSumStaysNonFinite) {
    SetExtendedPrecision();
    const std::vector<double> a = {0, DBL_MAX, DBL_MAX, -1}, x = {0, 1, 1, 1};
    const double* rows[] = {a.data()};
    double sum = 0;
    AddProductsUnchecked(&sum, rows, 1, x.data(), 1, 3);
    EXPECT_FALSE(std::isfinite(sum));
}

}  // namespace
}  // namespace numtext
