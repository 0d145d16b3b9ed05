#include "numtext/row_operations.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "numtext/double_format.h"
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

// target := r + a · b, a given split too. A decided result is the exact sum rounded once to
// double, which is what a fused multiply-add gives; where there is one, the result is taken from
// it, so that a sum of steps waits on that one operation from step to step and the steps' checks
// overlap in time.
template <bool kThrowOnOverflow = true>
inline void Step(double& target, double r, double a, const SplitLanes<double>& aParts, double b) {
    std::uint64_t decided;
    const double result = AddProductByDoubles(r, a, aParts, b, decided);
    if ((decided & FactorsForDoubles(a)) != 0) {
        target = kHasFusedMultiplyAdd ? std::fma(a, b, r) : result;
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
using WideBits = decltype(by_doubles::BitsOfLanes(WideLanes{}));
constexpr int kWidth = sizeof(WideLanes) / sizeof(double);

// count ≤ kWidth doubles from values into lanes, the lanes beyond them holding fill; and back.
inline WideLanes LoadLanes(const double* values, int count, double fill) {
    double lanes[kWidth];
    for (int i = 0; i < kWidth; ++i) lanes[i] = i < count ? values[i] : fill;
    WideLanes loaded;
    std::memcpy(&loaded, lanes, sizeof loaded);
    return loaded;
}

inline void StoreLanes(double* values, int count, WideLanes lanes) {
    double stored[kWidth];
    std::memcpy(stored, &lanes, sizeof stored);
    for (int i = 0; i < count; ++i) values[i] = stored[i];
}

// row[0 .. count − 1] += m · pivot[..] for count ≤ kWidth, a multiplier m that is a factor for
// doubles and the pivot elements' splits: side by side where every lane is decided (the spare
// lanes get 1 + m · 0, which is), else step by step.
inline void AddMultipleToLanes(double* row, const double* pivot, const double* pivotHigh,
                               const double* pivotLow, int count, double m,
                               const SplitLanes<double>& mParts) {
    WideBits decided;
    const WideLanes result = AddProductByDoubles(
        LoadLanes(row, count, 1), m, mParts, LoadLanes(pivot, count, 0),
        SplitLanes<WideLanes>{LoadLanes(pivotHigh, count, 0), LoadLanes(pivotLow, count, 0)},
        decided);
    if (by_doubles::AllLanes(decided)) {
        StoreLanes(row, count, result);
    } else {
        for (int i = 0; i < count; ++i) Step(row[i], row[i], m, mParts, pivot[i]);
    }
}

// Sums of 2 × kWidth rows at most side by side, in two registers: sums[r] += rows[r][j] · x[j]
// for j = from .. to, an overflow leaving an infinity.
void AddProductsToLanes(double* sums, const double* const* rows, int count, const double* x,
                        int from, int to) {
    constexpr int kRegisters = 2;
    WideLanes lanes[kRegisters];
    double values[kRegisters * kWidth];
    for (int r = 0; r < kRegisters * kWidth; ++r) values[r] = r < count ? sums[r] : 1;
    std::memcpy(lanes, values, sizeof values);
    for (int j = from; j <= to; ++j) {
        double column[kRegisters * kWidth];
        for (int r = 0; r < kRegisters * kWidth; ++r) column[r] = r < count ? rows[r][j] : 0;
        const SplitLanes<double> xParts = Split(x[j]);
        WideLanes columnLanes[kRegisters], results[kRegisters];
        WideBits decided = ~WideBits{} & FactorsForDoubles(x[j]);
        for (int h = 0; h < kRegisters; ++h) {
            WideBits laneDecided;
            columnLanes[h] = LoadLanes(column + h * kWidth, kWidth, 0);
            results[h] = AddProductByDoubles(lanes[h], x[j], xParts, columnLanes[h], laneDecided);
            decided &= laneDecided;
        }
        if (by_doubles::AllLanes(decided)) {
            for (int h = 0; h < kRegisters; ++h) {  // as in Step, by a fused multiply-add if any
                lanes[h] = kHasFusedMultiplyAdd
                               ? by_doubles::FusedMultiplySubtract(x[j], columnLanes[h], -lanes[h])
                               : results[h];
            }
            continue;
        }
        std::memcpy(values, lanes, sizeof values);
        for (int r = 0; r < count; ++r) {
            Step<false>(values[r], values[r], column[r], Split(column[r]), x[j]);
        }
        std::memcpy(lanes, values, sizeof values);
    }
    std::memcpy(values, lanes, sizeof values);
    for (int r = 0; r < count; ++r) sums[r] = values[r];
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

void PivotRow::Take(const double* pivotRow, int from, int to) {
    row_ = pivotRow;
    from_ = from;
    to_ = to;
    const auto length = static_cast<std::size_t>(to >= from ? to - from + 1 : 0);
    high_.resize(length);
    low_.resize(length);
    allFactors_ = true;
    for (std::size_t i = 0; i < length; ++i) {
        const double p = pivotRow[from + static_cast<int>(i)];
        allFactors_ = allFactors_ && FactorsForDoubles(p) != 0;
        if constexpr (!kHasFusedMultiplyAdd) {  // the fused product needs no splits
            const SplitLanes<double> parts = Split(p);
            high_[i] = parts.high;
            low_[i] = parts.low;
        }
    }
}

// r − m · p as r + (−m) · p, the same bits: by lanes where m and every pivot element are factors
// for doubles, else element by element.
void PivotRow::SubtractMultipleFrom(double* row, double multiplier) const {
    const double m = -multiplier;
    const SplitLanes<double> mParts = Split(m);
    if (FactorsForDoubles(m) == 0 || !allFactors_) {
        for (int k = from_; k <= to_; ++k) Step(row[k], row[k], m, mParts, row_[k]);
        return;
    }
    // In locals, which the stores into row cannot change.
    const double* const pivot = row_ + from_;
    const double* const high = high_.data();
    const double* const low = low_.data();
    double* const target = row + from_;
    const int length = to_ - from_ + 1;
    int i = 0;
    for (; i + kWidth <= length; i += kWidth) {
        AddMultipleToLanes(target + i, pivot + i, high + i, low + i, kWidth, m, mParts);
    }
    if (i < length)
        AddMultipleToLanes(target + i, pivot + i, high + i, low + i, length - i, m, mParts);
}

void AddProducts(double& sum, const double* a, const double* x, int from, int to) {
    for (int j = from; j <= to; ++j) Step(sum, sum, a[j], Split(a[j]), x[j]);
}

// The sums in lanes, each in its own order; an overflow leaves an infinity, as on the x87 unit.
void AddProductsUnchecked(double* sums, const double* const* rows, int count, const double* x,
                          int from, int to) {
    constexpr int kAtOnce = 2 * kWidth;
    for (int r = 0; r < count; r += kAtOnce) {
        AddProductsToLanes(sums + r, rows + r, count - r < kAtOnce ? count - r : kAtOnce, x, from,
                           to);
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

// True when no element of v[from .. to] reaches 2^1023. When that holds for a row and its pivot
// row and |multiplier| ≤ 1, no element of row − multiplier · pivotRow can overflow: |m · p|
// rounds to at most |p| (p is a double, so a 64-bit significand holds it and rounding is
// monotonic), and |a − m · p| ≤ |a| + |p| ≤ the largest double, which both roundings keep. One
// pass that the compiler can vectorise.
bool BelowOverflow(const double* v, int from, int to) {
    std::uint64_t carries = 0;
    for (int k = from; k <= to; ++k) carries |= ExponentCarry(v[k]);
    return (carries >> 63) == 0;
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

void PivotRow::Take(const double* pivotRow, int from, int to) {
    row_ = pivotRow;
    from_ = from;
    to_ = to;
    belowOverflow_ = BelowOverflow(pivotRow, from, to);
}

void PivotRow::SubtractMultipleFrom(double* row, double multiplier) const {
    if (belowOverflow_ && std::fabs(multiplier) <= 1 && BelowOverflow(row, from_, to_)) {
        SubtractUnchecked(row, row_, multiplier, from_, to_);
    } else {
        SubtractChecked(row, row_, multiplier, from_, to_);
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
