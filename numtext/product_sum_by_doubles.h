#pragma once
// The step of the row operations, r + a · b with the product rounded to a 64-bit significand,
// the sum too, then the sum to double, by double arithmetic alone: the exact product as two
// doubles (by one fused multiply-add where the target has it, else Dekker's), and the exact sum of
// r and the product as a double and its error. Where that sum lies farther from a tie between two
// doubles than the roundings to 64 bits can move it, the double is the answer; elsewhere the step
// says it has not decided. Written once for lanes of one double and, with GCC and Clang, of two in
// one vector register, without a branch on the data.

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "numtext/double_format.h"

namespace numtext {

// A double as two parts of at most 26 significant bits each (Veltkamp's split), whose products
// with each other are exact.
template <class Lanes>
struct SplitLanes {
    Lanes high;
    Lanes low;
};

template <class Lanes>
SplitLanes<Lanes> Split(Lanes v) {
    const Lanes scaled = v * 134217729.0;  // 2^27 + 1
    const Lanes high = scaled - (scaled - v);
    return {high, v - high};
}

// Whether the target fuses a multiply and an add in one rounding: ARM64 always, x86-64 where the
// build asks for FMA (-mfma, -march=x86-64-v3). The one place that tells.
#if defined(__GNUC__) && (defined(__aarch64__) || defined(__FMA__))
inline constexpr bool kHasFusedMultiplyAdd = true;
#else
inline constexpr bool kHasFusedMultiplyAdd = false;
#endif

namespace by_doubles {

// The bits of the lanes, and a comparison's outcome as all ones or zero in each lane.
inline std::uint64_t BitsOfLanes(double v) { return BitsOf(v); }
inline double LanesOfBits(std::uint64_t bits) { return DoubleOfBits(bits); }
inline std::uint64_t MaskOf(bool holds) { return 0 - static_cast<std::uint64_t>(holds); }
inline bool AllLanes(std::uint64_t mask) { return mask != 0; }

#if defined(__GNUC__)
using DoublePair = double __attribute__((vector_size(16)));
using BitsPair = std::uint64_t __attribute__((vector_size(16)));
inline BitsPair BitsOfLanes(DoublePair v) { return reinterpret_cast<BitsPair>(v); }
inline DoublePair LanesOfBits(BitsPair bits) { return reinterpret_cast<DoublePair>(bits); }
inline BitsPair MaskOf(decltype(DoublePair{} < DoublePair{}) holds) {
    return reinterpret_cast<BitsPair>(holds);
}
inline bool AllLanes(BitsPair mask) { return (mask[0] & mask[1]) != 0; }
#endif

constexpr std::uint64_t kMagnitudeBits = 0x7FFFFFFFFFFFFFFF;
constexpr std::uint64_t kExponentBits = 0x7FF0000000000000;

template <class Lanes>
Lanes Abs(Lanes v) {
    return LanesOfBits(BitsOfLanes(v) & kMagnitudeBits);
}

// The power of two at or below |v| for a normal v; zero for zero and subnormals.
template <class Lanes>
Lanes LeadingPowerOfTwo(Lanes v) {
    return LanesOfBits(BitsOfLanes(v) & kExponentBits);
}

// s + e = a + b exactly (rounding to nearest, no overflow).
template <class Lanes>
void TwoSum(Lanes a, Lanes b, Lanes& s, Lanes& e) {
    s = a + b;
    const Lanes bPart = s - a;
    e = (a - (s - bPart)) + (b - bPart);
}

// a · b − p with one rounding, lane by lane; only where kHasFusedMultiplyAdd.
inline double FusedMultiplySubtract(double a, double b, double p) { return std::fma(a, b, -p); }
#if defined(__GNUC__)
inline DoublePair FusedMultiplySubtract(double a, DoublePair b, DoublePair p) {
    return DoublePair{std::fma(a, b[0], -p[0]), std::fma(a, b[1], -p[1])};
}
#endif

// ph + pl = a · b exactly, ph being the product rounded, for factors a and b given with their
// splits: the product's error by a fused multiply-add, else from the splits (Dekker).
template <class Lanes>
void ExactProduct(double a, const SplitLanes<double>& aParts, Lanes b,
                  const SplitLanes<Lanes>& bParts, Lanes& ph, Lanes& pl) {
    ph = a * b;
    if constexpr (kHasFusedMultiplyAdd) {
        pl = FusedMultiplySubtract(a, b, ph);
    } else {
        pl = ((aParts.high * bParts.high - ph) + aParts.high * bParts.low +
              aParts.low * bParts.high) +
             aParts.low * bParts.low;
    }
}

}  // namespace by_doubles

// Whether the step by doubles takes v as a factor, all ones in the lanes where it does: zero, or
// a size in [2^-480, 2^480]. The product of two such is zero or in [2^-960, 2^962), so its error
// is exact and every value of the step stays far from underflow and overflow.
template <class Lanes>
auto FactorsForDoubles(Lanes v) {
    using namespace by_doubles;
    const Lanes size = Abs(v);
    return MaskOf(size == 0) | (MaskOf(size >= 0x1p-480) & MaskOf(size <= 0x1p480));
}

// Whether double operations round to double, as every step here needs; where they do not (the
// x87 unit's own double arithmetic), nothing is decided.
inline constexpr bool kDoublesRoundToDouble = FLT_EVAL_METHOD == 0;

// r + a · b for factors a and b (see FactorsForDoubles) given with their splits, and any finite
// r. decided is all ones in the lanes where the result is the answer; elsewhere it is zero: the
// sum is close to a tie between two doubles or far below the product, or the result is zero,
// subnormal or beyond the double range.
template <class Lanes, class Bits>
[[gnu::always_inline]] inline Lanes AddProductByDoubles(Lanes r, double a,
                                                        const SplitLanes<double>& aParts, Lanes b,
                                                        const SplitLanes<Lanes>& bParts,
                                                        Bits& decided) {
    using namespace by_doubles;
    Lanes ph, pl;
    ExactProduct(a, aParts, b, bParts, ph, pl);
    // The exact sum r + ph + pl as d + dError + (the error of e + pl), the last below 2^-90 of
    // d wherever the test below passes. The second sum needs no ordering: either |s| ≥ |e + pl|,
    // or r and ph cancelled exactly (e = 0) down to below pl, and then d is so far below ph that
    // the test fails.
    Lanes s, e;
    TwoSum(r, ph, s, e);
    const Lanes c = e + pl;
    const Lanes d = s + c;
    const Lanes dError = c - (d - s);
    // The x87 unit's sum differs from this one by the product's rounding to 64 bits, at most
    // 2^-64 of it, and is then rounded to 64 bits itself. d is its answer when the exact sum lies
    // closer to d than half the smaller unit beside d less both: less |ph| · 2^-63 and less half
    // a unit at 64 bits (2^-11 of the half unit). The roundings cannot then take the sum to a tie
    // between two doubles or beyond, and the sum rounded once (a fused multiply-add) is d too.
    // The smaller unit is d's own but where d is a power of two: the units below it are half as
    // large, so that a sum just below it may round down, or lie at a tie that d itself hides
    // (-1 + 2^-54 + a subnormal r: d = -1 by ties to even, the exact sum rounds to the double
    // above -1). Its power of two is that of the double next to d towards zero, which d times
    // 1 − 2^-53 is. Compared at 2^53 times the size, where the products are exact: a zero or
    // subnormal d has the power zero, an infinite or NaN one an infinite or NaN error, and
    // neither is decided.
    const Lanes powerBelowD = LeadingPowerOfTwo(d * (1 - 0x1p-53));
    decided = MaskOf(Abs(dError) * 0x1p53 + Abs(ph) * 0x1p-10 < powerBelowD * (1 - 0x1p-10)) &
              MaskOf(kDoublesRoundToDouble);
    return d;
}

// The same for any b, split here; not decided where b is no factor.
template <class Lanes, class Bits>
[[gnu::always_inline]] inline Lanes AddProductByDoubles(Lanes r, double a,
                                                        const SplitLanes<double>& aParts, Lanes b,
                                                        Bits& decided) {
    const Lanes result = AddProductByDoubles(r, a, aParts, b, Split(b), decided);
    decided &= FactorsForDoubles(b);
    return result;
}

// a / b rounded to 64 bits, then to double, for factors a and b, b not zero: the double quotient
// q where the exact quotient lies farther from a tie between two doubles than half a unit at 64
// bits; decided is zero elsewhere. The exact quotient is q + r / b for the remainder
// r = a − q · b, a double, which the exact product gives.
inline double QuotientByDoubles(double a, double b, std::uint64_t& decided) {
    using namespace by_doubles;
    const double q = a / b;
    double ph, pl;
    ExactProduct(q, Split(q), b, Split(b), ph, pl);
    const double remainder = (a - ph) - pl;
    const double halfUnit = LeadingPowerOfTwo(q) * 0x1p-53;
    decided = MaskOf(a == 0) |
              (MaskOf(b != 0) & MaskOf(Abs(remainder) < Abs(b) * halfUnit * (1 - 0x1p-10)));
    return q;
}

}  // namespace numtext
