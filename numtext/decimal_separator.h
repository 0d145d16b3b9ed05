#pragma once
// The decimal separator of real texts, in both directions: one character, UTF-8 encoded.

#include <cstddef>
#include <string>
#include <string_view>

namespace numtext {

// A separator is one character: at most 4 bytes of UTF-8.
inline constexpr std::size_t kMaxSeparatorBytes = 4;

namespace detail {
inline char separatorBytes[kMaxSeparatorBytes] = {'.'};
inline std::size_t separatorLength = 1;
}  // namespace detail

// The separator the conversions use unless they are given one.
inline std::string_view DecimalSeparator() {
    return {detail::separatorBytes, detail::separatorLength};
}

// Sets the separator; throws std::invalid_argument unless it is one character.
void SetDecimalSeparator(std::string_view separator);

// True for a text of exactly one UTF-8 character (at most kMaxSeparatorBytes bytes).
bool IsSingleCharacter(std::string_view text);

// The separator to use for a locale's setting: the setting itself when it is one character,
// else the full stop.
std::string SeparatorFromLocaleSetting(std::string_view setting);

}  // namespace numtext
