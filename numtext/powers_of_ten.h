#pragma once
// Scaling by powers of ten with three small tables, the way both real conversions do it: in the
// extended type, and the same steps in exact integer arithmetic for values given by their parts.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "numtext/extended.h"
#include "numtext/wide_integer.h"

namespace numtext {

// A positive value as significand × 2^exponent, the significand's top bit set.
struct BinaryParts {
    std::uint64_t significand;
    int exponent;
};

// Largest |power| the tables serve.
inline constexpr int kMaxScalePower = 5119;

namespace detail {

template <std::size_t N>
constexpr std::array<Extended, N> ExtendedTable(const BinaryParts (&parts)[N]) {
    std::array<Extended, N> table{};
    for (std::size_t i = 0; i < N; ++i) {
        table[i] = ExtendedFromParts(parts[i].significand, parts[i].exponent);
    }
    return table;
}

// Each entry is the extended value nearest to its power of ten (significand × 2^exponent, as
// tools/extended_model.py computes it exactly), never a product of smaller powers.
inline constexpr BinaryParts kUnitParts[32] = {
    {0x8000000000000000, -63}, {0xA000000000000000, -60}, {0xC800000000000000, -57},
    {0xFA00000000000000, -54}, {0x9C40000000000000, -50}, {0xC350000000000000, -47},
    {0xF424000000000000, -44}, {0x9896800000000000, -40}, {0xBEBC200000000000, -37},
    {0xEE6B280000000000, -34}, {0x9502F90000000000, -30}, {0xBA43B74000000000, -27},
    {0xE8D4A51000000000, -24}, {0x9184E72A00000000, -20}, {0xB5E620F480000000, -17},
    {0xE35FA931A0000000, -14}, {0x8E1BC9BF04000000, -10}, {0xB1A2BC2EC5000000, -7},
    {0xDE0B6B3A76400000, -4},  {0x8AC7230489E80000, 0},   {0xAD78EBC5AC620000, 3},
    {0xD8D726B7177A8000, 6},   {0x878678326EAC9000, 10},  {0xA968163F0A57B400, 13},
    {0xD3C21BCECCEDA100, 16},  {0x84595161401484A0, 20},  {0xA56FA5B99019A5C8, 23},
    {0xCECB8F27F4200F3A, 26},  {0x813F3978F8940984, 30},  {0xA18F07D736B90BE5, 33},
    {0xC9F2C9CD04674EDF, 36},  {0xFC6F7C4045812296, 39}};
LU_EXTENDED_CONSTANT auto kUnits = ExtendedTable(kUnitParts);
inline constexpr BinaryParts kThirtyTwoParts[16] = {
    {0x8000000000000000, -63},  {0x9DC5ADA82B70B59E, 43},   {0xC2781F49FFCFA6D5, 149},
    {0xEFB3AB16C59B14A3, 255},  {0x93BA47C980E98CE0, 362},  {0xB616A12B7FE617AA, 468},
    {0xE070F78D3927556B, 574},  {0x8A5296FFE33CC930, 681},  {0xAA7EEBFB9DF9DE8E, 787},
    {0xD226FC195C6A2F8C, 893},  {0x81842F29F2CCE376, 1000}, {0x9FA42700DB900AD2, 1106},
    {0xC4C5E310AEF8AA17, 1212}, {0xF28A9C07E9B09C59, 1318}, {0x957A4AE1EBF7F3D4, 1425},
    {0xB83ED8DC0795A262, 1531}};
LU_EXTENDED_CONSTANT auto kThirtyTwos = ExtendedTable(kThirtyTwoParts);
inline constexpr BinaryParts kFiveTwelveParts[10] = {
    {0x8000000000000000, -63},   {0xE319A0AEA60E91C7, 1637},  {0xC976758681750C17, 3338},
    {0xB2B8353B3993A7E4, 5039},  {0x9E8B3B5DC53D5DE5, 6740},  {0x8CA554C020A1F0A6, 8441},
    {0xF9895D25D88B5A8B, 10141}, {0xDD5DC8A2BF27F3F8, 11842}, {0xC46052028A20979B, 13543},
    {0xAE3511626ED559F0, 15244}};
LU_EXTENDED_CONSTANT auto kFiveTwelves = ExtendedTable(kFiveTwelveParts);

// The powers of ten that doubles hold exactly.
inline constexpr std::size_t kLargestDoublePower = 22;
inline constexpr double kDoublePowers[kLargestDoublePower + 1] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr std::uint64_t kTopBit = 1ull << 63;

// 2^(127 + b) / 10^k rounded up, b being the bit length of 10^k: 128 bits, the top one set, for
// k = 1 .. kLargestReciprocalPower (as tools/extended_model.py reciprocals prints them).
struct Reciprocal {
    std::uint64_t hi;
    std::uint64_t lo;
    int bits;  // b
};
inline constexpr int kLargestReciprocalPower = 26;
inline constexpr Reciprocal kReciprocals[kLargestReciprocalPower + 1] = {
    {0, 0, 0},  // 10^0 is not divided by
    {0xCCCCCCCCCCCCCCCC, 0xCCCCCCCCCCCCCCCD, 4},
    {0xA3D70A3D70A3D70A, 0x3D70A3D70A3D70A4, 7},
    {0x83126E978D4FDF3B, 0x645A1CAC083126EA, 10},
    {0xD1B71758E219652B, 0xD3C36113404EA4A9, 14},
    {0xA7C5AC471B478423, 0x0FCF80DC33721D54, 17},
    {0x8637BD05AF6C69B5, 0xA63F9A49C2C1B110, 20},
    {0xD6BF94D5E57A42BC, 0x3D32907604691B4D, 24},
    {0xABCC77118461CEFC, 0xFDC20D2B36BA7C3E, 27},
    {0x89705F4136B4A597, 0x31680A88F8953031, 30},
    {0xDBE6FECEBDEDD5BE, 0xB573440E5A884D1C, 34},
    {0xAFEBFF0BCB24AAFE, 0xF78F69A51539D749, 37},
    {0x8CBCCC096F5088CB, 0xF93F87B7442E45D4, 40},
    {0xE12E13424BB40E13, 0x2865A5F206B06FBA, 44},
    {0xB424DC35095CD80F, 0x538484C19EF38C95, 47},
    {0x901D7CF73AB0ACD9, 0x0F9D37014BF60A11, 50},
    {0xE69594BEC44DE15B, 0x4C2EBE687989A9B4, 54},
    {0xB877AA3236A4B449, 0x09BEFEB9FAD487C3, 57},
    {0x9392EE8E921D5D07, 0x3AFF322E62439FD0, 60},
    {0xEC1E4A7DB69561A5, 0x2B31E9E3D06C32E6, 64},
    {0xBCE5086492111AEA, 0x88F4BB1CA6BCF585, 67},
    {0x971DA05074DA7BEE, 0xD3F6FC16EBCA5E04, 70},
    {0xF1C90080BAF72CB1, 0x5324C68B12DD6339, 74},
    {0xC16D9A0095928A27, 0x75B7053C0F178294, 77},
    {0x9ABE14CD44753B52, 0xC4926A9672793543, 80},
    {0xF79687AED3EEC551, 0x3A83DDBD83F52205, 84},
    {0xC612062576589DDA, 0x95364AFE032A819E, 87}};

// The significand rounded up by one unit, carrying into the exponent when it overflows.
constexpr BinaryParts NextUp(BinaryParts value) {
    return ++value.significand != 0 ? value : BinaryParts{kTopBit, value.exponent + 1};
}

// a × b rounded to a 64-bit significand, to nearest, ties to even: what one extended multiply
// gives, as long as the result stays within the extended range.
inline BinaryParts MultiplyRounded(BinaryParts a, BinaryParts b) {
    const U128 product = Multiply64(a.significand, b.significand);  // in [2^126, 2^128)
    const bool topBitSet = (product.hi >> 63) != 0;
    const std::uint64_t kept = topBitSet ? product.hi : (product.hi << 1) | (product.lo >> 63);
    const std::uint64_t dropped = topBitSet ? product.lo : product.lo << 1;  // left-aligned
    const BinaryParts rounded = {kept, a.exponent + b.exponent + (topBitSet ? 64 : 63)};
    const bool up = dropped > kTopBit || (dropped == kTopBit && (kept & 1) != 0);
    return up ? NextUp(rounded) : rounded;
}

// a / b rounded to a 64-bit significand, to nearest, ties to even, like one extended divide.
inline BinaryParts DivideRounded(BinaryParts a, BinaryParts b) {
    // 64 quotient bits: a's significand shifted so that the quotient lies in [2^63, 2^64).
    const bool atLeastOne = a.significand >= b.significand;
    const std::uint64_t hi = atLeastOne ? a.significand >> 1 : a.significand;
    const std::uint64_t lo = atLeastOne ? a.significand << 63 : 0;
    std::uint64_t remainder;
    const std::uint64_t quotient = Divide128By64(hi, lo, b.significand, remainder);
    const BinaryParts rounded = {quotient, a.exponent - b.exponent - (atLeastOne ? 63 : 64)};
    const std::uint64_t rest = b.significand - remainder;  // remainder > rest: above half
    const bool up = remainder > rest || (remainder == rest && (quotient & 1) != 0);
    return up ? NextUp(rounded) : rounded;
}

}  // namespace detail

using detail::kLargestReciprocalPower;

// integer / 10^k rounded to a 64-bit significand, to nearest, for 0 < integer < 2^64 and k = 1 ..
// kLargestReciprocalPower: what ScaleByPowerOfTen gives (one divide by an exact table power), by
// one multiply with the reciprocal instead. The product's top 128 bits are less than one unit of
// their low word from the exact quotient's (the reciprocal's rounding, the dropped lowest word),
// two after normalising. The exact quotient is integer · 2^j / 5^k at the rounding position for
// some j ≥ 0, so it lies at least 2^63 / 5^k of those units from a tie: 6.19 for 10^26. The
// rounding is therefore always decided, and the same.
inline BinaryParts DivideByPowerOfTen(std::uint64_t integer, int k) {
    const detail::Reciprocal& reciprocal = detail::kReciprocals[k];
    const int zeros = std::countl_zero(integer);
    const std::uint64_t n = integer << zeros;
    U128 top = Multiply64(n, reciprocal.hi) + U128::From64(Multiply64(n, reciprocal.lo).hi);
    int exponent = 1 - reciprocal.bits - zeros;
    if ((top.hi >> 63) == 0) {
        top = top.ShiftedLeft(1);
        --exponent;
    }
    const BinaryParts truncated{top.hi, exponent};
    return top.lo > detail::kTopBit ? detail::NextUp(truncated) : truncated;
}

// value × 10^power (divided for negative powers) in up to three steps, by 10^(k mod 32),
// 10^(32 × ((k div 32) mod 16)) and 10^(512 × (k div 512)) for k = |power| ≤ kMaxScalePower,
// each step rounded to a 64-bit significand. Steps by 10^0 are exact and left out.
inline Extended ScaleByPowerOfTen(Extended value, int power) {
    const auto k = static_cast<std::size_t>(power < 0 ? -power : power);
    const auto apply = [&](Extended factor) {
        value = power > 0 ? value * factor : value / factor;
    };
#ifdef LU_EXTENDED_IN_SOFTWARE
    if (k % 32 != 0) apply(detail::kUnits[k % 32]);
#else
    // 10^0 .. 10^22 are doubles: the x87 unit then takes the factor as a double operand, the
    // same value, without loading ten bytes.
    if (k % 32 != 0 && k % 32 <= detail::kLargestDoublePower) {
        const double factor = detail::kDoublePowers[k % 32];
        value = power > 0 ? value * factor : value / factor;
    } else if (k % 32 != 0) {
        apply(detail::kUnits[k % 32]);
    }
#endif
    if ((k / 32) % 16 != 0) apply(detail::kThirtyTwos[(k / 32) % 16]);
    if (k / 512 != 0) apply(detail::kFiveTwelves[k / 512]);
    return value;
}

namespace detail {

// The steps of the integer scaling by 10^k, each one step(value, factor).
template <class Step>
inline BinaryParts ScaleBySteps(BinaryParts value, std::size_t k, Step step) {
    if (k % 32 != 0) value = step(value, kUnitParts[k % 32]);
    if ((k / 32) % 16 != 0) value = step(value, kThirtyTwoParts[(k / 32) % 16]);
    if (k / 512 != 0) value = step(value, kFiveTwelveParts[k / 512]);
    return value;
}

}  // namespace detail

// The same steps on a value given by its parts, in exact integer arithmetic: the same result as
// ScaleByPowerOfTen as long as every step stays within the extended range. Multiplying and
// dividing apart: most scalings of the report's reals multiply, and so are inlined without the
// long code of a division.
inline BinaryParts ScaleByPowerOfTen(BinaryParts value, int power) {
    if (power > 0) {
        return detail::ScaleBySteps(value, static_cast<std::size_t>(power),
                                    detail::MultiplyRounded);
    }
    return detail::ScaleBySteps(value, static_cast<std::size_t>(-power), detail::DivideRounded);
}

}  // namespace numtext
