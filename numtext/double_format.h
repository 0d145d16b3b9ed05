#pragma once
// The layout of a double (a sign bit, 11 bits of biased exponent, 52 of fraction) in one place:
// its bits, its fields, and the packing of a significand rounded to its 53 bits.

#include <cstdint>
#include <cstring>

namespace numtext {

// A double's bit pattern and back. Through memcpy rather than std::bit_cast, which not every
// standard library of the supported targets provides; compilers make one register move of it.
inline std::uint64_t BitsOf(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline double DoubleOfBits(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A double's fields: the sign bit, the biased exponent (0 for zeros and subnormals, 0x7FF for
// infinities and NaN) and the fraction.
struct DoubleFields {
    std::uint64_t sign;
    int biased;
    std::uint64_t fraction;

    bool IsNormal() const { return static_cast<unsigned>(biased - 1) < 0x7FEu; }
    // A finite value is Significand() × 2^UnitExponent(); the significand has its leading bit,
    // bit 52, where the value is normal.
    std::uint64_t Significand() const { return biased != 0 ? fraction | (1ull << 52) : fraction; }
    int UnitExponent() const { return (biased != 0 ? biased : 1) - 1075; }
};

inline DoubleFields FieldsOf(double value) {
    const std::uint64_t bits = BitsOf(value);
    return {bits >> 63, static_cast<int>((bits >> 52) & 0x7FF), bits & ((1ull << 52) - 1)};
}

// The double of a sign bit and a significand already rounded to the double's last place, its
// unit 2^unitExponent: 2^-1074 for subnormals and zeros, and for normal values the leading bit
// at bit 52. The significand is added into the exponent field one below, so that its leading
// bit, or a rounding's carry to bit 53, moves the exponent on; one past the largest gives
// infinity.
inline double PackDouble(std::uint64_t sign, std::uint64_t significand, int unitExponent) {
    return DoubleOfBits((sign << 63) + (static_cast<std::uint64_t>(unitExponent + 1074) << 52) +
                        significand);
}

// significand × 2^exponent, for a significand with its top bit set, rounded to 53 bits (to
// nearest, ties to even, without branches on the data) and packed; false, result untouched,
// where the rounded value is outside the normal range of doubles (a subnormal or an overflow,
// which the caller's general path decides).
inline bool RoundAndPackNormal(std::uint64_t sign, std::uint64_t significand, int exponent,
                               double& result) {
    std::uint64_t q = significand >> 11;
    q += ((significand & 0x7FF) + (q & 1) + 0x3FF) >> 11;  // over half, or half and q odd
    const int leading = exponent + 63 + static_cast<int>(q >> 53);
    if (static_cast<unsigned>(leading + 1022) > 2045u) return false;
    result = PackDouble(sign, q, exponent + 11);
    return true;
}

}  // namespace numtext
