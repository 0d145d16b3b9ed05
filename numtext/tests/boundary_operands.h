#pragma once
// Operands for the row step r + a · b and the quotient a / b where the software type's step by
// doubles has to tell whether it decides: exact results at or within a few units at 64 bits of a
// tie between two doubles, of a tie at 64 bits and of a power of two; products at ties and near
// powers of two; exact and near-exact cancellation; results in and near the subnormal range and
// near the largest double; factors beyond the step's range and subnormal ones; and an r that the
// sum's rounding to 64 bits loses. Each tie is constructed, not searched for: for a given a, the
// b whose product lies there, and the r that takes the sum there.

#include <cstdint>

namespace numtext {

struct StepOperands {
    double r;
    double b;
};

struct QuotientOperands {
    double a;
    double b;
};

class BoundaryOperands {
  public:
    explicit BoundaryOperands(std::uint64_t seed) : state_(seed) {}

    // An a for the steps: mostly factors for the step by doubles, of every size; some not.
    double Factor();
    // r and b for a step r + a · b.
    StepOperands Step(double a);
    // b for a step whose r is given, as in the later terms of a sum.
    double TermAfter(double a, double r);
    QuotientOperands Quotient();

    bool Chance(int percent) { return Int(0, 99) < percent; }
    // Uniform in from .. to, by the high half of a 64 × 64-bit product (Lemire's method; the
    // bias is below 2^-32 for these ranges).
    int Int(int from, int to) {
        const auto range = static_cast<std::uint64_t>(to - from) + 1;
        __extension__ const auto scaled = static_cast<unsigned __int128>(Next()) * range;
        return from + static_cast<int>(scaled >> 64);
    }

  private:
    // The sum made to land at a target tie by r, for a product of about the target's size.
    StepOperands SumCorrectedByR(double a);
    // The product made to land at a tie, with an r that is zero, lost or partly kept.
    StepOperands ProductAtTie(double a);
    // The same in the subnormal range, at the ties of its coarser units.
    StepOperands SubnormalProductAtTie(double a);
    // r given (or chosen) and the product the small step from r to a tie beside it.
    double ProductToTieBeside(double a, double r);
    StepOperands Cancellation(double a);
    StepOperands SignedZeros();

    // b such that |a · b| lies at a tie for rounding to precision bits (or, not tie, at a
    // number of that many bits), plus a signed offset in units of the product's last bit; its
    // leading bit at 2^exponent.
    double TieFactor(double a, int precision, bool tie, int exponent);
    // A quotient at such a tie, its leading bit at 2^exponent.
    QuotientOperands TieQuotient(int precision, bool tie, int exponent);
    // A quotient at or next to a tie at 64 bits a few units from a tie between two doubles.
    QuotientOperands QuotientBesideTie(int exponent);
    bool PlaceQuotient(std::uint64_t b, int bLength, std::int64_t e, int width, int exponent,
                       QuotientOperands& q);
    QuotientOperands QuotientNearPowerOfTwo();

    // A tie between two doubles (or a double itself, or a power of two) about 2^exponent.
    long double Target(int exponent);
    // A distance from a target in units at 64 bits there: whole, half (ties at 64 bits), any,
    // and tiny ones.
    long double Offset(long double target);
    int TargetExponent();
    double AnyDouble();
    double R();

    double Sign() { return Chance(50) ? 1.0 : -1.0; }
    double Fraction() { return static_cast<double>(Next() >> 11) * 0x1p-53; }  // in [0, 1)
    // A random significand of the given width (1 to 64), its top bit set.
    std::uint64_t Significand(int bits);
    std::int64_t SmallOffset(int maxBits);

    // SplitMix64: fast, and every seed gives a stream of its own.
    std::uint64_t Next() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

}  // namespace numtext
