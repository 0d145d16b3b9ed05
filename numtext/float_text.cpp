#include "numtext/float_text.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "numtext/errors.h"
#include "numtext/powers_of_ten.h"

namespace numtext {
namespace {

// Exponent digits are read only while the exponent stays below this.
constexpr int kExponentDigitLimit = 500;
// While the gathered integer stays below this, each step acc × 10 + digit is exact in a 64-bit
// significand, so integer arithmetic gives the same bits as extended arithmetic.
constexpr std::uint64_t kExactGatherLimit = (UINT64_MAX - 9) / 10;

constexpr int kWorkingDigits = 18;
constexpr int kShownDigits = 15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of a real text gathered as one integer: exactly in 64 bits while that is possible,
// then in extended precision with each step rounded.
class DigitGatherer {
  public:
    // Gathers the digits from p on; returns the first position after them.
    const char* Gather(const char* p, const char* end) {
        p = GatherEightAtATime(p, end);
        for (; p != end && IsDigit(*p); ++p) {
            const auto digit = static_cast<unsigned>(*p - '0');
            if (exact_ && integer_ <= kExactGatherLimit) {
                integer_ = integer_ * 10 + digit;
                continue;
            }
            if (exact_) extended_ = static_cast<Extended>(integer_);
            exact_ = false;
            extended_ = extended_ * 10 + digit;
        }
        return p;
    }

    Extended Value() const { return exact_ ? static_cast<Extended>(integer_) : extended_; }

  private:
    // While eight more digits cannot take the integer to 2^64, every step of acc × 10 + digit is
    // exact, so eight digits may be taken at once.
    static constexpr std::uint64_t kEightDigitLimit = (UINT64_MAX - 99999999) / 100000000;

    const char* GatherEightAtATime(const char* p, const char* end) {
        std::uint64_t chunk;
        while (exact_ && integer_ <= kEightDigitLimit && end - p >= 8 &&
               (std::memcpy(&chunk, p, 8), IsEightDigits(chunk))) {
            integer_ = integer_ * 100000000 + EightDigitsValue(chunk);
            p += 8;
        }
        return p;
    }

    static_assert(std::endian::native == std::endian::little,
                  "eight digits are read as one little-endian word");

    static bool IsEightDigits(std::uint64_t chunk) {
        return ((chunk & 0xF0F0F0F0F0F0F0F0) |
                (((chunk + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) >> 4)) == 0x3333333333333333;
    }

    // The value of eight ASCII digits, the first in the lowest byte.
    static std::uint64_t EightDigitsValue(std::uint64_t chunk) {
        chunk -= 0x3030303030303030;
        chunk = (chunk * 10) + (chunk >> 8);
        chunk = (((chunk & 0x000000FF000000FF) * 0x000F424000000064) +
                 (((chunk >> 16) & 0x000000FF000000FF) * 0x0000271000000001)) >>
                32;
        return chunk;
    }

    bool exact_ = true;
    std::uint64_t integer_ = 0;
    Extended extended_ = 0;
};

bool StartsWith(const char* p, const char* end, std::string_view prefix) {
    if (prefix.size() == 1) return p != end && *p == prefix.front();
    return static_cast<std::size_t>(end - p) >= prefix.size() &&
           std::memcmp(p, prefix.data(), prefix.size()) == 0;
}

const char* SkipSpaces(const char* p, const char* end) {
    while (p != end && *p == ' ') ++p;
    return p;
}

// Reads exponent digits while the exponent is below 500; nullptr when a further digit follows.
const char* ReadExponent(const char* p, const char* end, int& exponent) {
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+')) ++p;
    int magnitude = 0;
    for (; p != end && IsDigit(*p); ++p) {
        if (magnitude >= kExponentDigitLimit) return nullptr;
        magnitude = magnitude * 10 + (*p - '0');
    }
    exponent = negative ? -magnitude : magnitude;
    return p;
}

std::optional<Extended> ParseReal(std::string_view text, std::string_view separator) {
    const char* p = text.data();
    const char* const end = p + text.size();
    p = SkipSpaces(p, end);
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+')) ++p;

    DigitGatherer digits;
    const char* const wholeStart = p;
    p = digits.Gather(p, end);
    const bool hasDigits = p != wholeStart;
    const bool hasSeparator = !separator.empty() && StartsWith(p, end, separator);
    long long fractionDigits = 0;
    if (hasSeparator) {
        const char* const fractionStart = p + separator.size();
        p = digits.Gather(fractionStart, end);
        fractionDigits = p - fractionStart;
    }
    if (!hasDigits && !hasSeparator) return std::nullopt;

    int exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        p = ReadExponent(p + 1, end, exponent);
        if (p == nullptr) return std::nullopt;
    }
    if (SkipSpaces(p, end) != end) return std::nullopt;

    const long long power = exponent - fractionDigits;
    const Extended magnitude =
        power < -kMaxScalePower ? 0 : ScaleByPowerOfTen(digits.Value(), static_cast<int>(power));
    if (IsInfinite(magnitude)) return std::nullopt;
    return negative ? -magnitude : magnitude;
}

// |value| = 0.d1 d2 ... × 10^exponent, with at most 15 digits and no trailing zeros.
struct DecimalDigits {
    char digits[kWorkingDigits];
    int count;
    int exponent;
};

// y / 10 rounded to an integer, ties to even; the same as rounding the extended quotient, whose
// fraction keeps at least four bits for y below 2^64.
std::uint64_t RoundedTenth(std::uint64_t y) {
    const std::uint64_t quotient = y / 10;
    const std::uint64_t remainder = y % 10;
    return quotient + (remainder > 5 || (remainder == 5 && (quotient & 1) != 0) ? 1 : 0);
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

DecimalDigits EighteenDigits(Extended magnitude) {
    constexpr std::uint64_t kLowest = 100000000000000000;  // 10^17
    constexpr std::uint64_t kBeyond = 10 * kLowest;        // 10^18
    int exponent = ((BinaryExponent(magnitude) * 19728) >> 16) + 1;
    // The estimate is at most one too low or too high, so y stays below 2.4 × 10^18 < 2^63.
    auto y = static_cast<std::uint64_t>(
        RoundToInteger(ScaleByPowerOfTen(magnitude, kWorkingDigits - exponent)));
    if (y >= kBeyond) {
        y = RoundedTenth(y);
        ++exponent;
    }
    if (y < kLowest) {
        y *= 10;
        --exponent;
    }
    DecimalDigits result{{}, kWorkingDigits, exponent};
    for (int i = kWorkingDigits - 2; i >= 0; i -= 2, y /= 100) {
        std::memcpy(result.digits + i, kDigitPairs + 2 * (y % 100), 2);
    }
    return result;
}

void RoundToShownDigits(DecimalDigits& d) {
    d.count = kShownDigits;
    if (d.digits[kShownDigits] >= '5') {
        int i = kShownDigits - 1;
        for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits[0] = '1';
            d.count = 1;
            ++d.exponent;
        }
    }
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
}

class TextWriter {
  public:
    explicit TextWriter(char* buffer) : end_(buffer) {}
    void Put(char c) { *end_++ = c; }
    void Put(std::string_view text) {
        if (text.size() == 1) return Put(text.front());  // the usual separator, without a call
        std::memcpy(end_, text.data(), text.size());
        end_ += text.size();
    }
    void Repeat(char c, int count) {
        for (int i = 0; i < count; ++i) Put(c);
    }
    char* End() const { return end_; }

  private:
    char* end_;
};

void WriteFixed(TextWriter& out, const DecimalDigits& d, std::string_view separator) {
    const std::string_view digits(d.digits, static_cast<std::size_t>(d.count));
    if (d.exponent <= 0) {
        out.Put('0');
        out.Put(separator);
        out.Repeat('0', -d.exponent);
        out.Put(digits);
        return;
    }
    const auto whole = static_cast<std::size_t>(d.exponent);
    out.Put(digits.substr(0, whole));
    if (whole >= digits.size()) {
        out.Repeat('0', static_cast<int>(whole - digits.size()));
        return;
    }
    out.Put(separator);
    out.Put(digits.substr(whole));
}

void WriteScientific(TextWriter& out, const DecimalDigits& d, std::string_view separator) {
    out.Put(d.digits[0]);
    if (d.count > 1) {
        out.Put(separator);
        out.Put(std::string_view(d.digits + 1, static_cast<std::size_t>(d.count - 1)));
    }
    out.Put('E');
    const int exponent = d.exponent - 1;
    if (exponent < 0) out.Put('-');
    char digits[8];
    int length = 0;
    for (int rest = std::abs(exponent); length == 0 || rest != 0; rest /= 10) {
        digits[length++] = static_cast<char>('0' + rest % 10);
    }
    while (length > 0) out.Put(digits[--length]);
}

}  // namespace

Extended StrToFloat(std::string_view text, std::string_view separator) {
    if (const auto value = ParseReal(text, separator)) return *value;
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

char* FormatFloat(char* buffer, Extended value, std::string_view separator) {
    if (separator.size() > kMaxSeparatorBytes) {
        throw std::invalid_argument("decimal separator longer than one character");
    }
    TextWriter out(buffer);
    if (value == 0) {
        out.Put('0');
        return out.End();
    }
    if (IsNegative(value)) out.Put('-');
    DecimalDigits digits = EighteenDigits(Abs(value));
    RoundToShownDigits(digits);
    if (digits.exponent >= -3 && digits.exponent <= 15) {
        WriteFixed(out, digits, separator);
    } else {
        WriteScientific(out, digits, separator);
    }
    return out.End();
}

std::string FloatToStr(Extended value, std::string_view separator) {
    char buffer[kMaxFloatTextLength];
    return std::string(buffer, FormatFloat(buffer, value, separator));
}

}  // namespace numtext
