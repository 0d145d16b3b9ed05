#pragma once
// Integer texts: what the order prompt accepts and how counters are written.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace numtext {

// Leading spaces, an optional sign, then decimal digits or a hexadecimal prefix ("$", "0x",
// "0X", "x", "X") with hexadecimal digits, and nothing after. Throws EConvertError otherwise.
std::int32_t StrToInt(std::string_view text);

std::string IntToStr(std::int32_t value);

// Room for the longest integer text, "-2147483648".
inline constexpr std::size_t kMaxIntTextLength = 11;

// IntToStr's text written from out on, which must have room for kMaxIntTextLength characters;
// returns the end of the text.
inline char* FormatInt(char* out, std::int32_t value) {
    return std::to_chars(out, out + kMaxIntTextLength, value).ptr;
}

}  // namespace numtext
