#pragma once
// The decimal separator of real texts, in both directions: one character, UTF-8 encoded.

#include <string>
#include <string_view>

namespace numtext {

// The separator the conversions use unless they are given one.
std::string_view DecimalSeparator();
void SetDecimalSeparator(std::string_view separator);

// True for a text of exactly one UTF-8 character.
bool IsSingleCharacter(std::string_view text);

// The separator to use for a locale's setting: the setting itself when it is one character,
// else the full stop.
std::string SeparatorFromLocaleSetting(std::string_view setting);

}  // namespace numtext
