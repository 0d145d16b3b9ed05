#pragma once
// The step of the row operations for the software extended type in integer arithmetic, for the
// steps that double arithmetic leaves undecided: r + a · b with the product rounded to a 64-bit
// significand, the sum too, then the sum to double; bit for bit as the x87 unit does it, but
// with the values kept unpacked between the operations. Operands that are exact doubles make it
// short: the product of two 53-bit significands has at most 106 bits and is rounded once, the sum
// is ordered by exponent, normalised with one count of leading zeros and rounded to 64 and then 53
// bits in registers.

#include <bit>
#include <cstdint>

#include "numtext/double_format.h"
#include "numtext/wide_integer.h"

namespace numtext {

// A normal double as significand × 2^exponent, the significand's top bit at bit 63.
struct UnpackedDouble {
    std::uint64_t significand;
    int exponent;
    bool negative;
    bool normal;  // false for zeros, subnormals, infinities and NaN: nothing else is valid then
};

inline UnpackedDouble Unpack(double value) {
    const DoubleFields fields = FieldsOf(value);
    return {fields.Significand() << 11, fields.UnitExponent() - 11, fields.sign != 0,
            fields.IsNormal()};
}

namespace detail {

// v × 2^shift for shift in 0 .. 63 as a 128-bit two's complement word, its bits inverted where
// mask is all ones (one's complement: the caller adds the one).
inline U128 ShiftedUp(std::uint64_t v, int shift, std::uint64_t mask) {
    return {((v >> 1) >> (63 - shift)) ^ mask, (v << shift) ^ mask};
}

inline std::uint64_t MaskOf(std::uint64_t sign) { return 0 - sign; }

// Rounds hi:lo to hi, nearest, ties to even; a carry out of hi gives 2^63 and one more in the
// exponent.
inline void RoundToHigh(std::uint64_t& hi, std::uint64_t lo, int& exponent) {
    const std::uint64_t up = (lo >> 63) & (static_cast<std::uint64_t>(lo << 1 != 0) | hi);
    hi += up;
    const auto carried = static_cast<std::uint64_t>(hi == 0);  // hi had its top bit set before
    hi |= carried << 63;
    exponent += static_cast<int>(carried);
}

}  // namespace detail

// r + a · b as the report's arithmetic says, for normal doubles a and b and a normal or zero r.
// False where the general path must decide: another r, a product and r 2^62 or more apart in
// size, or a sum outside the normal double range (a subnormal or an overflow). result is
// written only when true.
[[gnu::always_inline]] inline bool AddRoundedProduct(double r, const UnpackedDouble& a,
                                                     const UnpackedDouble& b, double& result) {
    using namespace detail;
    // The product: 127 or 128 bits, normalised with one shift and rounded to 64.
    const U128 product = Multiply64(a.significand, b.significand);
    const std::uint64_t shift = (product.hi >> 63) ^ 1;
    std::uint64_t term = (product.hi << shift) | ((product.lo >> 63) & shift);
    int termExponent = a.exponent + b.exponent + 64 - static_cast<int>(shift);
    RoundToHigh(term, product.lo << shift, termExponent);
    const std::uint64_t termSign = static_cast<std::uint64_t>(a.negative != b.negative);

    const UnpackedDouble rParts = Unpack(r);
    if (!rParts.normal) {
        if (r != 0) return false;                                         // subnormal, inf, NaN
        return RoundAndPackNormal(termSign, term, termExponent, result);  // r is zero
    }
    const int rExponent = rParts.exponent;
    const auto rSign = static_cast<std::uint64_t>(rParts.negative);

    // Both at the larger one's exponent, its top bit at bit 125: room for the sign and a carry
    // and, for operands less than 2^62 apart, the smaller one exactly.
    const int top = termExponent > rExponent ? termExponent : rExponent;
    const int termShift = 62 - (top - termExponent), rShift = 62 - (top - rExponent);
    if ((termShift | rShift) < 0) return false;
    const U128 sum = ShiftedUp(term, termShift, MaskOf(termSign)) +
                     ShiftedUp(rParts.significand, rShift, MaskOf(rSign)) +
                     U128::From64(termSign + rSign);
    const std::uint64_t sign = sum.hi >> 63;
    const U128 magnitude = U128{sum.hi ^ MaskOf(sign), sum.lo ^ MaskOf(sign)} + U128::From64(sign);
    if (magnitude.IsZero()) {  // exact cancellation gives +0
        result = 0.0;
        return true;
    }
    // Normalised: the magnitude is below 2^127, so a high half has at most 63 bits.
    std::uint64_t significand, rest;
    int zeros;
    if (magnitude.hi != 0) {
        zeros = std::countl_zero(magnitude.hi);
        significand = (magnitude.hi << zeros) | (magnitude.lo >> (64 - zeros));
        rest = magnitude.lo << zeros;
    } else {
        zeros = 64 + std::countl_zero(magnitude.lo);
        significand = magnitude.lo << (zeros - 64);
        rest = 0;
    }
    int exponent = top + 2 - zeros;  // of the unit of significand
    RoundToHigh(significand, rest, exponent);
    return RoundAndPackNormal(sign, significand, exponent, result);
}

}  // namespace numtext
