#include "numtext/row_operations.h"

#include <cmath>
#include <cstdint>

#include "numtext/double_bits.h"
#include "numtext/extended.h"
#include "numtext/real_store.h"

#ifdef LU_EXTENDED_IN_SOFTWARE
#include "numtext/soft_product_sum.h"
#endif

namespace numtext {

#ifdef LU_EXTENDED_IN_SOFTWARE

namespace {

// The steps the short path leaves to the general one: the software type's operations one by
// one. Out of line, so that the loops keep their registers.
[[gnu::noinline]] void StoreSumOfProduct(double& target, double r, double a, double b) {
    StoreReal(target, r + static_cast<Extended>(a) * b);
}

}  // namespace

// Each step unpacked once and done in registers: r − m · p as r + (−m) · p, the same bits.
void SubtractMultipleOfRow(double* row, const double* pivotRow, double multiplier, int from,
                           int to) {
    const UnpackedDouble negated = Unpack(-multiplier);
    for (int k = from; k <= to; ++k) {
        const UnpackedDouble p = Unpack(pivotRow[k]);
        if (!negated.normal || !p.normal || !AddRoundedProduct(row[k], negated, p, row[k])) {
            StoreSumOfProduct(row[k], row[k], -multiplier, pivotRow[k]);
        }
    }
}

void AddProducts(double& sum, const double* a, const double* x, int from, int to) {
    for (int j = from; j <= to; ++j) {
        const UnpackedDouble u = Unpack(a[j]), v = Unpack(x[j]);
        if (!u.normal || !v.normal || !AddRoundedProduct(sum, u, v, sum)) {
            StoreSumOfProduct(sum, sum, a[j], x[j]);
        }
    }
}

// Sum by sum, each in its own order; the short path answers no infinity or NaN, so an overflow
// takes the general step, which gives the infinity.
void AddProductsUnchecked(double* sums, const double* const* rows, int count, const double* x,
                          int from, int to) {
    for (int r = 0; r < count; ++r) {
        for (int j = from; j <= to; ++j) {
            const UnpackedDouble u = Unpack(rows[r][j]), v = Unpack(x[j]);
            if (!u.normal || !v.normal || !AddRoundedProduct(sums[r], u, v, sums[r])) {
                sums[r] = ToDouble(sums[r] + static_cast<Extended>(rows[r][j]) * x[j]);
            }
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
