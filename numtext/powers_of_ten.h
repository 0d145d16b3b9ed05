#pragma once
// Scaling by powers of ten with three small tables, the way both real conversions do it.

#include "numtext/extended.h"

namespace numtext {

// Largest |power| the tables serve.
inline constexpr int kMaxScalePower = 5119;

// value × 10^power (divided for negative powers) in up to three steps, by 10^(k mod 32),
// 10^(32 × ((k div 32) mod 16)) and 10^(512 × (k div 512)) for k = |power| ≤ kMaxScalePower,
// each step rounded to a 64-bit significand.
Extended ScaleByPowerOfTen(Extended value, int power);

}  // namespace numtext
