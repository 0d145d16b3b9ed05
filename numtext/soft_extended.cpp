/*
 * Holds the general paths of SoftExtended, which the header's inline fast paths fall back to when
 * an operand or result is zero, subnormal, infinite or NaN. Each general operation first settles
 * NaN, infinity and zero by rule. Otherwise it turns its operands into ExactValue via Unpack or
 * UnpackNormalised and forms an exact result, or one made exact enough by a sticky bit.
 * ExtendedRounding::Round then rounds that once to the extended or the double format.
 */
#include "numtext/soft_extended.h"

#include <bit>
#include <cmath>
#include <ostream>
#include <utility>

#include "numtext/double_format.h"
#include "numtext/wide_integer.h"

namespace numtext {

// An exact finite value m × 2^e of either sign, and its rounding to a binary format.
struct ExactValue {
    bool negative;
    U128 m;
    int e;
};

// Shared by every general path, so that all of them round in one place, with the same ties-to-even
// and subnormal rules.
class ExtendedRounding {
  public:
    // Leading-bit exponents of the normal range, and the significand width.
    struct Format {
        int precision;
        int minExponent;
        int maxExponent;
    };
    static constexpr Format kExtended{64, -16382, 16383};
    static constexpr Format kDouble{53, -1022, 1023};

    struct Result {
        bool overflow;
        std::uint64_t significand;  // below 2^precision
        int unitExponent;           // value = significand × 2^unitExponent
    };

    // Rounds m × 2^e (plus a little more when sticky, which needs a bit of m below the rounding
    // position) to nearest, ties to even, with subnormals below the normal range.
    static Result Round(U128 m, int e, bool sticky, const Format& format) {
        if (m.IsZero()) return {false, 0, 0};
        // The exponent of m's leading bit; for m = 1 and e = 0 it is 0.
        const int leading = e + m.BitLength() - 1;
        // The exponent of the last kept bit. Below the normal range it is pinned at minExponent,
        // so fewer bits are kept and the result comes out subnormal: for kDouble and leading = 0,
        // unit = −52.
        int unit =
            (leading > format.minExponent ? leading : format.minExponent) - (format.precision - 1);
        const int shift = unit - e;
        std::uint64_t q;
        // A non-positive shift means m fits at the unit exactly, so no rounding is needed.
        if (shift <= 0) {
            q = m.ShiftedLeft(-shift).lo;
        } else {
            q = m.ShiftedRight(shift).lo;
            // When shift exceeds 128, every bit of m lies below the half position, so it cannot be
            // a half or more.
            const bool half = shift <= 128 && m.Bit(shift - 1);
            const bool below = sticky || m.AnyBelow(shift - 1);
            if (half && (below || (q & 1) != 0)) {
                ++q;
                // A carry into a new leading bit: 2^precision, which wraps to 0 for 64 bits.
                const std::uint64_t carried = format.precision == 64 ? 0 : 1ull << format.precision;
                // For precision 53, q = 2^53 becomes 2^52 with unit one higher, the same value
                // with 53 bits.
                if (q == carried) {
                    q = 1ull << (format.precision - 1);
                    ++unit;
                }
            }
        }
        // Overflow is judged after rounding, so a value that rounds up past the largest finite
        // exponent overflows, while a zero q never does.
        const int roundedLeading = unit + (64 - std::countl_zero(q)) - 1;
        return {q != 0 && roundedLeading > format.maxExponent, q, unit};
    }

    static SoftExtended ToExtended(const ExactValue& v, bool sticky = false) {
        const Result r = Round(v.m, v.e, sticky, kExtended);
        if (r.overflow) return SoftExtended::Infinity(v.negative);
        if (r.significand == 0) return {v.negative, 0, 0};
        // A clear top bit can only come from the pinned unit, so it is stored with biased exponent
        // 0.
        if ((r.significand >> 63) == 0) return {v.negative, 0, r.significand};  // subnormal
        // The leading bit sits 63 units above unitExponent, hence the + 63 before the bias.
        return {v.negative, r.unitExponent + 63 + 16383, r.significand};
    }

    // The exact value of a finite SoftExtended.
    static ExactValue Unpack(const SoftExtended& x) {
        // Subnormals carry the exponent of the smallest normal, with their leading zeros kept in
        // the significand.
        const int biased = x.biased_ == 0 ? 1 : x.biased_;
        return {x.negative_, U128::From64(x.significand_), biased - 16383 - 63};
    }

    // The same with the significand's top bit set (for values other than zero).
    static ExactValue UnpackNormalised(const SoftExtended& x) {
        ExactValue v = Unpack(x);
        const int shift = std::countl_zero(v.m.lo);
        v.m = v.m.ShiftedLeft(shift);
        v.e -= shift;
        return v;
    }
};

SoftExtended SoftExtended::FromDoubleSlow(double value) {
    const DoubleFields fields = FieldsOf(value);
    const bool negative = fields.sign != 0;
    // The all-ones exponent field of a double marks infinity when the fraction is zero, else NaN.
    if (fields.biased == 0x7FF) return fields.fraction == 0 ? Infinity(negative) : NaN();
    return ExtendedRounding::ToExtended(
        {negative, U128::From64(fields.Significand()), fields.UnitExponent()});
}

SoftExtended::SoftExtended(long double value) {
    if (std::isnan(value)) {
        *this = NaN();
        return;
    }
    const bool negative = std::signbit(value);
    if (std::isinf(value)) {
        *this = Infinity(negative);
        return;
    }
    // The top 128 bits of the significand, exactly where long double has no more (x87, quad).
    int exponent = 0;
    // frexp gives a fraction in [1/2, 1), so this lies in [2^63, 2^64): hi takes its integer part
    // and lo the next 64 bits. The value is then hi:lo × 2^(exponent − 128).
    const long double fraction = std::ldexp(std::frexp(std::fabs(value), &exponent), 64);
    const auto hi = static_cast<std::uint64_t>(fraction);
    const auto lo =
        static_cast<std::uint64_t>(std::ldexp(fraction - static_cast<long double>(hi), 64));
    *this = ExtendedRounding::ToExtended({negative, U128{hi, lo}, exponent - 128});
}

SoftExtended SoftExtended::FromParts(std::uint64_t significand, int exponent) {
    return ExtendedRounding::ToExtended({false, U128::From64(significand), exponent});
}

SoftExtended SoftExtended::AddSlow(const SoftExtended& a, const SoftExtended& b) {
    if (a.IsNaN() || b.IsNaN()) return SoftExtended::NaN();
    if (a.IsInfinite() || b.IsInfinite()) {
        if (a.IsInfinite() && b.IsInfinite() && a.IsNegative() != b.IsNegative()) {
            return SoftExtended::NaN();
        }
        return a.IsInfinite() ? a : b;
    }
    if (a.IsZero() && b.IsZero()) {
        // Two zeros sum to −0 only when both are −0, as ties-to-even rounding of IEEE addition
        // gives.
        return a.IsNegative() && b.IsNegative() ? -SoftExtended(0) : SoftExtended(0);
    }
    if (a.IsZero()) return b;
    if (b.IsZero()) return a;

    // Significands at bit 126 leave room for a carry; 62 guard bits below the 64 that count.
    ExactValue x = ExtendedRounding::UnpackNormalised(a), y = ExtendedRounding::UnpackNormalised(b);
    // Ordering by magnitude keeps large − small non-negative, so the sign of the result is x's.
    if (x.e < y.e || (x.e == y.e && x.m < y.m)) std::swap(x, y);
    // This may exceed 128, in which case small is only the sticky bit.
    const int distance = x.e - y.e;
    const U128 large = x.m.ShiftedLeft(62);
    const U128 shifted = y.m.ShiftedLeft(62);
    U128 small = shifted.ShiftedRight(distance);
    if (shifted.AnyBelow(distance)) small.lo |= 1;  // the bits shifted out, kept as one
    if (x.negative == y.negative)
        return ExtendedRounding::ToExtended({x.negative, large + small, x.e - 62});
    const U128 difference = large - small;
    if (difference.IsZero()) return SoftExtended(0);  // exact cancellation gives +0
    return ExtendedRounding::ToExtended({x.negative, difference, x.e - 62});
}

SoftExtended SoftExtended::MultiplySlow(const SoftExtended& a, const SoftExtended& b) {
    const bool negative = a.negative_ != b.negative_;
    if (a.IsNaN() || b.IsNaN()) return SoftExtended::NaN();
    if (a.IsInfinite() || b.IsInfinite()) {
        if (a.IsZero() || b.IsZero()) return SoftExtended::NaN();
        return SoftExtended::Infinity(negative);
    }
    // A zero product of finite operands keeps the sign given by the signs' XOR.
    if (a.IsZero() || b.IsZero()) return {negative, 0, 0};
    const ExactValue x = ExtendedRounding::Unpack(a), y = ExtendedRounding::Unpack(b);
    // The 128-bit product of the two significands is exact; subnormal operands need no
    // normalising, since their exponents already account for the leading zeros.
    return ExtendedRounding::ToExtended({negative, Multiply64(x.m.lo, y.m.lo), x.e + y.e});
}

SoftExtended SoftExtended::DivideSlow(const SoftExtended& a, const SoftExtended& b) {
    const bool negative = a.negative_ != b.negative_;
    if (a.IsNaN() || b.IsNaN()) return SoftExtended::NaN();
    if (a.IsInfinite())
        return b.IsInfinite() ? SoftExtended::NaN() : SoftExtended::Infinity(negative);
    if (b.IsInfinite()) return {negative, 0, 0};
    if (b.IsZero()) return a.IsZero() ? SoftExtended::NaN() : SoftExtended::Infinity(negative);
    if (a.IsZero()) return {negative, 0, 0};

    // With both significands in [2^63, 2^64): 65 or 66 quotient bits and the remainder as sticky.
    const ExactValue x = ExtendedRounding::UnpackNormalised(a),
                     y = ExtendedRounding::UnpackNormalised(b);
    std::uint64_t dividend = x.m.lo;
    const std::uint64_t divisor = y.m.lo;
    // With both significands in [2^63, 2^64), x / y lies in (1/2, 2), so the integer part is 0 or
    // 1.
    const std::uint64_t whole = dividend >= divisor ? 1 : 0;
    if (whole != 0) dividend -= divisor;
    std::uint64_t remainder;
    // After the whole part is taken off, dividend < divisor, so dividend × 2^64 / divisor fits 64
    // bits.
    const std::uint64_t fraction = Divide128By64(dividend, 0, divisor, remainder);
    const bool nextBit = remainder >= divisor - remainder;  // 2 × remainder ≥ divisor
    remainder = nextBit ? remainder - (divisor - remainder) : remainder + remainder;
    // The quotient is floor(x · 2^65 / y). For x = y, whole is 1 and the rest 0, giving 2^65,
    // which times 2^(x.e − y.e − 65) is 1.
    const U128 quotient = U128{whole, fraction}.ShiftedLeft(1) + U128::From64(nextBit ? 1 : 0);
    return ExtendedRounding::ToExtended({negative, quotient, x.e - y.e - 65}, remainder != 0);
}

bool SoftExtended::EqualSlow(const SoftExtended& a, const SoftExtended& b) {
    if (a.IsNaN() || b.IsNaN()) return false;
    // +0 and −0 are equal. Other values have one image each, so they compare by their fields.
    if (a.IsZero() && b.IsZero()) return true;
    return a.negative_ == b.negative_ && a.biased_ == b.biased_ && a.significand_ == b.significand_;
}

bool operator<(const SoftExtended& a, const SoftExtended& b) {
    if (a.IsNaN() || b.IsNaN() || (a.IsZero() && b.IsZero())) return false;
    // With different signs and not both zero, the negative one is the smaller.
    if (a.negative_ != b.negative_) return a.negative_;
    const bool magnitudeLess =
        a.biased_ != b.biased_ ? a.biased_ < b.biased_ : a.significand_ < b.significand_;
    const bool magnitudeEqual = a.biased_ == b.biased_ && a.significand_ == b.significand_;
    // Among negatives, the larger magnitude is the smaller value.
    return a.negative_ ? !magnitudeLess && !magnitudeEqual : magnitudeLess;
}

double SoftExtended::ToDoubleSlow() const {
    if (IsNaN()) return std::nan("");
    if (IsInfinite()) return negative_ ? -HUGE_VAL : HUGE_VAL;
    if (IsZero()) return negative_ ? -0.0 : 0.0;
    const ExactValue v = ExtendedRounding::Unpack(*this);
    // The same rounding as to extended, but with 53 bits and the double range, which gives
    // subnormal doubles and overflow.
    const auto r = ExtendedRounding::Round(v.m, v.e, false, ExtendedRounding::kDouble);
    if (r.overflow) return negative_ ? -HUGE_VAL : HUGE_VAL;
    return PackDouble(negative_ ? 1 : 0, r.significand, r.unitExponent);
}

std::int64_t SoftExtended::RoundToIntegerSlow() const {
    const ExactValue v = ExtendedRounding::Unpack(*this);
    std::uint64_t magnitude;
    // A non-negative exponent means the value is an integer and needs only a shift.
    if (v.e >= 0) {
        magnitude = v.m.ShiftedLeft(v.e).lo;
    } else {
        magnitude = v.m.ShiftedRight(-v.e).lo;
        // Ties go to the even integer, as in Round; a zero or subnormal rounds to 0.
        const bool half = -v.e <= 128 && v.m.Bit(-v.e - 1);
        if (half && (v.m.AnyBelow(-v.e - 1) || (magnitude & 1) != 0)) ++magnitude;
    }
    return negative_ ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
}

int SoftExtended::BinaryExponentSlow() const {
    const ExactValue v = ExtendedRounding::Unpack(*this);
    // For a subnormal, the bit length places the leading bit below the smallest normal exponent.
    return v.e + v.m.BitLength() - 1;
}

std::ostream& operator<<(std::ostream& out, const SoftExtended& value) {
    const auto flags = out.flags();
    out << (value.negative_ ? "-" : "+") << "0x" << std::hex << value.significand_ << " biased "
        << std::dec << value.biased_;
    // The caller's base flags are restored, so the hexadecimal significand leaves no lasting
    // change on the stream.
    out.flags(flags);
    return out;
}

}  // namespace numtext
