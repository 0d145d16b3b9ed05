#pragma once
// Scaling by powers of ten with three small tables, the way both real conversions do it.

#include "numtext/extended.h"

namespace numtext {

// Largest |power| the tables serve.
inline constexpr int kMaxScalePower = 5119;

namespace detail {

// Each entry is the extended value nearest to its power of ten, as the compiler rounds the
// literal, never a product of smaller powers.
inline constexpr Extended kUnits[32] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,
                                        1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L,
                                        1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L,
                                        1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
inline constexpr Extended kThirtyTwos[16] = {1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L,
                                             1e192L, 1e224L, 1e256L, 1e288L, 1e320L, 1e352L,
                                             1e384L, 1e416L, 1e448L, 1e480L};
inline constexpr Extended kFiveTwelves[10] = {1e0L,    1e512L,  1e1024L, 1e1536L, 1e2048L,
                                              1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};

}  // namespace detail

// value × 10^power (divided for negative powers) in up to three steps, by 10^(k mod 32),
// 10^(32 × ((k div 32) mod 16)) and 10^(512 × (k div 512)) for k = |power| ≤ kMaxScalePower,
// each step rounded to a 64-bit significand. Steps by 10^0 are exact and left out.
inline Extended ScaleByPowerOfTen(Extended value, int power) {
    const int k = power < 0 ? -power : power;
    const auto apply = [&](Extended factor) {
        value = power > 0 ? value * factor : value / factor;
    };
    if (k % 32 != 0) apply(detail::kUnits[k % 32]);
    if ((k / 32) % 16 != 0) apply(detail::kThirtyTwos[(k / 32) % 16]);
    if (k / 512 != 0) apply(detail::kFiveTwelves[k / 512]);
    return value;
}

}  // namespace numtext
