#pragma once
// The decimal separator of real texts: one character, UTF-8 encoded.

#include <cstddef>
#include <string>
#include <string_view>

namespace numtext {

// A separator is one character: at most 4 bytes of UTF-8.
inline constexpr std::size_t kMaxSeparatorBytes = 4;

// True for a text of exactly one UTF-8 character (at most kMaxSeparatorBytes bytes).
bool IsSingleCharacter(std::string_view text);

// The separator to use for a locale's setting: the setting itself when it is one character,
// else the full stop.
std::string SeparatorFromLocaleSetting(std::string_view setting);

}  // namespace numtext
