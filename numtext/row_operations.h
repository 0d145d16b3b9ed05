#pragma once
// The inner loops of the factorisation and the substitution, on doubles of the workspace, each
// step evaluated in the extended format and stored as the report's arithmetic says. They are
// kept here, beside the arithmetic, so that each extended type can give them its fastest form.

#include <vector>

#include "numtext/extended.h"
#include "numtext/real_store.h"

namespace numtext {

// target := a / b, the quotient rounded to a 64-bit significand, then stored to double as
// StoreReal stores it: EOverflow beyond the double range, target unchanged.
#ifdef LU_EXTENDED_IN_SOFTWARE
void StoreQuotient(double& target, double a, double b);
#else
inline void StoreQuotient(double& target, double a, double b) {
    StoreReal(target, static_cast<Extended>(a) / b);  // one x87 division
}
#endif

// The pivot row of one elimination step, worked out once for all the rows below it.
class PivotRow {
  public:
    // Takes pivotRow[from .. to] for the calls that follow; it must not change meanwhile.
    void Take(const double* pivotRow, int from, int to);

    // row[k] := row[k] − multiplier · pivotRow[k] for k = from .. to: the product rounded to a
    // 64-bit significand, the difference too, then stored to double. Throws EOverflow at the
    // first result beyond the double range; that element and those after it keep their values.
    void SubtractMultipleFrom(double* row, double multiplier) const;

  private:
    const double* row_ = nullptr;
    int from_ = 0;
    int to_ = -1;
#ifdef LU_EXTENDED_IN_SOFTWARE
    // Each element's split for the step by doubles, and whether every element is a factor there.
    std::vector<double> high_, low_;
    bool allFactors_ = false;
#else
    bool belowOverflow_ = false;  // every element below 2^1023
#endif
};

// sum := sum + a[j] · x[j] for j = from .. to, term by term: each product rounded to a 64-bit
// significand, each sum too, then stored to double. Throws EOverflow at the first sum beyond the
// double range; sum then holds the last sum stored.
void AddProducts(double& sum, const double* a, const double* x, int from, int to);

// The sums of count rows over the same x, side by side: sums[r] := sums[r] + rows[r][j] · x[j]
// for j = from .. to and r = 0 .. count − 1, each term rounded as AddProducts rounds it, in the
// same order for each sum, but without the overflow check: a sum beyond the double range becomes
// infinite and stays infinite or NaN. Independent sums let their roundings overlap in time.
void AddProductsUnchecked(double* sums, const double* const* rows, int count, const double* x,
                          int from, int to);

}  // namespace numtext
