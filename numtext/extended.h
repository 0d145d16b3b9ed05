#pragma once
// The report's arithmetic: every operation rounded to a 64-bit significand with the wide exponent
// range of the x87 extended format, every stored value rounded to double.

#include <limits>

namespace numtext {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "long double must be the x87 80-bit extended format (64-bit significand) for this "
              "build; this compiler or processor does not provide it");

}  // namespace numtext
