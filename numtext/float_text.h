#pragma once
// Real texts: what the coefficient prompts accept and how every real of the report is written.

#include <cstddef>
#include <string>
#include <string_view>

#include "numtext/decimal_separator.h"
#include "numtext/extended.h"
#include "numtext/number_format.h"

namespace numtext {

// Leading spaces, an optional sign, digits with an optional decimal separator and fraction
// digits, an optional exponent, trailing spaces. The result is extended; storing it into a double
// is the caller's step. Throws EConvertError for any other text and beyond the extended range.
// With a comma as the separator:
//   StrToFloat("  -2,5e1 ") -> -25
//   StrToFloat("1e3")       -> 1000
//   StrToFloat("1e")        -> 1            the exponent's digits may be missing
//   StrToFloat(",")         -> 0            a lone separator
//   StrToFloat("1.5")       -> EConvertError "'1.5' is not a valid floating point value"
//   StrToFloat("")          -> EConvertError "'' is not a valid floating point value"
Extended StrToFloat(std::string_view text, std::string_view separator);
// True for a character that a real text holds beside its separator: a digit, a sign, the
// exponent's E or e, a space. As the separator it would make the report's reals read back as
// other numbers, or not at all.
bool IsPartOfRealText(std::string_view character);
// A typed real as the platform reads it: the format's text step first, then the text read with
// the format's separator. The error message quotes the text as typed.
Extended StrToFloat(std::string_view typed, const NumberFormat& format);

// At most 15 significant digits, fixed notation from 0.0001 up to below 1E15, else scientific.
// With a comma as the separator:
//   FloatToStr(2)         -> "2"
//   FloatToStr(-0.25)     -> "-0,25"
//   FloatToStr(1 / 3)     -> "0,333333333333333"
//   FloatToStr(0.1 + 0.2) -> "0,3"                the sum of the two doubles, in extended
//   FloatToStr(0.0001)    -> "0,0001"
//   FloatToStr(0.00001)   -> "1E-5"
//   FloatToStr(1.5E-7)    -> "1,5E-7"
//   FloatToStr(1E15)      -> "1E15"
//   FloatToStr(1E-100)    -> "1E-100"
std::string FloatToStr(Extended value, std::string_view separator);

// The writing copies digits this many bytes at a time, and so may overwrite as many bytes after
// the text, less one.
inline constexpr std::size_t kDigitCopyBytes = 8;
// Room for the longest text FloatToStr can produce, and for the bytes after it that the writing
// may overwrite.
inline constexpr std::size_t kMaxFloatTextLength = 28 + kMaxSeparatorBytes + kDigitCopyBytes;

// FloatToStr's text written from out on, which must have room for kMaxFloatTextLength
// characters; returns the end of the text.
char* FormatFloat(char* out, Extended value, std::string_view separator);
// The same text for a double, the value of every report field, in integer arithmetic only.
char* FormatDouble(char* out, double value, std::string_view separator);

// floor(log10(2^e)), exact for −680 ≤ e ≤ 680; beyond, out to the extended range, it may be one
// too low (e > 0) or one too high (e < 0). The estimate the digits of FloatToStr start from.
constexpr int FloorLog10OfPowerOfTwo(int e) {
    // 19728 / 2^16 lies just below log10 2; the shift floors, for negative e too.
    return (e * 19728) >> 16;
}

}  // namespace numtext
