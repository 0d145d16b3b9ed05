#pragma once
// Integer texts: what the order prompt accepts and how counters are written.

#include <cstdint>
#include <string>
#include <string_view>

namespace numtext {

// Leading spaces, an optional sign, then decimal digits or a hexadecimal prefix ("$", "0x",
// "0X", "x", "X") with hexadecimal digits, and nothing after. Throws EConvertError otherwise.
std::int32_t StrToInt(std::string_view text);

std::string IntToStr(std::int32_t value);

}  // namespace numtext
