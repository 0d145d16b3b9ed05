// The software extended type against the x87 unit, bit for bit, on random and adversarial
// operands: subnormals, halfway cases, cancellation, the extended and the double limits.

#include "numtext/soft_extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "numtext/fpu_control.h"

namespace numtext {
namespace {

// Holds the three fields of the x87 80-bit format: the sign, the 15-bit biased exponent, and the
// 64-bit significand with its explicit integer bit. The defaulted == compares all three, so -0 and
// +0 differ.
struct Image {
    bool negative;
    int biased;
    std::uint64_t significand;
    bool operator==(const Image&) const = default;
};

// Used by the test framework to print images in failure messages: the significand in hexadecimal,
// the exponent in decimal.
std::ostream& operator<<(std::ostream& out, const Image& image) {
    return out << (image.negative ? '-' : '+') << std::hex << image.significand << " biased "
               << std::dec << image.biased;
}

// Requires a little-endian 80-bit long double. Bytes 0–7 hold the significand, bytes 8–9 hold the
// sign (bit 15) and the exponent (the low 15 bits), and any bytes after those are padding that is
// not read. memcpy reads the bytes without aliasing the object.
Image ImageOf(long double x) {
    unsigned char bytes[sizeof x];
    std::memcpy(bytes, &x, sizeof x);
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    return {(signAndExponent >> 15) != 0, signAndExponent & 0x7FFF, significand};
}

Image ImageOf(const SoftExtended& x) {
    return {x.IsNegative(), x.BiasedExponent(), x.Significand()};
}

// Builds a long double from its parts, the reverse of ImageOf. The bytes are zeroed first so that
// any padding is defined. biased must fit in 15 bits, since the sign is ORed into bit 15.
long double Hardware(bool negative, int biased, std::uint64_t significand) {
    long double x = 0;
    unsigned char bytes[sizeof x] = {};
    const auto signAndExponent = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased);
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

// Operands of many kinds, all finite: the x87 unit and the software type must agree on each.
class Operands {
  public:
    explicit Operands(unsigned seed) : random_(seed) {}

    // Each of the eight kinds comes up 1 time in 8.
    long double Next() {
        switch (random_() % 8) {
            case 0: {  // a double, any bits
                double d;
                std::uint64_t bits = random_();
                // An all-ones exponent field would mean infinity or NaN. Clearing bit 62, the top
                // exponent bit, makes the value finite.
                if (((bits >> 52) & 0x7FF) == 0x7FF) bits &= ~(1ull << 62);
                std::memcpy(&d, &bits, sizeof d);
                return d;
            }
            case 1:  // an ordinary size
                // A biased exponent of 16383 is an unbiased exponent of 0, so these values lie
                // within about 2^±100 of 1. Normal() sets the integer bit.
                return Hardware(Bool(), 16383 + static_cast<int>(random_() % 200) - 100, Normal());
            case 2:  // anywhere in the extended range
                return Hardware(Bool(), 1 + static_cast<int>(random_() % 32766), Normal());
            case 3:  // subnormal or near the bottom
                // With a biased exponent of 0 and the top bit shifted away by 1 to 63 places, the
                // significand is subnormal.
                return Bool() ? Hardware(Bool(), 0, random_() >> (1 + random_() % 63))
                              : Hardware(Bool(), 1 + static_cast<int>(random_() % 70), Normal());
            case 4:  // near the top
                return Hardware(Bool(), 32766 - static_cast<int>(random_() % 70), Normal());
            case 5:  // near the double limits
                // Moves DBL_MAX or DBL_MIN by k steps of 2^-60, with k from -32 to 31. These steps
                // are finer than a double holds, but the 64-bit significand keeps them.
                return static_cast<long double>(Bool() ? DBL_MAX : DBL_MIN) *
                       (1 +
                        static_cast<long double>(static_cast<std::int64_t>(random_() % 64) - 32) *
                            0x1p-60L);
            case 6: {  // significands that make halfway and carry cases
                static const std::uint64_t kPatterns[] = {
                    0x8000000000000000, 0xFFFFFFFFFFFFFFFF, 0x8000000000000001,
                    0xC000000000000000, 0x8000000000000400, 0xFFFFFFFFFFFFF800,
                    0x80000000000007FF, 0xFFFFFFFF00000000, 0xAAAAAAAAAAAAAAAA};
                return Hardware(Bool(), 16383 + static_cast<int>(random_() % 130) - 65,
                                kPatterns[random_() % std::size(kPatterns)]);
            }
            default:  // small integers
                return static_cast<long double>(static_cast<std::int64_t>(random_() % 2001) - 1000);
        }
    }

    // A second operand close to the first, for cancellation and ties.
    long double Near(long double a) {
        // a == 0 is mapped to 1 so that ilogbl never sees zero. The offset is at most 1023 ·
        // 2^(e−1−s), where e is a's exponent and s is 0..69. So the deeper shifts reach a's last
        // significand places.
        const int exponent = ilogbl(a == 0 ? 1 : a) - 1 - static_cast<int>(random_() % 70);
        return a +
               (Bool() ? 1 : -1) * std::ldexp(static_cast<long double>(random_() % 1024), exponent);
    }

    // A second operand about 2^60 to 2^70 times smaller: the alignment edges of addition.
    long double Far(long double a) {
        // The significand is either exactly 1 or a random normal 64-bit significand scaled into
        // [1, 2).
        const int exponent = ilogbl(a == 0 ? 1 : a) - 60 - static_cast<int>(random_() % 11);
        const long double significand = Bool() ? 1 : static_cast<long double>(Normal()) * 0x1p-63L;
        return (Bool() ? 1 : -1) * std::ldexp(significand, exponent);
    }

    bool Bool() { return (random_() & 1) != 0; }

  private:
    std::uint64_t Normal() { return random_() | (1ull << 63); }
    std::mt19937_64 random_;
};

constexpr int kPairs = 2'000'000;

// The partner cycles through Next, Near and Far. The constructor must reproduce a exactly before
// any arithmetic is compared. Division by zero is replaced by a on both sides. Reporting stops
// after 20 failures.
TEST(SoftExtended, ArithmeticMatchesTheX87UnitBitForBit) {
    SetExtendedPrecision();
    Operands operands(2026);
    long long operations = 0;
    int failures = 0;
    for (int i = 0; i < kPairs && failures < 20; ++i) {
        const long double a = operands.Next();
        const int kind = static_cast<int>(i % 3);
        const long double b = kind == 0   ? operands.Next()
                              : kind == 1 ? operands.Near(a)
                                          : operands.Far(a);
        const SoftExtended x(a), y(b);
        ASSERT_EQ(ImageOf(x), ImageOf(a));
        const struct {
            const char* name;
            long double hardware;
            SoftExtended software;
        } results[] = {{"+", a + b, x + y},
                       {"-", a - b, x - y},
                       {"*", a * b, x * y},
                       {"/", b == 0 ? a : a / b, b == 0 ? x : x / y}};
        for (const auto& r : results) {
            ++operations;
            if (ImageOf(r.hardware) != ImageOf(r.software)) {
                ++failures;
                ADD_FAILURE() << ImageOf(a) << ' ' << r.name << ' ' << ImageOf(b) << ": x87 "
                              << ImageOf(r.hardware) << ", software " << ImageOf(r.software);
            }
        }
        // The conversion to double is compared byte for byte, so a sign on zero or an infinity
        // must match too.
        const double hardwareDouble = static_cast<double>(a);
        const double softwareDouble = x.ToDouble();
        if (std::memcmp(&hardwareDouble, &softwareDouble, sizeof(double)) != 0) {
            ++failures;
            ADD_FAILURE() << ImageOf(a) << " to double: " << hardwareDouble << " vs "
                          << softwareDouble;
        }
        if ((a < b) != (x < y) || (a == b) != (x == y) || (a >= b) != (x >= y)) {
            ++failures;
            ADD_FAILURE() << ImageOf(a) << " compared with " << ImageOf(b);
        }
        // Adds the conversion and the three comparisons, giving 8 operations per pair. If the loop
        // stops early on failures, the count falls below 6 · kPairs and the check below fails.
        operations += 4;
    }
    EXPECT_GE(operations, 6 * kPairs);
    std::printf("compared %lld operations\n", operations);
}

TEST(SoftExtended, IntegersRoundingAndExponents) {
    SetExtendedPrecision();
    // llrint rounds in the current mode, which is round-to-nearest-even by default, so the ties
    // 0.5, 1.5, 2.5 and −2.5 give 0, 2, 2 and −2.
    for (long double v : {0.5L, 1.5L, 2.5L, -2.5L, 1e18L + 0.5L, 123456789.49999L, 7.0L}) {
        EXPECT_EQ(SoftExtended(v).RoundToInteger(), std::llrint(v)) << v;
    }
    EXPECT_EQ(SoftExtended(1.0L).BinaryExponent(), 0);
    // 2^-16440 is below the smallest normal extended value, 2^-16382. Its biased field is 0, yet
    // the true exponent must still be reported.
    EXPECT_EQ(SoftExtended(0x1p-16440L).BinaryExponent(), -16440);  // subnormal
    // Both limits fit the 64-bit significand exactly, and UINT64_MAX needs all 64 bits.
    EXPECT_EQ(ImageOf(SoftExtended(INT64_MIN)), ImageOf(static_cast<long double>(INT64_MIN)));
    EXPECT_EQ(ImageOf(SoftExtended(UINT64_MAX)), ImageOf(static_cast<long double>(UINT64_MAX)));
    EXPECT_EQ(ImageOf(SoftExtended::FromParts(0xA3D70A3D70A3D70A, -70)), ImageOf(0.01L));
    EXPECT_TRUE((SoftExtended(1e4000L) * SoftExtended(1e4000L)).IsInfinite());
    EXPECT_TRUE(std::isinf(SoftExtended(1e309L).ToDouble()));
    EXPECT_EQ(ImageOf(-SoftExtended(0.0)), ImageOf(-0.0L));
}

// Integer conversions both ways and exponents: random values of every size a number text
// meets, halves (ties) among them, against the x87 unit's own conversions.
TEST(SoftExtended, IntegerConversionsMatchTheX87Unit) {
    SetExtendedPrecision();
    std::mt19937_64 random(2027);
    for (int i = 0; i < 200000; ++i) {
        // The magnitudes have 1 to 63 bits, so each fits both an int64 and the 64-bit significand
        // exactly.
        const int bits = 1 + static_cast<int>(random() % 63);
        const auto integer =
            static_cast<std::int64_t>(random() >> (64 - bits)) * (random() % 2 == 0 ? 1 : -1);
        ASSERT_EQ(ImageOf(SoftExtended(integer)), ImageOf(static_cast<long double>(integer)))
            << integer;
        const long double value =
            i % 3 == 0
                ? static_cast<long double>(integer) + 0.5L  // a tie, where exact
                : std::ldexp(static_cast<long double>(integer), -static_cast<int>(random() % 40));
        // At 2^62 and above, adding 0.5 is no longer exact in 64 bits, and llrint could fall
        // outside int64. Such values are skipped.
        if (std::fabs(value) >= 0x1p62L) continue;
        ASSERT_EQ(SoftExtended(value).RoundToInteger(), std::llrint(value)) << value;
        // Zero is skipped because ilogbl(0) gives a special value instead of an exponent.
        if (value != 0) {
            ASSERT_EQ(SoftExtended(value).BinaryExponent(), ilogbl(value)) << value;
        }
    }
}

}  // namespace
}  // namespace numtext
