/*
 * Decides whether a text is one UTF-8 character by counting lead bytes under a four-byte limit; a
 * locale setting that is not one character gives the full stop.
 */
#include "numtext/decimal_separator.h"

namespace numtext {
namespace {

bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

bool IsSingleCharacter(std::string_view text) {
    std::size_t count = 0;
    // Each byte of form 10xxxxxx continues a character, so count is the number of characters
    // begun.
    for (char byte : text) count += IsUtf8Continuation(byte) ? 0u : 1u;
    // The size bound rejects a lead byte trailed by more continuation bytes than one character
    // holds.
    return count == 1 && text.size() <= kMaxSeparatorBytes;
}

std::string SeparatorFromLocaleSetting(std::string_view setting) {
    return IsSingleCharacter(setting) ? std::string(setting) : std::string(".");
}

}  // namespace numtext
