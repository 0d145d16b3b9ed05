#include "numtext/real_store.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace numtext {
namespace {

TEST(StoreReal, RoundsToNearestDoubleTiesToEven) {
    double target = 0;
    StoreReal(target, 1.0L + 0x1p-53L);  // halfway between 1 and the next double: even is 1
    EXPECT_EQ(target, 1.0);
    StoreReal(target, 1.0L + 0x1p-53L + 0x1p-63L);  // just above halfway
    EXPECT_EQ(target, std::nextafter(1.0, 2.0));
}

TEST(StoreReal, BelowTheNormalRangeGivesSubnormalOrZero) {
    double target = 1;
    StoreReal(target, 0x1p-1074L);
    EXPECT_EQ(target, std::nextafter(0.0, 1.0));
    StoreReal(target, 0x1p-1076L);  // below half the smallest subnormal
    EXPECT_EQ(target, 0.0);
    StoreReal(target, -0x1p-1080L);
    EXPECT_TRUE(target == 0.0 && std::signbit(target));
}

TEST(StoreReal, BeyondTheDoubleRangeLeavesTargetUnchanged) {
    const long double largest = DBL_MAX;
    const long double halfUlp = 0x1p970L;  // half the spacing of doubles at the top
    double target = 42;
    StoreReal(target, largest + halfUlp - 0x1p960L);  // just below the tie: DBL_MAX
    EXPECT_EQ(target, DBL_MAX);

    target = 42;
    EXPECT_THROW(StoreReal(target, largest + halfUlp), EOverflow);  // tie rounds to infinity
    EXPECT_THROW(StoreReal(target, -1e309L), EOverflow);
    EXPECT_EQ(target, 42);
    EXPECT_STREQ(EOverflow().what(), "Floating point overflow");
}

}  // namespace
}  // namespace numtext
