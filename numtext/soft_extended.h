#pragma once
// The x87 80-bit extended format in software, for compilers and processors without it: a 64-bit
// significand, the 15-bit exponent range with subnormals, and every operation rounded to
// nearest, ties to even, bit for bit as the x87 unit rounds with 64-bit precision control.

#include <concepts>
#include <cstdint>
#include <iosfwd>

namespace numtext {

class SoftExtended {
  public:
    constexpr SoftExtended() = default;
    SoftExtended(double value);  // exact
    // Exact for every value with at most 64 significant bits (the test tables spell values so).
    SoftExtended(long double value);
    template <std::integral Integer>
    SoftExtended(Integer value)  // exact
        : SoftExtended(FromInteger(value < 0, value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                                        : static_cast<std::uint64_t>(value))) {}

    // significand × 2^exponent, which must be representable.
    static SoftExtended FromParts(std::uint64_t significand, int exponent);

    friend SoftExtended operator+(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator-(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator*(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator/(const SoftExtended& a, const SoftExtended& b);
    SoftExtended operator-() const;

    friend bool operator==(const SoftExtended& a, const SoftExtended& b);
    friend bool operator<(const SoftExtended& a, const SoftExtended& b);
    friend bool operator>(const SoftExtended& a, const SoftExtended& b) { return b < a; }
    friend bool operator<=(const SoftExtended& a, const SoftExtended& b) { return b >= a; }
    friend bool operator>=(const SoftExtended& a, const SoftExtended& b) { return a > b || a == b; }

    // Rounded to nearest double, ties to even, subnormal below the normal range; infinity when
    // beyond the double range.
    double ToDouble() const;
    // Rounded to an integer, ties to even; for |value| below 2^63.
    std::int64_t RoundToInteger() const;
    // floor(log2 |value|) of a finite value other than zero.
    int BinaryExponent() const;

    bool IsInfinite() const { return biased_ == kMaxBiased && significand_ == kTopBit; }
    bool IsNaN() const { return biased_ == kMaxBiased && significand_ != kTopBit; }
    bool IsZero() const { return biased_ == 0 && significand_ == 0; }
    bool IsNegative() const { return negative_; }
    SoftExtended Abs() const;

    // The 80-bit image: sign, 15-bit biased exponent, 64-bit significand with explicit top bit.
    bool SignBit() const { return negative_; }
    int BiasedExponent() const { return biased_; }
    std::uint64_t Significand() const { return significand_; }

    friend std::ostream& operator<<(std::ostream& out, const SoftExtended& value);

  private:
    static constexpr int kMaxBiased = 0x7FFF;
    static constexpr std::uint64_t kTopBit = 1ull << 63;

    SoftExtended(bool negative, int biased, std::uint64_t significand)
        : negative_(negative), biased_(biased), significand_(significand) {}
    static SoftExtended FromInteger(bool negative, std::uint64_t magnitude);
    static SoftExtended Infinity(bool negative) { return {negative, kMaxBiased, kTopBit}; }
    static SoftExtended NaN() { return {false, kMaxBiased, kTopBit | (kTopBit >> 1)}; }
    friend class ExtendedRounding;

    bool negative_ = false;
    int biased_ = 0;  // 0 for zero and subnormals, 0x7FFF for infinity and NaN
    std::uint64_t significand_ = 0;
};

}  // namespace numtext
