#pragma once
// Storing an extended result into a double field: the only way values reach the workspace.

#include <cmath>

#include "numtext/errors.h"
#include "numtext/extended.h"

namespace numtext {

// Rounds value to double (nearest, ties to even; subnormal or zero below the normal range) and
// stores it. A value beyond the double range is not stored: EOverflow, target unchanged.
inline void StoreReal(double& target, Extended value) {
    const double rounded = ToDouble(value);
    if (std::isinf(rounded)) throw EOverflow();
    target = rounded;
}

}  // namespace numtext
