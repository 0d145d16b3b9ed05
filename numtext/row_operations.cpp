#include "numtext/row_operations.h"

#include "numtext/extended.h"
#include "numtext/real_store.h"

namespace numtext {

void SubtractMultipleOfRow(double* row, const double* pivotRow, double multiplier, int from,
                           int to) {
    const Extended m = multiplier;
    for (int k = from; k <= to; ++k) StoreReal(row[k], row[k] - m * pivotRow[k]);
}

void AddProducts(double& sum, const double* a, const double* x, int from, int to) {
    for (int j = from; j <= to; ++j) StoreReal(sum, sum + static_cast<Extended>(a[j]) * x[j]);
}

}  // namespace numtext
