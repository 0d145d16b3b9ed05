#pragma once
// A double's bit pattern and back. Through memcpy rather than std::bit_cast, which not every
// standard library of the supported targets provides; compilers make one register move of it.

#include <cstdint>
#include <cstring>

namespace numtext {

inline std::uint64_t BitsOf(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline double DoubleOfBits(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace numtext
