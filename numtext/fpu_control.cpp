#include "numtext/fpu_control.h"

#include <cfenv>
#include <cstdint>

#include "numtext/target.h"

namespace numtext {

#ifdef LU_HAVE_X87

namespace {

constexpr std::uint16_t kPrecisionMask = 0x0300;
constexpr std::uint16_t kPrecision64 = 0x0300;
constexpr std::uint16_t kRoundingMask = 0x0C00;
constexpr std::uint16_t kRoundToNearest = 0x0000;

std::uint16_t ReadControlWord() {
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

void WriteControlWord(std::uint16_t word) { asm volatile("fldcw %0" : : "m"(word)); }

}  // namespace

void SetExtendedPrecision() {
    std::fesetround(FE_TONEAREST);
    const auto word = ReadControlWord();
    WriteControlWord(static_cast<std::uint16_t>((word & ~(kPrecisionMask | kRoundingMask)) |
                                                kPrecision64 | kRoundToNearest));
}

bool IsExtendedPrecisionSet() {
    const auto word = ReadControlWord();
    return (word & kPrecisionMask) == kPrecision64 && (word & kRoundingMask) == kRoundToNearest;
}

#else

// The software extended type rounds in integer arithmetic; its short paths through double
// operations (estimates, error-free sums) rely on rounding to nearest, and nothing else.
void SetExtendedPrecision() { std::fesetround(FE_TONEAREST); }

bool IsExtendedPrecisionSet() { return std::fegetround() == FE_TONEAREST; }

#endif

}  // namespace numtext
