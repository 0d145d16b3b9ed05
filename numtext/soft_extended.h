#pragma once
// The x87 80-bit extended format in software, for compilers and processors without it: a 64-bit
// significand, the 15-bit exponent range with subnormals, and every operation rounded to
// nearest, ties to even, bit for bit as the x87 unit rounds with 64-bit precision control.

#include <bit>
#include <concepts>
#include <cstdint>
#include <iosfwd>

#include "numtext/double_format.h"
#include "numtext/wide_integer.h"

namespace numtext {

class SoftExtended {
  public:
    constexpr SoftExtended() = default;
    SoftExtended(double value) {  // exact
        if (!FromNormalDouble(value)) *this = FromDoubleSlow(value);
    }
    // Rounded to nearest, ties to even: exact for every value with at most 64 significant bits
    // (the test tables spell values so).
    SoftExtended(long double value);
    template <std::integral Integer>
    SoftExtended(Integer value)  // exact
        : SoftExtended(FromInteger(value < 0, value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                                        : static_cast<std::uint64_t>(value))) {}

    // significand × 2^exponent, which must be representable.
    static SoftExtended FromParts(std::uint64_t significand, int exponent);
    // The same for a significand with its top bit set and a normal result.
    static SoftExtended FromNormalParts(std::uint64_t significand, int exponent) {
        return {false, exponent + 63 + kBias, significand};
    }

    friend SoftExtended operator+(const SoftExtended& a, const SoftExtended& b) {
        SoftExtended sum;
        return AddNormal(a, b, sum) ? sum : AddSlow(a, b);
    }
    friend SoftExtended operator-(const SoftExtended& a, const SoftExtended& b) { return a + -b; }
    friend SoftExtended operator*(const SoftExtended& a, const SoftExtended& b) {
        SoftExtended product;
        return MultiplyNormal(a, b, product) ? product : MultiplySlow(a, b);
    }
    friend SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) {
        SoftExtended quotient;
        return DivideNormal(a, b, quotient) ? quotient : DivideSlow(a, b);
    }
    SoftExtended operator-() const { return {!negative_, biased_, significand_}; }

    friend bool operator==(const SoftExtended& a, const SoftExtended& b) {
        if (IsNormal(a.biased_) && IsNormal(b.biased_)) return a.SameImage(b);
        return EqualSlow(a, b);
    }
    friend bool operator<(const SoftExtended& a, const SoftExtended& b);
    friend bool operator>(const SoftExtended& a, const SoftExtended& b) { return b < a; }
    friend bool operator<=(const SoftExtended& a, const SoftExtended& b) { return b >= a; }
    friend bool operator>=(const SoftExtended& a, const SoftExtended& b) { return a > b || a == b; }

    // Rounded to nearest double, ties to even, subnormal below the normal range; infinity when
    // beyond the double range.
    double ToDouble() const {
        double result;
        return ToNormalDouble(result) ? result : ToDoubleSlow();
    }
    // Rounded to an integer, ties to even; for |value| below 2^63.
    std::int64_t RoundToInteger() const {
        std::int64_t result;
        return RoundNormalToInteger(result) ? result : RoundToIntegerSlow();
    }
    // floor(log2 |value|) of a finite value other than zero.
    int BinaryExponent() const {
        return IsNormal(biased_) ? biased_ - kBias : BinaryExponentSlow();
    }

    bool IsInfinite() const { return biased_ == kMaxBiased && significand_ == kTopBit; }
    bool IsNaN() const { return biased_ == kMaxBiased && significand_ != kTopBit; }
    bool IsZero() const { return biased_ == 0 && significand_ == 0; }
    bool IsNegative() const { return negative_; }
    SoftExtended Abs() const { return {false, biased_, significand_}; }

    // The 80-bit image: the sign (IsNegative), 15-bit biased exponent, 64-bit significand with
    // explicit top bit.
    int BiasedExponent() const { return biased_; }
    std::uint64_t Significand() const { return significand_; }

    friend std::ostream& operator<<(std::ostream& out, const SoftExtended& value);

  private:
    static constexpr int kMaxBiased = 0x7FFF;
    static constexpr int kMaxFinite = 0x7FFE;
    static constexpr int kBias = 16383;
    static constexpr std::uint64_t kTopBit = 1ull << 63;

    static bool IsNormal(int biased) { return biased >= 1 && biased <= kMaxFinite; }

    // The fast paths: normal operands and results. They return false where the general
    // (slow) paths must decide: subnormals, zeros, infinities, NaN.
    bool FromNormalDouble(double value);
    static bool AddNormal(const SoftExtended& a, const SoftExtended& b, SoftExtended& sum);
    static bool MultiplyNormal(const SoftExtended& a, const SoftExtended& b, SoftExtended& product);
    bool ToNormalDouble(double& result) const;
    static bool DivideNormal(const SoftExtended& a, const SoftExtended& b, SoftExtended& quotient);
    bool RoundNormalToInteger(std::int64_t& result) const;
    bool SameImage(const SoftExtended& other) const {
        return negative_ == other.negative_ && biased_ == other.biased_ &&
               significand_ == other.significand_;
    }
    // Rounds hi:lo (top bit set) to hi, nearest, ties to even; false below the normal range.
    static bool RoundNormal(std::uint64_t& hi, std::uint64_t lo, bool sticky, int& biased);

    static SoftExtended FromDoubleSlow(double value);
    static SoftExtended AddSlow(const SoftExtended& a, const SoftExtended& b);
    static SoftExtended MultiplySlow(const SoftExtended& a, const SoftExtended& b);
    double ToDoubleSlow() const;
    static SoftExtended DivideSlow(const SoftExtended& a, const SoftExtended& b);
    static bool EqualSlow(const SoftExtended& a, const SoftExtended& b);
    std::int64_t RoundToIntegerSlow() const;
    int BinaryExponentSlow() const;

    SoftExtended(bool negative, int biased, std::uint64_t significand)
        : negative_(negative), biased_(biased), significand_(significand) {}
    static SoftExtended FromInteger(bool negative, std::uint64_t magnitude) {
        if (magnitude == 0) return {negative, 0, 0};
        const int zeros = std::countl_zero(magnitude);
        return {negative, kBias + 63 - zeros, magnitude << zeros};
    }
    static SoftExtended Infinity(bool negative) { return {negative, kMaxBiased, kTopBit}; }
    static SoftExtended NaN() { return {false, kMaxBiased, kTopBit | (kTopBit >> 1)}; }
    friend class ExtendedRounding;

    bool negative_ = false;
    int biased_ = 0;  // 0 for zero and subnormals, 0x7FFF for infinity and NaN
    std::uint64_t significand_ = 0;
};

inline bool SoftExtended::FromNormalDouble(double value) {
    const DoubleFields fields = FieldsOf(value);
    if (!fields.IsNormal()) return false;
    *this = {fields.sign != 0, fields.biased - 1023 + kBias, fields.Significand() << 11};
    return true;
}

inline bool SoftExtended::RoundNormal(std::uint64_t& hi, std::uint64_t lo, bool sticky,
                                      int& biased) {
    // Without branches on the data: half a unit or more decides, ties go to the even one.
    const bool half = (lo >> 63) != 0;
    const bool up = half && (sticky || (lo << 1) != 0 || (hi & 1) != 0);
    hi += up ? 1 : 0;
    if (hi == 0) {  // carried into a new leading bit
        hi = kTopBit;
        ++biased;
    }
    return biased >= 1;
}

inline bool SoftExtended::AddNormal(const SoftExtended& a, const SoftExtended& b,
                                    SoftExtended& sum) {
    if (!IsNormal(a.biased_) || !IsNormal(b.biased_)) return false;
    const bool aFirst = a.biased_ >= b.biased_;
    const SoftExtended& x = aFirst ? a : b;
    const SoftExtended& y = aFirst ? b : a;
    const int distance = x.biased_ - y.biased_;
    if (distance >= 66) {  // |y| is below a quarter of x's last unit
        sum = x;
        return true;
    }
    // Two's complement with the significands at bit 125: room for the sign and a carry, and
    // 62 guard bits; bits of y shifted out are kept as one in its lowest bit.
    const U128 large{x.significand_ >> 2, x.significand_ << 62};
    U128 small = U128{y.significand_ >> 2, y.significand_ << 62}.ShiftedRight(distance);
    if (distance > 62 && (y.significand_ & ((1ull << (distance - 62)) - 1)) != 0) small.lo |= 1;
    const auto negated = [](U128 v, bool negate) {
        const std::uint64_t mask = negate ? ~0ull : 0;
        return U128{v.hi ^ mask, v.lo ^ mask} + U128::From64(negate ? 1 : 0);
    };
    U128 result = negated(large, x.negative_) + negated(small, y.negative_);
    const bool negative = (result.hi >> 63) != 0;
    result = negated(result, negative);
    if (result.IsZero()) {  // exact cancellation gives +0
        sum = SoftExtended();
        return true;
    }
    const int shift = 128 - result.BitLength();
    result = result.ShiftedLeft(shift);
    int biased = x.biased_ + 2 - shift;
    if (!RoundNormal(result.hi, result.lo, false, biased)) return false;
    sum = biased > kMaxFinite ? Infinity(negative) : SoftExtended(negative, biased, result.hi);
    return true;
}

inline bool SoftExtended::MultiplyNormal(const SoftExtended& a, const SoftExtended& b,
                                         SoftExtended& product) {
    if (!IsNormal(a.biased_) || !IsNormal(b.biased_)) return false;
    const bool negative = a.negative_ != b.negative_;
    U128 full = Multiply64(a.significand_, b.significand_);
    const int shift = static_cast<int>((full.hi >> 63) ^ 1);  // the product has 127 or 128 bits
    full = full.ShiftedLeft(shift);
    int biased = a.biased_ + b.biased_ - kBias + 1 - shift;
    if (!RoundNormal(full.hi, full.lo, false, biased)) return false;
    product = biased > kMaxFinite ? Infinity(negative) : SoftExtended(negative, biased, full.hi);
    return true;
}

// Zeros, subnormals, infinities and NaN are out of the normal range of doubles, as are values
// that round to a subnormal or beyond the largest double: the general path takes them.
inline bool SoftExtended::ToNormalDouble(double& result) const {
    return RoundAndPackNormal(negative_ ? 1 : 0, significand_, biased_ - kBias - 63, result);
}

// With both significands in [2^63, 2^64): the quotient floor(x · 2^65 / y) has 65 or 66 bits,
// the remainder is the sticky bit. The quotient comes from two double divisions, each an
// estimate below the true digits by at most a few units, made exact by integer remainders.
inline bool SoftExtended::DivideNormal(const SoftExtended& a, const SoftExtended& b,
                                       SoftExtended& quotient) {
    if (!IsNormal(a.biased_) || !IsNormal(b.biased_)) return false;
    const std::uint64_t x = a.significand_, y = b.significand_;
    const double yApprox = static_cast<double>(static_cast<std::int64_t>(y >> 11));
    // The first 50 bits: x · 2^50 / y < 2^51, estimated within 1.25 and taken 3 below.
    const double first = static_cast<double>(static_cast<std::int64_t>(x >> 11)) / yApprox;
    const auto q1 = static_cast<std::uint64_t>(first * 0x1p50) - 3;
    const U128 r1 = U128{x >> 14, x << 50} - Multiply64(q1, y);  // in (0, 6y)
    // The next 15 bits: r1 · 2^15 / y < 6 · 2^15, estimated within one unit, then corrected.
    const double second = (static_cast<double>(r1.hi) * 0x1p64 + static_cast<double>(r1.lo)) *
                          0x1p4 / yApprox;  // yApprox is y / 2^11
    std::uint64_t q2 = static_cast<std::uint64_t>(second);
    const U128 n2 = r1.ShiftedLeft(15);
    U128 product = Multiply64(q2, y);
    if (n2 < product) {
        --q2;
        product = product - U128::From64(y);
    }
    U128 remainder = n2 - product;
    if (!(remainder < U128::From64(y))) {
        ++q2;
        remainder = remainder - U128::From64(y);
    }
    const U128 q = U128{q1 >> 49, q1 << 15} + U128::From64(q2);
    // To 64 bits: one or two bits below them, the remainder beyond.
    const int dropped = q.hi >> 1 != 0 ? 2 : 1;
    std::uint64_t hi = (q.hi << (64 - dropped)) | (q.lo >> dropped);
    const std::uint64_t lo = q.lo << (64 - dropped);
    int biased = a.biased_ - b.biased_ + kBias - 2 + dropped;
    if (!RoundNormal(hi, lo, !remainder.IsZero(), biased)) return false;
    quotient = biased > kMaxFinite ? Infinity(a.negative_ != b.negative_)
                                   : SoftExtended(a.negative_ != b.negative_, biased, hi);
    return true;
}

inline bool SoftExtended::RoundNormalToInteger(std::int64_t& result) const {
    const int leading = biased_ - kBias;
    if (leading < -1 || leading > 62) return false;  // |value| below 1/2, or 2^63 and beyond
    const int shift = 63 - leading;                  // 1 .. 64
    const std::uint64_t whole = (significand_ >> 1) >> (shift - 1);
    const std::uint64_t fraction = significand_ << (64 - shift);  // the half bit at bit 63
    const std::uint64_t up =
        (fraction >> 63) & (static_cast<std::uint64_t>(fraction << 1 != 0) | whole);
    const auto magnitude = static_cast<std::int64_t>(whole + up);
    result = negative_ ? -magnitude : magnitude;
    return true;
}

}  // namespace numtext
