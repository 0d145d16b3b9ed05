#pragma once
// Reals as users and testers type them: values from every part of the double range and beyond,
// each written in one of the notations the coefficient prompts accept, or a text they reject.

#include <string>
#include <string_view>

#include "tests/fidelity/random_source.h"

namespace fidelity {

// digits × 10^power, exactly; digits are decimal digits without a sign ("0" for zero).
struct DecimalValue {
    bool negative = false;
    std::string digits = "0";
    int power = 0;
};

// Where an entry's value comes from.
enum class ValueSource {
    kSmallInteger,   // the integers of a textbook system
    kShortDecimal,   // a few digits after the separator
    kLongDecimal,    // more digits than a double holds
    kUnitDouble,     // the shortest text of a double of magnitude below 1, or rounded
    kAnyDouble,      // a double from anywhere in its range, subnormals and the largest included
    kSpecial,        // zeros, ones, thirds, the pivot tolerance, the ends of the double range
    kFewValues,      // a handful of them: zero, small integers, subnormals, the tolerance
    kWideRange,      // a few digits times any power of ten a double reaches, and a little beyond
    kNearTolerance,  // at and beside the pivot tolerance 0.01
    kHuge,           // near the largest double, over it now and then
};

DecimalValue MakeValue(ValueSource source, RandomSource& random);

// The value times factor (1 to 9), exactly.
DecimalValue Times(DecimalValue value, int factor);
// The value with its last digit changed: a neighbour that no rounding to double may merge.
DecimalValue Nudged(DecimalValue value, RandomSource& random);

// The value in a notation picked at random: integer, fixed, scientific with either exponent
// letter, digits with an exponent; a sign, leading or trailing zeros and spaces now and then.
// At most 255 characters, as a prompt takes.
std::string RealText(const DecimalValue& value, std::string_view separator, RandomSource& random);

// A text a coefficient prompt does not accept, or one whose value is beyond the double range.
std::string RejectedRealText(std::string_view separator, RandomSource& random);

}  // namespace fidelity
