#include "numtext/float_text.h"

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

class RealTextParser {
  public:
    RealTextParser(std::string_view text, std::string_view separator)
        : text_(text), separator_(separator) {}

    std::optional<Extended> Parse() {
        SkipSpaces();
        const bool negative = Accept('-');
        if (!negative) Accept('+');
        const bool hasDigits = GatherDigits(false);
        const bool hasSeparator = AcceptSeparator();
        if (hasSeparator) GatherDigits(true);
        if (!hasDigits && !hasSeparator) return std::nullopt;
        int exponent = 0;
        if (Accept('E') || Accept('e')) {
            const auto read = ReadExponent();
            if (!read) return std::nullopt;
            exponent = *read;
        }
        SkipSpaces();
        if (pos_ != text_.size()) return std::nullopt;

        const Extended magnitude = Scale(exponent - fractionDigits_);
        if (std::isinf(magnitude)) return std::nullopt;
        return negative ? -magnitude : magnitude;
    }

  private:
    bool AtEnd() const { return pos_ == text_.size(); }

    void SkipSpaces() {
        while (!AtEnd() && text_[pos_] == ' ') ++pos_;
    }

    bool Accept(char c) {
        if (AtEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    bool AcceptSeparator() {
        if (separator_.empty() || !text_.substr(pos_).starts_with(separator_)) return false;
        pos_ += separator_.size();
        return true;
    }

    // Appends the digits at the current position to the gathered integer.
    bool GatherDigits(bool fraction) {
        const std::size_t start = pos_;
        for (; !AtEnd() && IsDigit(text_[pos_]); ++pos_) {
            const int digit = text_[pos_] - '0';
            if (exact_ && integer_ <= kExactGatherLimit) {
                integer_ = integer_ * 10 + static_cast<std::uint64_t>(digit);
            } else {
                if (exact_) extended_ = static_cast<Extended>(integer_);
                exact_ = false;
                extended_ = extended_ * 10 + digit;
            }
            if (fraction) ++fractionDigits_;
        }
        return pos_ != start;
    }

    std::optional<int> ReadExponent() {
        const bool negative = Accept('-');
        if (!negative) Accept('+');
        int exponent = 0;
        for (; !AtEnd() && IsDigit(text_[pos_]); ++pos_) {
            if (exponent >= kExponentDigitLimit) return std::nullopt;
            exponent = exponent * 10 + (text_[pos_] - '0');
        }
        return negative ? -exponent : exponent;
    }

    Extended Scale(long long power) const {
        const Extended gathered = exact_ ? static_cast<Extended>(integer_) : extended_;
        if (power <= -(kMaxScalePower + 1)) return 0;
        return ScaleByPowerOfTen(gathered, static_cast<int>(power));
    }

    std::string_view text_;
    std::string_view separator_;
    std::size_t pos_ = 0;
    bool exact_ = true;
    std::uint64_t integer_ = 0;
    Extended extended_ = 0;
    long long fractionDigits_ = 0;
};

// |value| = 0.d1 d2 ... × 10^exponent, with at most 15 digits and no trailing zeros.
struct DecimalDigits {
    char digits[kWorkingDigits];
    int count;
    int exponent;
};

DecimalDigits EighteenDigits(Extended magnitude) {
    int exponent = ((ilogbl(magnitude) * 19728) >> 16) + 1;
    Extended scaled = nearbyintl(ScaleByPowerOfTen(magnitude, kWorkingDigits - exponent));
    if (scaled >= 1e18L) {
        scaled = nearbyintl(scaled / 10);
        ++exponent;
    }
    if (scaled < 1e17L) {
        scaled = scaled * 10;
        --exponent;
    }
    auto integer = static_cast<std::uint64_t>(scaled);
    DecimalDigits result{{}, kWorkingDigits, exponent};
    for (int i = kWorkingDigits - 1; i >= 0; --i, integer /= 10) {
        result.digits[i] = static_cast<char>('0' + integer % 10);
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
    explicit TextWriter(char* buffer) : start_(buffer), end_(buffer) {}
    void Put(char c) { *end_++ = c; }
    void Put(std::string_view text) {
        std::memcpy(end_, text.data(), text.size());
        end_ += text.size();
    }
    void Repeat(char c, int count) {
        for (int i = 0; i < count; ++i) Put(c);
    }
    std::size_t Length() const { return static_cast<std::size_t>(end_ - start_); }

  private:
    char* start_;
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
    if (const auto value = RealTextParser(text, separator).Parse()) return *value;
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

std::size_t FormatFloat(char (&buffer)[kMaxFloatTextLength], Extended value,
                        std::string_view separator) {
    if (separator.size() > kMaxSeparatorBytes) {
        throw std::invalid_argument("decimal separator longer than one character");
    }
    TextWriter out(buffer);
    if (value == 0) {
        out.Put('0');
        return out.Length();
    }
    if (std::signbit(value)) out.Put('-');
    DecimalDigits digits = EighteenDigits(std::fabs(value));
    RoundToShownDigits(digits);
    if (digits.exponent >= -3 && digits.exponent <= 15) {
        WriteFixed(out, digits, separator);
    } else {
        WriteScientific(out, digits, separator);
    }
    return out.Length();
}

std::string FloatToStr(Extended value, std::string_view separator) {
    char buffer[kMaxFloatTextLength];
    return std::string(buffer, FormatFloat(buffer, value, separator));
}

}  // namespace numtext
