#pragma once
// Integer texts: what the order prompt accepts and how counters are written.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace numtext {

// Leading spaces, an optional sign, then decimal digits or a hexadecimal prefix ("$", "0x",
// "0X", "x", "X") with hexadecimal digits, and nothing after. Throws EConvertError otherwise.
//   StrToInt("  -12")      -> -12
//   StrToInt("+007")       -> 7
//   StrToInt("$FFFFFFFF")  -> -1           eight hexadecimal digits are a 32-bit pattern, signed
//   StrToInt("-0x10")      -> -16          the sign negates the pattern
//   StrToInt("12 ")        -> EConvertError "''12 '' is not a valid integer value"
//   StrToInt("2147483648") -> EConvertError "''2147483648'' is not a valid integer value"
//   StrToInt("")           -> EConvertError "'''' is not a valid integer value"
std::int32_t StrToInt(std::string_view text);

//   IntToStr(-2147483648) -> "-2147483648"
//   IntToStr(50)          -> "50"
std::string IntToStr(std::int32_t value);

// Room for the longest integer text, "-2147483648".
inline constexpr std::size_t kMaxIntTextLength = 11;

// IntToStr's text written from out on, which must have room for kMaxIntTextLength characters;
// returns the end of the text. Inline and digit by digit, as the report's integers are indices
// of one or two digits: a library call costs more than the digits.
inline char* FormatInt(char* out, std::int32_t value) {
    std::uint32_t magnitude = static_cast<std::uint32_t>(value);
    if (value < 0) {
        *out++ = '-';
        magnitude = 0u - magnitude;
    }
    int length = 1;
    for (std::uint32_t rest = magnitude; rest >= 10; rest /= 10) ++length;
    char* const end = out + length;
    for (char* digit = end; digit != out; magnitude /= 10) {
        *--digit = static_cast<char>('0' + magnitude % 10);
    }
    return end;
}

}  // namespace numtext
