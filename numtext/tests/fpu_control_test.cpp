#include <type_traits>

#include "numtext/extended.h"
#include "numtext/fpu_control.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace numtext {
namespace {

TEST(FpuControl, SetExtendedPrecisionRestoresPrecisionAndRounding) {
    std::uint16_t doublePrecisionTowardZero = 0x0E7F;
    asm volatile("fldcw %0" : : "m"(doublePrecisionTowardZero));
    EXPECT_FALSE(IsExtendedPrecisionSet());

    SetExtendedPrecision();
    EXPECT_TRUE(IsExtendedPrecisionSet());

    // 1 + 2^-63 needs the full 64-bit significand; with rounding to nearest, 1 + 2^-64 ties to 1.
    volatile long double one = 1.0L;
    volatile long double tiny = 0x1p-63L;
    EXPECT_NE(one + tiny, one);
    volatile long double half = 0x1p-64L;
    EXPECT_EQ(one + half, one);
}

TEST(ExtendedType, IsTheOneTheBuildChose) {
#ifdef LU_SOFT_EXTENDED
    EXPECT_TRUE((std::is_same_v<Extended, SoftExtended>));
#else
    EXPECT_TRUE((std::is_same_v<Extended, long double>));
#endif
}

}  // namespace
}  // namespace numtext
