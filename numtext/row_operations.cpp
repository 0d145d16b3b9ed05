#include "numtext/row_operations.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "numtext/double_bits.h"
#include "numtext/extended.h"
#include "numtext/real_store.h"

#ifdef LU_EXTENDED_IN_SOFTWARE
#include "numtext/product_sum_by_doubles.h"
#include "numtext/soft_product_sum.h"
#endif

namespace numtext {

#ifdef LU_EXTENDED_IN_SOFTWARE

namespace {

// The steps the doubles leave undecided: the integer path, else the software type's operations
// one by one, storing an overflow as the x87 unit does (an infinity) or throwing it as StoreReal
// does. Out of line, so that the loops keep their registers.
template <bool kThrowOnOverflow>
[[gnu::noinline]] void StepByIntegers(double& target, double r, double a, double b) {
    const UnpackedDouble u = Unpack(a), v = Unpack(b);
    if (u.normal && v.normal && AddRoundedProduct(r, u, v, target)) return;
    const Extended sum = r + static_cast<Extended>(a) * b;
    if constexpr (kThrowOnOverflow) {
        StoreReal(target, sum);
    } else {
        target = ToDouble(sum);
    }
}

// target := r + a · b, a given split too.
template <bool kThrowOnOverflow = true>
inline void Step(double& target, double r, double a, const SplitLanes<double>& aParts, double b) {
    std::uint64_t decided;
    const double result = AddProductByDoubles(r, a, aParts, b, decided);
    if ((decided & FactorsForDoubles(a)) != 0) {
        target = result;
    } else {
        StepByIntegers<kThrowOnOverflow>(target, r, a, b);
    }
}

// The widest lanes of doubles the compiler offers.
#if defined(__GNUC__)
using WideLanes = by_doubles::DoublePair;
#else
using WideLanes = double;
#endif
constexpr int kWidth = sizeof(WideLanes) / sizeof(double);

// Steps by doubles in groups of this many, all kept or all redone one by one.
constexpr int kGroup = 2 * kWidth;

// row[k .. k + kGroup − 1] += m · pivotRow[..] for a multiplier m that is a factor for doubles.
inline void AddMultipleToGroup(double* row, const double* pivotRow, double m,
                               const SplitLanes<double>& mParts, int k) {
    WideLanes results[2];
    decltype(by_doubles::BitsOfLanes(WideLanes{})) decided[2];
    for (int half = 0; half < 2; ++half) {
        WideLanes r, p;
        std::memcpy(&r, row + k + half * kWidth, sizeof r);
        std::memcpy(&p, pivotRow + k + half * kWidth, sizeof p);
        results[half] = AddProductByDoubles(r, m, mParts, p, decided[half]);
    }
    if (by_doubles::AllLanes(decided[0] & decided[1])) {
        std::memcpy(row + k, results, sizeof results);
    } else {
        for (int i = k; i < k + kGroup; ++i) Step(row[i], row[i], m, mParts, pivotRow[i]);
    }
}

}  // namespace

void StoreQuotient(double& target, double a, double b) {
    std::uint64_t decided;
    const double quotient = QuotientByDoubles(a, b, decided);
    if ((decided & FactorsForDoubles(a) & FactorsForDoubles(b)) != 0) {
        target = quotient;
    } else {
        StoreReal(target, static_cast<Extended>(a) / b);
    }
}

// r − m · p as r + (−m) · p, the same bits.
void SubtractMultipleOfRow(double* row, const double* pivotRow, double multiplier, int from,
                           int to) {
    const double m = -multiplier;
    const SplitLanes<double> mParts = Split(m);
    int k = from;
    if (FactorsForDoubles(m) != 0) {
        for (; to - k + 1 >= kGroup; k += kGroup) AddMultipleToGroup(row, pivotRow, m, mParts, k);
    }
    for (; k <= to; ++k) Step(row[k], row[k], m, mParts, pivotRow[k]);
}

void AddProducts(double& sum, const double* a, const double* x, int from, int to) {
    for (int j = from; j <= to; ++j) Step(sum, sum, a[j], Split(a[j]), x[j]);
}

// Sum by sum, each in its own order; an overflow leaves an infinity, as on the x87 unit.
void AddProductsUnchecked(double* sums, const double* const* rows, int count, const double* x,
                          int from, int to) {
    for (int r = 0; r < count; ++r) {
        for (int j = from; j <= to; ++j) {
            Step<false>(sums[r], sums[r], rows[r][j], Split(rows[r][j]), x[j]);
        }
    }
}

#else

namespace {

// The bits of |v| plus 2 in the exponent field: bit 63 ends up set exactly when |v| ≥ 2^1023
// (an infinity or NaN included), since the exponent field then is at least 0x7FE.
std::uint64_t ExponentCarry(double v) {
    constexpr std::uint64_t kMagnitude = 0x7FFFFFFFFFFFFFFF;      // all bits but the sign
    constexpr std::uint64_t kTwoInExponent = 0x0020000000000000;  // 2 << 52, the exponent's lsb
    return (numtext::BitsOf(v) & kMagnitude) + kTwoInExponent;
}

// True when no element of row − multiplier · pivotRow can overflow: |multiplier| ≤ 1 and all
// operands below 2^1023. Then |m · p| rounds to at most |p| (p is a double, so a 64-bit
// significand holds it and rounding is monotonic), and |a − m · p| ≤ |a| + |p| ≤ the largest
// double, which both roundings keep. One pass that the compiler can vectorise.
bool CannotOverflow(const double* row, const double* pivotRow, double multiplier, int from,
                    int to) {
    std::uint64_t carries = 0;
    for (int k = from; k <= to; ++k) carries |= ExponentCarry(row[k]) | ExponentCarry(pivotRow[k]);
    return std::fabs(multiplier) <= 1 && (carries >> 63) == 0;
}

// The update with each result stored straight into the row, for rows that cannot overflow.
void SubtractUnchecked(double* row, const double* pivotRow, Extended m, int from, int to) {
    for (int k = from; k <= to; ++k) row[k] = static_cast<double>(row[k] - m * pivotRow[k]);
}

// The update element by element, stopping at the first result beyond the double range.
void SubtractChecked(double* row, const double* pivotRow, Extended m, int from, int to) {
    for (int k = from; k <= to; ++k) StoreReal(row[k], row[k] - m * pivotRow[k]);
}

// The sums without a check: with overflow masked an overflowing store gives an infinity, and
// from then on every sum stays infinite or NaN, so a finite result means none overflowed.
double SumUnchecked(double sum, const double* a, const double* x, int from, int to) {
    for (int j = from; j <= to; ++j)
        sum = static_cast<double>(sum + static_cast<Extended>(a[j]) * x[j]);
    return sum;
}

}  // namespace

void StoreQuotient(double& target, double a, double b) {
    StoreReal(target, static_cast<Extended>(a) / b);
}

void SubtractMultipleOfRow(double* row, const double* pivotRow, double multiplier, int from,
                           int to) {
    if (CannotOverflow(row, pivotRow, multiplier, from, to)) {
        SubtractUnchecked(row, pivotRow, multiplier, from, to);
    } else {
        SubtractChecked(row, pivotRow, multiplier, from, to);
    }
}

void AddProducts(double& sum, const double* a, const double* x, int from, int to) {
    const double result = SumUnchecked(sum, a, x, from, to);
    if (std::isfinite(result)) {
        sum = result;
        return;
    }
    for (int j = from; j <= to; ++j) StoreReal(sum, sum + static_cast<Extended>(a[j]) * x[j]);
}

void AddProductsUnchecked(double* sums, const double* const* rows, int count, const double* x,
                          int from, int to) {
    for (int j = from; j <= to; ++j) {
        for (int r = 0; r < count; ++r) {
            sums[r] = ToDouble(sums[r] + static_cast<Extended>(rows[r][j]) * x[j]);
        }
    }
}

#endif

}  // namespace numtext
