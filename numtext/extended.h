#pragma once
// The report's arithmetic: every operation rounded to a 64-bit significand with the wide exponent
// range of the x87 extended format, every stored value rounded to double. Where the target has
// the x87 unit the hardware does it; elsewhere, or with LU_SOFT_EXTENDED, a software type that
// gives the same bits.

#include <cmath>
#include <cstdint>
#include <cstring>

#include "numtext/target.h"

#if defined(LU_SOFT_EXTENDED) || !defined(LU_HAVE_X87)
#define LU_EXTENDED_IN_SOFTWARE 1
#include "numtext/soft_extended.h"
#endif

namespace numtext {

#ifdef LU_EXTENDED_IN_SOFTWARE

using Extended = SoftExtended;
// Constants of the type: computed at start-up.
#define LU_EXTENDED_CONSTANT inline const

inline bool IsInfinite(const Extended& x) { return x.IsInfinite(); }
inline bool IsNegative(const Extended& x) { return x.IsNegative(); }
inline Extended Abs(const Extended& x) { return x.Abs(); }
inline double ToDouble(const Extended& x) { return x.ToDouble(); }
inline std::int64_t RoundToInteger(const Extended& x) { return x.RoundToInteger(); }
inline int BinaryExponent(const Extended& x) { return x.BinaryExponent(); }
inline Extended ExtendedFromParts(std::uint64_t significand, int exponent) {
    return SoftExtended::FromParts(significand, exponent);
}

#else

using Extended = long double;
// Constants of the type: computed by the compiler.
#define LU_EXTENDED_CONSTANT inline constexpr

inline bool IsInfinite(Extended x) { return std::isinf(x); }
inline bool IsNegative(Extended x) { return std::signbit(x); }
inline Extended Abs(Extended x) { return std::fabs(x); }
inline double ToDouble(Extended x) { return static_cast<double>(x); }

// Rounded to an integer in the current rounding mode (nearest, ties to even); one x87 store.
inline std::int64_t RoundToInteger(Extended x) {
    std::int64_t result;
    asm("fistpll %0" : "=m"(result) : "t"(x) : "st");
    return result;
}

// floor(log2 |x|) for a finite x other than zero, read off the format's exponent field.
inline int BinaryExponent(Extended x) {
    std::uint16_t signAndExponent;
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&x) + 8, 2);
    const int biased = signAndExponent & 0x7FFF;
    return biased != 0 ? biased - 16383 : ilogbl(x);  // ilogbl for subnormals
}

// 2^exponent by squaring: every step is an exact power of two, so this can run at compile time.
constexpr Extended PowerOfTwo(int exponent) {
    Extended result = 1;
    Extended factor = exponent < 0 ? 0.5L : 2.0L;
    for (int n = exponent < 0 ? -exponent : exponent; n != 0; n >>= 1) {
        if ((n & 1) != 0) result *= factor;
        if (n > 1) factor *= factor;
    }
    return result;
}

constexpr Extended ExtendedFromParts(std::uint64_t significand, int exponent) {
    return static_cast<Extended>(significand) * PowerOfTwo(exponent);
}

#endif

}  // namespace numtext
