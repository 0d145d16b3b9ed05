#include "numtext/tests/boundary_operands.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace numtext {
namespace {

__extension__ typedef unsigned __int128 Wide;

// The inverse of an odd v modulo 2^64: Newton's iteration doubles the bits that are right, and v
// is its own inverse to 3 bits.
std::uint64_t InverseOf(std::uint64_t v) {
    std::uint64_t x = v;
    for (int i = 0; i < 5; ++i) x *= 2 - v * x;
    return x;
}

// The same modulo 2^128: one step more.
Wide WideInverseOf(std::uint64_t v) {
    const Wide x = InverseOf(v);
    return x * (2 - v * x);
}

int BitWidth(Wide v) {
    const auto hi = static_cast<std::uint64_t>(v >> 64);
    return hi != 0 ? 128 - std::countl_zero(hi)
                   : 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

// |v| = odd × 2^exponent, for a finite v other than zero.
std::uint64_t OddSignificand(double v, int& exponent) {
    int e;
    const double fraction = std::frexp(std::fabs(v), &e);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int zeros = std::countr_zero(significand);
    exponent = e - 64 + zeros;
    return significand >> zeros;
}

// The tie between x and the double beside it, up or down; beyond the largest double, the tie
// at which a sum overflows. Exact in the extended format.
long double TieBeside(double x, bool up) {
    const double next = std::nextafter(x, up ? HUGE_VAL : -HUGE_VAL);
    if (std::isinf(next)) return x + std::copysign(std::ldexp(1.0L, 970), next);
    return (static_cast<long double>(x) + next) / 2;
}

// Values the workspace can hold: finite.
double Finite(double v) { return std::isfinite(v) ? v : std::copysign(DBL_MAX, v); }

}  // namespace

std::uint64_t BoundaryOperands::Significand(int bits) {
    const std::uint64_t top = 1ull << (bits - 1);
    return top | (Next() & (top - 1));
}

// A signed offset of at most maxBits bits, zero a quarter of the time.
std::int64_t BoundaryOperands::SmallOffset(int maxBits) {
    if (maxBits < 1 || Chance(25)) return 0;
    const auto magnitude = static_cast<std::int64_t>(Significand(Int(1, std::min(maxBits, 62))));
    return Chance(50) ? magnitude : -magnitude;
}

double BoundaryOperands::Factor() {
    switch (Int(0, 11)) {
        case 0:
            return Sign() * Int(1, 4096);
        case 1:
            return Sign() * std::ldexp(1.0, Int(-60, 60));
        case 2:  // thirds, sevenths and the like, which have ties among their multiples
            return Sign() *
                   std::ldexp(static_cast<double>(Int(1, 999)) / Int(1, 999), Int(-20, 20));
        case 3:
        case 4:
        case 5:
            return Sign() * std::ldexp(static_cast<double>(Significand(53)), Int(-112, 8));
        case 6:
            return Sign() * std::ldexp(static_cast<double>(Significand(53)), Int(-480, 479) - 52);
        case 7:  // few significant bits
            return Sign() * std::ldexp(static_cast<double>(Significand(Int(1, 30))), Int(-60, 30));
        case 8:  // no factor for the step by doubles: beyond 2^±480
            return Sign() * std::ldexp(static_cast<double>(Significand(53)),
                                       Chance(50) ? Int(481, 1023) - 52 : Int(-1022, -481) - 52);
        case 9:  // subnormal
            return Sign() * std::ldexp(static_cast<double>(Significand(Int(1, 52))), -1074);
        default:  // a multiplier of the elimination
            return Fraction() * 2 - 1;
    }
}

int BoundaryOperands::TargetExponent() {
    switch (Int(0, 19)) {
        case 16:
        case 17:
            return Int(-1074, -960);
        case 18:
        case 19:
            return Int(960, 1023);
        default:
            return Chance(70) ? Int(-70, 70) : Int(-960, 960);
    }
}

long double BoundaryOperands::Target(int exponent) {
    double x;
    switch (Int(0, 3)) {
        case 0:  // a power of two
            x = std::ldexp(1.0, exponent);
            break;
        case 1:  // the last double below the next one
            x = std::nextafter(std::ldexp(1.0, exponent + 1), 0.0);
            break;
        default:
            x = std::ldexp(static_cast<double>(Significand(53)), exponent - 52);
    }
    if (Chance(15)) return x;  // near-exact sums
    return TieBeside(x, Chance(50));
}

long double BoundaryOperands::Offset(long double target) {
    const long double unit = std::ldexp(1.0L, std::ilogb(target) - 63);
    long double k;
    switch (Int(0, 9)) {
        case 0:
            k = 0;
            break;
        case 1:
        case 2:
            k = Int(-6, 6);
            break;
        case 3:  // ties at 64 bits beside the target
            k = Int(-6, 5) + 0.5L;
            break;
        case 4:
            k = Int(-6, 5) + 0.5L + Sign() * std::ldexp(1.0L, -Int(1, 50));
            break;
        case 5:
            k = Sign() * std::ldexp(1.0L, -Int(1, 60));
            break;
        case 6:
            k = (Fraction() * 2 - 1) * 64;
            break;
        default:
            k = (Fraction() * 2 - 1) * 8;
    }
    return k * unit;
}

double BoundaryOperands::AnyDouble() {
    switch (Int(0, 7)) {
        case 0:
            return Fraction() * 2 - 1;
        case 1:
            return (Fraction() * 2 - 1) * std::ldexp(1.0, Int(-70, 70));
        case 2:
            return Int(-4096, 4096);
        case 3:
            return std::ldexp(static_cast<double>(Int(-4096, 4096)), Int(-80, 80));
        case 4: {  // any finite bits, subnormals too
            const std::uint64_t bits = Next();
            double v;
            const std::uint64_t finite =
                ((bits >> 52) & 0x7FF) == 0x7FF ? bits & ~(1ull << 62) : bits;
            std::memcpy(&v, &finite, sizeof v);
            return v;
        }
        case 5:
            return Sign() * std::ldexp(1.0 + Fraction() * 0x1p-40, Int(-1030, -990));
        case 6:
            return Sign() * std::ldexp(1.0 + Fraction(), Int(1000, 1023));
        default:
            return Factor();
    }
}

double BoundaryOperands::R() {
    switch (Int(0, 9)) {
        case 0:
        case 1:
            return Sign() * std::ldexp(1.0, Int(-1074, 1023));
        case 2:
            return Sign() * (Chance(50) ? DBL_MAX : std::nextafter(DBL_MAX, 0.0));
        case 3:
            return Sign() * std::ldexp(static_cast<double>(Significand(Int(1, 52))), -1074);
        case 4:
            return Sign() * 0.0;
        default:
            return AnyDouble();
    }
}

double BoundaryOperands::TieFactor(double a, int precision, bool tie, int exponent) {
    int aExponent;
    const std::uint64_t aOdd = OddSignificand(a, aExponent);
    const int aLength = BitWidth(aOdd);
    const std::uint64_t aInverse = InverseOf(aOdd);
    for (int attempt = 0; attempt < 4; ++attempt) {
        const int bLength = Chance(80) ? 53 : Int(1, 53);
        const int length = aLength + bLength - Int(0, 1);  // the product's, most likely
        const int low = length - precision;                // its bits below the rounding
        if (low < 1 || low > bLength) continue;
        const Wide mask = (Wide{1} << low) - 1;
        const Wide residue =
            ((tie ? Wide{1} << (low - 1) : 0) + static_cast<Wide>(SmallOffset(low - 2))) & mask;
        std::uint64_t b = static_cast<std::uint64_t>((residue * aInverse) & mask);
        if (low < bLength) {
            const std::uint64_t top = 1ull << (bLength - 1);
            b |= top | ((Next() << low) & (top - 1));
        }
        if (b == 0 || BitWidth(Wide{aOdd} * b) != length) continue;
        const double factor =
            std::ldexp(static_cast<double>(b), exponent - (length - 1) - aExponent);
        if (std::isfinite(factor) && factor != 0) return Sign() * factor;
    }
    return Finite(Sign() * std::ldexp(1 + Fraction(), exponent - std::ilogb(a)));
}

StepOperands BoundaryOperands::SumCorrectedByR(double a) {
    const long double target = Sign() * Target(TargetExponent());
    // Worked out near 1, where the product's error is exact, and scaled back: exactly, unless a
    // value leaves the normal range.
    const int scale = std::ilogb(target);
    const long double t = std::ldexp(target, -scale);
    const long double offset = std::ldexp(Offset(target), -scale);
    long double ratio = t / a;
    if (Chance(70)) ratio *= 1 + Sign() * std::ldexp(1.0L, -Int(20, 60));  // r not just the tail
    const auto b = static_cast<double>(ratio);
    const double ph = a * b;
    if (!std::isfinite(ph) || b == 0) return {R(), Finite(b)};
    const double pl = std::fma(a, b, -ph);
    const auto r = static_cast<double>(((t - ph) + offset) - pl);
    return {Finite(std::ldexp(r, scale)), Finite(std::ldexp(b, scale))};
}

StepOperands BoundaryOperands::ProductAtTie(double a) {
    int precision;
    switch (Int(0, 9)) {
        case 5:
        case 6:
        case 7:
            precision = 64;
            break;
        case 8:
            precision = Int(54, 63);
            break;
        case 9:
            precision = Int(65, 72);
            break;
        default:
            precision = 53;
    }
    const int exponent = std::max(TargetExponent(), -1022);
    const double b = TieFactor(a, precision, Chance(80), exponent);
    double r;
    switch (Int(0, 5)) {
        case 0:
            r = 0;
            break;
        case 1:  // subnormal
            r = std::ldexp(static_cast<double>(Significand(Int(1, 52))), -1074);
            break;
        case 2:  // lost in the sum's rounding to 64 bits
            r = std::ldexp(1 + Fraction(), exponent - Int(66, 300));
            break;
        case 3:  // partly kept
            r = std::ldexp(1 + Fraction(), exponent - Int(54, 65));
            break;
        case 4:
            r = std::ldexp(1.0, exponent - Int(53, 70));
            break;
        default:
            r = std::ldexp(static_cast<double>(Significand(Int(1, 10))), exponent - Int(60, 80));
    }
    return {Sign() * r, b};
}

StepOperands BoundaryOperands::SubnormalProductAtTie(double a) {
    const int exponent = Int(-1074, -1023);
    const double b = TieFactor(a, exponent + 1075, Chance(80), exponent);  // the bits left there
    double r;
    switch (Int(0, 3)) {
        case 0:
            r = 0;
            break;
        case 1:  // a few units of the subnormal range: another tie
            r = std::ldexp(static_cast<double>(Int(1, 8)), -1074);
            break;
        case 2:
            r = std::ldexp(1 + Fraction(), Int(-1022, -1000));
            break;
        default:
            r = std::ldexp(1 + Fraction(), Int(-1100, -1060));
    }
    return {Sign() * r, b};
}

double BoundaryOperands::ProductToTieBeside(double a, double r) {
    const long double target = TieBeside(r, Chance(50));
    return Finite(static_cast<double>(((target - r) + Offset(target)) / a));
}

StepOperands BoundaryOperands::Cancellation(double a) {
    double b = Chance(50) ? AnyDouble() : TieFactor(a, 53, Chance(50), Int(-70, 70));
    if (b == 0) b = 1;
    const double ph = a * b;
    if (!std::isfinite(ph)) return {R(), b};
    switch (Int(0, 3)) {
        case 0:  // the sum is the product's error
            return {-ph, b};
        case 1: {
            double r = -ph;
            for (int n = Int(1, 3); n > 0; --n)
                r = std::nextafter(r, Chance(50) ? HUGE_VAL : -HUGE_VAL);
            return {r, b};
        }
        case 2:
            return {static_cast<double>(-static_cast<long double>(ph) *
                                        (1 + Sign() * std::ldexp(1.0L, -Int(1, 60)))),
                    b};
        default: {  // an exact product cancelled: zero
            int aExponent;
            const int room = 53 - BitWidth(OddSignificand(a, aExponent));
            const double exact =
                Sign() * std::ldexp(static_cast<double>(Significand(Int(1, std::max(room, 1)))),
                                    Int(-30, 30));
            return {Finite(-(a * exact)), exact};
        }
    }
}

StepOperands BoundaryOperands::SignedZeros() {
    const double zero = Sign() * 0.0;
    switch (Int(0, 3)) {
        case 0:
            return {zero, Sign() * 0.0};
        case 1:
            return {zero, AnyDouble()};
        case 2:
            return {R(), Sign() * 0.0};
        default:
            return {zero, Sign() * std::ldexp(1.0, -1074)};
    }
}

StepOperands BoundaryOperands::Step(double a) {
    if (a == 0) return {R(), AnyDouble()};
    switch (Int(0, 19)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            return SumCorrectedByR(a);
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
            return ProductAtTie(a);
        case 11:
        case 12:
            return SubnormalProductAtTie(a);
        case 13:
        case 14: {
            const double r = R();
            return {r, ProductToTieBeside(a, r)};
        }
        case 15:
        case 16:
            return Cancellation(a);
        case 17:
            return SignedZeros();
        default:
            return {R(), AnyDouble()};
    }
}

double BoundaryOperands::TermAfter(double a, double r) {
    if (a == 0 || !std::isfinite(r)) return AnyDouble();
    if (r == 0) return Step(a).b;
    const int rExponent = std::ilogb(r);
    switch (Int(0, 9)) {
        case 0:
        case 1:
        case 2:
        case 3:
            return ProductToTieBeside(a, r);
        case 4:
        case 5:  // a product at a tie, r lost behind it
            return TieFactor(a, Chance(70) ? 53 : 64, Chance(85),
                             std::min(rExponent + Int(66, 130), 1023));
        case 6:
            return TieFactor(a, 53, true, std::clamp(rExponent + Int(-3, 3), -1022, 1023));
        case 7: {  // r cancelled, exactly or nearly
            double b = Finite(static_cast<double>(-static_cast<long double>(r) / a));
            for (int n = Int(0, 2); n > 0; --n)
                b = std::nextafter(b, Chance(50) ? HUGE_VAL : -HUGE_VAL);
            return Finite(b);
        }
        case 8: {  // to the power of two beside r
            const long double target = std::ldexp(std::copysign(1.0L, r), rExponent + Int(0, 1));
            return Finite(static_cast<double>(((target - r) + Offset(target)) / a));
        }
        default:
            return AnyDouble();
    }
}

// a / b = (m + e / b) / 2^width · 2^(exponent + 1) for b < 2^bLength and the m of width bits
// that makes m · b + e = a · 2^(width − exponent − 1) a multiple of 2^width: −e / b modulo
// 2^width, odd where e is odd. False where no such m or a exists.
bool BoundaryOperands::PlaceQuotient(std::uint64_t b, int bLength, std::int64_t e, int width,
                                     int exponent, QuotientOperands& q) {
    const Wide mask = (Wide{1} << width) - 1;
    const Wide m = (-static_cast<Wide>(e) * WideInverseOf(b)) & mask;
    if (BitWidth(m) != width) return false;
    const Wide aSignificand = (m * b + static_cast<Wide>(e)) >> width;
    if (aSignificand == 0 || aSignificand >> 53 != 0) return false;
    // a = aSignificand · 2^aShift, b · 2^bShift, with aShift − bShift = exponent + 1 and both
    // within the doubles: near each other's size mostly, anywhere some of the time.
    const int aLength = BitWidth(aSignificand);
    const int lowest = std::max(-1074, -1075 - exponent);
    const int highest = std::min(1024 - bLength, 1023 - aLength - exponent);
    if (lowest > highest) return false;
    const int middle = std::clamp(-exponent / 2 - 26, lowest, highest);
    const int bShift =
        Chance(70) ? std::clamp(middle + Int(-60, 60), lowest, highest) : Int(lowest, highest);
    q = {Sign() * std::ldexp(static_cast<double>(static_cast<std::uint64_t>(aSignificand)),
                             bShift + exponent + 1),
         Sign() * std::ldexp(static_cast<double>(b), bShift)};
    return q.b != 0 && std::isfinite(q.a);
}

QuotientOperands BoundaryOperands::TieQuotient(int precision, bool tie, int exponent) {
    QuotientOperands q;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int bLength = Chance(80) ? 53 : Int(8, 53);
        std::int64_t e = SmallOffset(bLength - 2) | (tie ? 1 : 0);
        if (e == 0) e = 1;
        if (PlaceQuotient(Significand(bLength) | 1, bLength, e, precision + (tie ? 1 : 0), exponent,
                          q)) {
            return q;
        }
    }
    return {AnyDouble(), 3.0};
}

QuotientOperands BoundaryOperands::QuotientBesideTie(int exponent) {
    // m of 65 bits whose last 12, those below a double's, are 2^11 + j: a tie at 64 bits (j odd)
    // or a number of 64 bits (j even) j / 2 units at 64 bits from a tie between two doubles.
    // For a b, e ≡ −m · b modulo 2^12 gives that; e small keeps the quotient close to m.
    QuotientOperands q;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::uint64_t b = Significand(53) | 1;
        const std::uint64_t low = (1u << 11) + static_cast<std::uint64_t>(Int(-12, 12));
        auto e = static_cast<std::int64_t>((0 - low * b) & 0xFFF);
        if (Chance(50)) e -= 1 << 12;
        if (Chance(30)) e += Int(-4, 4) * (std::int64_t{1} << Int(12, 40));
        if (e != 0 && PlaceQuotient(b, 53, e, 65, exponent, q)) return q;
    }
    return {AnyDouble(), 3.0};
}

QuotientOperands BoundaryOperands::QuotientNearPowerOfTwo() {
    double b = AnyDouble();
    if (b == 0) b = 1;
    double a = std::ldexp(b, Chance(70) ? Int(-60, 60) : Int(-1100, 1100));
    for (int n = Int(0, 3); n > 0; --n) a = std::nextafter(a, Chance(50) ? HUGE_VAL : -HUGE_VAL);
    for (int n = Int(0, 2); n > 0; --n) b = std::nextafter(b, Chance(50) ? HUGE_VAL : -HUGE_VAL);
    return {Finite(a), b == 0 ? 1 : b};
}

QuotientOperands BoundaryOperands::Quotient() {
    switch (Int(0, 9)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4: {
            const int exponent = TargetExponent();
            int precision = exponent + 1075;  // the bits a subnormal quotient keeps
            if (exponent >= -1022) precision = Chance(60) ? 53 : Chance(70) ? 64 : Int(54, 70);
            return TieQuotient(precision, Chance(85), exponent);
        }
        case 5:
            return QuotientBesideTie(std::max(TargetExponent(), -1022));
        case 6:
        case 7:
            return QuotientNearPowerOfTwo();
        case 8: {
            const double b = AnyDouble();
            return {AnyDouble(), b == 0 ? 1 : b};
        }
        default: {  // zeros, and quotients beyond the double range
            const double b = AnyDouble();
            return {Chance(50) ? Sign() * 0.0 : Sign() * DBL_MAX * Fraction(), b == 0 ? 0.5 : b};
        }
    }
}

}  // namespace numtext
