#include "numtext/row_operations.h"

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

#else

void SubtractMultipleOfRow(double* row, const double* pivotRow, double multiplier, int from,
                           int to) {
    const Extended m = multiplier;
    for (int k = from; k <= to; ++k) StoreReal(row[k], row[k] - m * pivotRow[k]);
}

void AddProducts(double& sum, const double* a, const double* x, int from, int to) {
    for (int j = from; j <= to; ++j) StoreReal(sum, sum + static_cast<Extended>(a[j]) * x[j]);
}

#endif

}  // namespace numtext
