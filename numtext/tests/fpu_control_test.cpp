#include "numtext/fpu_control.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>

#include "numtext/extended.h"

namespace numtext {
namespace {

TEST(FpuControl, SetExtendedPrecisionRestoresRoundingToNearest) {
    std::fesetround(FE_TOWARDZERO);
    // WebAssembly rounds to nearest only: there is no other mode to restore from.
    if (std::fegetround() != FE_TOWARDZERO) GTEST_SKIP() << "no rounding mode but to nearest";
    EXPECT_FALSE(IsExtendedPrecisionSet());
    SetExtendedPrecision();
    EXPECT_TRUE(IsExtendedPrecisionSet());
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

#ifdef LU_HAVE_X87
TEST(FpuControl, SetExtendedPrecisionRestoresX87PrecisionAndRounding) {
    std::uint16_t doublePrecisionTowardZero = 0x0E7F;
    asm volatile("fldcw %0" : : "m"(doublePrecisionTowardZero));
    EXPECT_FALSE(IsExtendedPrecisionSet());

    SetExtendedPrecision();
    EXPECT_TRUE(IsExtendedPrecisionSet());
}
#endif

// 1 + 2^-63 needs the full 64-bit significand; with rounding to nearest, 1 + 2^-64 ties to 1 and
// 1 + 3 × 2^-65 rounds up to 1 + 2^-63. A long double of more bits (quad) would keep them all.
TEST(ExtendedType, RoundsEachOperationToASixtyFourBitSignificand) {
    SetExtendedPrecision();
    const Extended one = 1;
    const volatile double tiny = 0x1p-63, half = 0x1p-64, threeQuarters = 0x1.8p-64;
    EXPECT_FALSE(one + tiny == one);
    EXPECT_TRUE(one + half == one);
    EXPECT_TRUE(one + threeQuarters == one + tiny);
    EXPECT_FALSE(one - half == one);  // below 1 the spacing halves: 1 − 2^-64 is exact
}

// The extended exponent range: 2^-1000 × 2^-1000 is far below the least double, yet exact in
// the type, and back to 2^-1000 after × 2^1000; a double would have flushed it to zero.
TEST(ExtendedType, KeepsTheWideExponentRangeBetweenOperations) {
    SetExtendedPrecision();
    const volatile double small = 0x1p-1000, large = 0x1p+1000;
    const Extended product = Extended(small) * small;
    EXPECT_FALSE(product == Extended(0));
    EXPECT_EQ(ToDouble(product * large), 0x1p-1000);
    EXPECT_EQ(ToDouble(product), 0.0);  // stored as a double it underflows
}

}  // namespace
}  // namespace numtext
