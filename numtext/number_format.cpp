/*
 * Builds a platform's number format: the constructor checks the separator and falls back to the
 * full stop when the text step would alter it, and Stepped applies that step or returns the text
 * unchanged.
 */
#include "numtext/number_format.h"

#include <cstring>
#include <stdexcept>

namespace numtext {

NumberFormat::NumberFormat(std::string_view separator, TextStep realTextStep)
    : realTextStep_(realTextStep) {
    if (!IsSingleCharacter(separator)) {
        throw std::invalid_argument("the decimal separator must be one character");
    }
    if (Stepped(separator) != separator) separator = ".";
    std::memcpy(separator_, separator.data(), separator.size());
    separatorLength_ = separator.size();
}

std::string NumberFormat::Stepped(std::string_view typed) const {
    return realTextStep_ != nullptr ? realTextStep_(typed) : std::string(typed);
}

}  // namespace numtext
