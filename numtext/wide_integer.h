/*
 * Keeps a 128-bit unsigned value as two 64-bit words, hi above lo. Every operation has two bodies:
 * the compiler's unsigned __int128 when LU_HAVE_INT128 is defined, and plain 64-bit word
 * arithmetic otherwise. Both give the value modulo 2^128. Multiply64 and Divide128By64 supply the
 * full 64 by 64 product and the 128 by 64 division with remainder, by the same choice.
 */
#pragma once
// Unsigned 128-bit integers for the software extended arithmetic, portable to compilers
// without a 128-bit type.

#include <bit>
#include <cstdint>

#include "numtext/target.h"

namespace numtext {

#ifdef LU_HAVE_INT128
__extension__ typedef unsigned __int128 BuiltinU128;
#endif

struct U128 {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;

    static constexpr U128 From64(std::uint64_t value) { return {0, value}; }

    constexpr bool IsZero() const { return (hi | lo) == 0; }

    // Number of significant bits, 0 for zero.
    constexpr int BitLength() const {
        // For hi = 1, countl_zero gives 63, so the length is 65.
        return hi != 0 ? 128 - std::countl_zero(hi) : 64 - std::countl_zero(lo);
    }

    constexpr bool Bit(int n) const { return ((n < 64 ? lo >> n : hi >> (n - 64)) & 1) != 0; }

    // True when any of the bits below bit n is set.
    constexpr bool AnyBelow(int n) const {
        if (n <= 0) return false;
        if (n >= 128) return !IsZero();
        // A mask of 1ull << 64 would be undefined, so n = 64 takes the whole low word. For n = 3,
        // lo = 0b100 gives false and 0b101 gives true.
        if (n <= 64) return (lo & (n == 64 ? ~0ull : (1ull << n) - 1)) != 0;
        return lo != 0 || (hi & ((1ull << (n - 64)) - 1)) != 0;
    }

    constexpr U128 ShiftedLeft(int n) const {
        if (n >= 128) return {};
#ifdef LU_HAVE_INT128
        return FromBuiltin(ToBuiltin() << n);
#else
        if (n == 0) return *this;
        if (n >= 64) return {lo << (n - 64), 0};
        return {(hi << n) | (lo >> (64 - n)), lo << n};
#endif
    }

    constexpr U128 ShiftedRight(int n) const {
        if (n >= 128) return {};
#ifdef LU_HAVE_INT128
        return FromBuiltin(ToBuiltin() >> n);
#else
        if (n == 0) return *this;
        if (n >= 64) return {0, hi >> (n - 64)};
        return {hi >> n, (lo >> n) | (hi << (64 - n))};
#endif
    }

#ifdef LU_HAVE_INT128
    constexpr BuiltinU128 ToBuiltin() const { return static_cast<BuiltinU128>(hi) << 64 | lo; }
    static constexpr U128 FromBuiltin(BuiltinU128 v) {
        return {static_cast<std::uint64_t>(v >> 64), static_cast<std::uint64_t>(v)};
    }
#endif

    friend constexpr U128 operator+(U128 a, U128 b) {
#ifdef LU_HAVE_INT128
        return FromBuiltin(a.ToBuiltin() + b.ToBuiltin());
#else
        const std::uint64_t low = a.lo + b.lo;
        // The low sum wrapped exactly when it came out below a.lo, and then one carries into hi.
        return {a.hi + b.hi + (low < a.lo ? 1 : 0), low};
#endif
    }
    friend constexpr U128 operator-(U128 a, U128 b) {
#ifdef LU_HAVE_INT128
        return FromBuiltin(a.ToBuiltin() - b.ToBuiltin());
#else
        // Borrows one from hi when the low word wraps; a below b wraps the whole value modulo
        // 2^128.
        return {a.hi - b.hi - (a.lo < b.lo ? 1 : 0), a.lo - b.lo};
#endif
    }
    friend constexpr bool operator==(U128 a, U128 b) = default;
    friend constexpr bool operator<(U128 a, U128 b) {
        return a.hi != b.hi ? a.hi < b.hi : a.lo < b.lo;
    }
};

// The full product of two 64-bit integers.
inline U128 Multiply64(std::uint64_t a, std::uint64_t b) {
#ifdef LU_HAVE_INT128
    const BuiltinU128 product = static_cast<BuiltinU128>(a) * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
    const std::uint64_t aLo = a & 0xFFFFFFFF, aHi = a >> 32, bLo = b & 0xFFFFFFFF, bHi = b >> 32;
    const std::uint64_t low = aLo * bLo, middle1 = aHi * bLo, middle2 = aLo * bHi, high = aHi * bHi;
    // Schoolbook product of 32-bit halves. cross gathers the three pieces at bit 32, each below
    // 2^32, so it cannot overflow, and its upper part carries into the high word.
    const std::uint64_t cross = (low >> 32) + (middle1 & 0xFFFFFFFF) + (middle2 & 0xFFFFFFFF);
    return {high + (middle1 >> 32) + (middle2 >> 32) + (cross >> 32),
            (cross << 32) | (low & 0xFFFFFFFF)};
#endif
}

// (hi · 2^64 + lo) / divisor for hi < divisor, with the remainder.
inline std::uint64_t Divide128By64(std::uint64_t hi, std::uint64_t lo, std::uint64_t divisor,
                                   std::uint64_t& remainder) {
#ifdef LU_HAVE_INT128
    const BuiltinU128 dividend = (static_cast<BuiltinU128>(hi) << 64) | lo;
    remainder = static_cast<std::uint64_t>(dividend % divisor);
    return static_cast<std::uint64_t>(dividend / divisor);
#else
    // Two steps of long division by 32-bit digits of the normalised divisor.
    constexpr std::uint64_t kBase = 1ull << 32;
    // Shifting the divisor until its top bit is set lets its upper 32-bit digit estimate each
    // quotient digit; divisor must be nonzero.
    const int shift = std::countl_zero(divisor);
    divisor <<= shift;
    const std::uint64_t divisorHi = divisor >> 32, divisorLo = divisor & 0xFFFFFFFF;
    const std::uint64_t top = shift == 0 ? hi : (hi << shift) | (lo >> (64 - shift));
    const std::uint64_t rest = lo << shift;
    const std::uint64_t restHi = rest >> 32, restLo = rest & 0xFFFFFFFF;

    std::uint64_t q1 = top / divisorHi, estimate = top - q1 * divisorHi;
    // Lowers the digit while it is 2^32 or more, or while its product with the divisor's low digit
    // overshoots. The loop stops once estimate reaches 2^32, where kBase * estimate would no
    // longer fit in 64 bits.
    while (q1 >= kBase || q1 * divisorLo > kBase * estimate + restHi) {
        --q1;
        estimate += divisorHi;
        if (estimate >= kBase) break;
    }
    // The partial remainder, computed modulo 2^64; it is below the normalised divisor, so the
    // wrapped terms cancel.
    const std::uint64_t middle = top * kBase + restHi - q1 * divisor;
    std::uint64_t q0 = middle / divisorHi;
    estimate = middle - q0 * divisorHi;
    while (q0 >= kBase || q0 * divisorLo > kBase * estimate + restLo) {
        --q0;
        estimate += divisorHi;
        if (estimate >= kBase) break;
    }
    // Shifting right undoes the normalisation, since the remainder was scaled by 2^shift along
    // with the dividend.
    remainder = (middle * kBase + restLo - q0 * divisor) >> shift;
    return q1 * kBase + q0;
#endif
}

}  // namespace numtext
