#include "numtext/powers_of_ten.h"

#include <cstdlib>

namespace numtext {
namespace {

// Each entry is the extended value nearest to its power of ten, as the compiler rounds the
// literal, never a product of smaller powers.
constexpr Extended kUnits[32] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,
                                 1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L,
                                 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L,
                                 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
constexpr Extended kThirtyTwos[16] = {1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L,
                                      1e192L, 1e224L, 1e256L, 1e288L, 1e320L, 1e352L,
                                      1e384L, 1e416L, 1e448L, 1e480L};
constexpr Extended kFiveTwelves[10] = {1e0L,    1e512L,  1e1024L, 1e1536L, 1e2048L,
                                       1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};

}  // namespace

Extended ScaleByPowerOfTen(Extended value, int power) {
    const int k = std::abs(power);
    const auto apply = [&](Extended factor) {
        value = power > 0 ? value * factor : value / factor;
    };
    apply(kUnits[k % 32]);
    if ((k / 32) % 16 != 0) apply(kThirtyTwos[(k / 32) % 16]);
    if (k / 512 != 0) apply(kFiveTwelves[k / 512]);
    return value;
}

}  // namespace numtext
