/*
 * Turns order-prompt texts into 32-bit integers and counters back into text. StrToInt hands the
 * text to ParseInteger, which skips leading spaces and a sign, then reads either a hexadecimal bit
 * pattern or a decimal magnitude; any failure becomes an EConvertError that quotes the text.
 * IntToStr writes through the inline FormatInt into a stack buffer.
 */
#include "numtext/int_text.h"

#include <optional>

#include "numtext/errors.h"

namespace numtext {
namespace {

// Leading zeros are not counted, so "$000000001" passes while nine significant digits fail.
constexpr int kMaxHexDigits = 8;

std::optional<int> HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// Length of a hexadecimal prefix at the start of text, 0 when there is none.
std::size_t HexPrefixLength(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X")) return 2;
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) return 1;
    return 0;
}

// A 32-bit pattern from at most 8 significant hexadecimal digits.
std::optional<std::uint32_t> ParseHexPattern(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    std::uint32_t pattern = 0;
    int significant = 0;
    for (char c : digits) {
        const auto value = HexDigitValue(c);
        if (!value) return std::nullopt;
        if (pattern != 0 || *value != 0) ++significant;
        if (significant > kMaxHexDigits) return std::nullopt;
        pattern = pattern << 4 | static_cast<std::uint32_t>(*value);
    }
    return pattern;
}

// The magnitude of a decimal text, as long as it stays within 2^31.
std::optional<std::uint32_t> ParseDecimalMagnitude(std::string_view digits) {
    // 2^31 is let through so that "-2147483648" parses; the positive case is refused by the
    // caller.
    constexpr std::uint32_t kLimit = 2147483648u;
    if (digits.empty()) return std::nullopt;
    std::uint64_t magnitude = 0;
    for (char c : digits) {
        if (!IsDecimalDigit(c)) return std::nullopt;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        // Checked after each digit, the 64-bit value stays below 2^31 · 10 + 9 and cannot wrap.
        if (magnitude > kLimit) return std::nullopt;
    }
    return static_cast<std::uint32_t>(magnitude);
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    // On an all-space or empty text find_first_not_of gives npos; min clamps it to the size,
    // leaving an empty view that the parsers refuse.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    if (const auto prefix = HexPrefixLength(text); prefix != 0) {
        const auto pattern = ParseHexPattern(text.substr(prefix));
        if (!pattern) return std::nullopt;
        // Negation is unsigned and wraps: "-0x10" gives 0xFFFFFFF0, read as -16.
        return static_cast<std::int32_t>(negative ? 0u - *pattern : *pattern);
    }
    const auto magnitude = ParseDecimalMagnitude(text);
    if (!magnitude || (*magnitude == 2147483648u && !negative)) return std::nullopt;
    return static_cast<std::int32_t>(negative ? 0u - *magnitude : *magnitude);
}

}  // namespace

std::int32_t StrToInt(std::string_view text) {
    if (const auto value = ParseInteger(text)) return *value;
    throw EConvertError("''" + std::string(text) + "'' is not a valid integer value");
}

std::string IntToStr(std::int32_t value) {
    // FormatInt returns the end pointer, so the string needs no terminator in the buffer.
    char buffer[kMaxIntTextLength];
    return std::string(buffer, FormatInt(buffer, value));
}

}  // namespace numtext
