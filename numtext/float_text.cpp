#include "numtext/float_text.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "numtext/double_format.h"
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

bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// The digits of a real text gathered as one integer: exactly in 64 bits while that is possible,
// then in extended precision with each step rounded.
class DigitGatherer {
  public:
    // Gathers the digits from p on; returns the first position after them.
    const char* Gather(const char* p, const char* end) {
        if (exact_) {
            p = GatherExactly(GatherEightAtATime(p, end), end);
            if (p == end || !IsDigit(*p)) return p;
            extended_ = static_cast<Extended>(integer_);  // the next step would not be exact
            exact_ = false;
        }
        for (; p != end && IsDigit(*p); ++p) extended_ = extended_ * 10 + (*p - '0');
        return p;
    }

    Extended Value() const {
        if (!exact_) return extended_;
        // Below 2^63 as a signed integer: one x87 load, without the correction for the top bit.
        if (integer_ >> 63 == 0) return static_cast<Extended>(static_cast<std::int64_t>(integer_));
        return static_cast<Extended>(integer_);
    }

    // True when the value is below 2^64: scaled by a power of ten of at most zero it cannot
    // reach beyond the extended range.
    bool IsExact() const { return exact_; }
    // The value while it is exact.
    std::uint64_t Integer() const { return integer_; }

  private:
    // While eight more digits cannot take the integer to 2^64, every step of acc × 10 + digit is
    // exact, so eight digits may be taken at once.
    static constexpr std::uint64_t kEightDigitLimit = (UINT64_MAX - 99999999) / 100000000;

    // Digit by digit while acc × 10 + digit stays exact in 64 bits.
    const char* GatherExactly(const char* p, const char* end) {
        for (; p != end && IsDigit(*p) && integer_ <= kExactGatherLimit; ++p) {
            integer_ = integer_ * 10 + static_cast<unsigned>(*p - '0');
        }
        return p;
    }

    const char* GatherEightAtATime(const char* p, const char* end) {
        while (exact_ && integer_ <= kEightDigitLimit && end - p >= 8) {
            const std::uint64_t chunk = LoadEightBytes(p);
            if (!IsEightDigits(chunk)) break;
            integer_ = integer_ * 100000000 + EightDigitsValue(chunk);
            p += 8;
        }
        return p;
    }

    // The eight bytes from p as one word, the first in the lowest byte, whatever the machine's
    // byte order; compilers make one load of it.
    static std::uint64_t LoadEightBytes(const char* p) {
        std::uint64_t word = 0;
        for (int i = 0; i < 8; ++i) {
            word |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
        }
        return word;
    }

    // Every byte between '0' (0x30) and '9' (0x39): its high nibble is 3, and adding 6 does not
    // carry its low nibble into the high one (a low nibble above 9 would).
    static bool IsEightDigits(std::uint64_t chunk) {
        constexpr std::uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0;
        constexpr std::uint64_t kSixes = 0x0606060606060606;
        constexpr std::uint64_t kThreeThrees = 0x3333333333333333;  // 3 from each test, per byte
        return ((chunk & kHighNibbles) | (((chunk + kSixes) & kHighNibbles) >> 4)) == kThreeThrees;
    }

    // The value of eight ASCII digits, the first in the lowest byte, in three steps.
    static std::uint64_t EightDigitsValue(std::uint64_t chunk) {
        // '0' off every byte: the digit values d1 .. d8.
        chunk -= 0x3030303030303030;
        // Bytes 0, 2, 4, 6 now hold the pairs 10·d1 + d2, 10·d3 + d4, 10·d5 + d6, 10·d7 + d8.
        chunk = (chunk * 10) + (chunk >> 8);
        // Pairs 1 and 3 times 10^6 (0xF4240, upper half) and 100 (0x64, lower half) meet in bits
        // 32..63 of one product; pairs 2 and 4 times 10^4 (0x2710) and 1 in those of the other.
        constexpr std::uint64_t kPairBytes = 0x000000FF000000FF;
        constexpr std::uint64_t kMillionAndHundred = 0x000F424000000064;
        constexpr std::uint64_t kTenThousandAndOne = 0x0000271000000001;
        return (((chunk & kPairBytes) * kMillionAndHundred) +
                (((chunk >> 16) & kPairBytes) * kTenThousandAndOne)) >>
               32;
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

// A real text taken apart: its digits gathered, the power of ten to scale them by, its sign.
struct RealText {
    DigitGatherer digits;
    long long power = 0;
    bool negative = false;
};

// Takes a real text apart; false when it is not one.
bool ParseReal(std::string_view text, std::string_view separator, RealText& parsed) {
    const char* p = text.data();
    const char* const end = p + text.size();
    p = SkipSpaces(p, end);
    parsed.negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+')) ++p;

    const char* const wholeStart = p;
    p = parsed.digits.Gather(p, end);
    const bool hasDigits = p != wholeStart;
    const bool hasSeparator = !separator.empty() && StartsWith(p, end, separator);
    long long fractionDigits = 0;
    if (hasSeparator) {
        const char* const fractionStart = p + separator.size();
        p = parsed.digits.Gather(fractionStart, end);
        fractionDigits = p - fractionStart;
    }
    if (!hasDigits && !hasSeparator) return false;

    int exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        p = ReadExponent(p + 1, end, exponent);
        if (p == nullptr) return false;
    }
    parsed.power = exponent - fractionDigits;
    return SkipSpaces(p, end) == end;
}

[[noreturn]] void ThrowNotAFloat(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

// |value| = 0.d1 d2 ... × 10^exponent, with at most 15 digits and no trailing zeros; after them
// room for the bytes beyond the last digit that a copy of whole words reads.
struct DecimalDigits {
    char digits[kShownDigits + kDigitCopyBytes];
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

// The digits of n < 10^8 as eight characters, leading zeros included, from four pairs.
void WriteEightDigits(char* out, std::uint32_t n) {
    const std::uint32_t high = n / 10000, low = n % 10000;
    std::memcpy(out, kDigitPairs + 2 * (high / 100), 2);
    std::memcpy(out + 2, kDigitPairs + 2 * (high % 100), 2);
    std::memcpy(out + 4, kDigitPairs + 2 * (low / 100), 2);
    std::memcpy(out + 6, kDigitPairs + 2 * (low % 100), 2);
}

// The digits of n < 10^6 as six characters, leading zeros included, from three pairs.
void WriteSixDigits(char* out, std::uint32_t n) {
    std::memcpy(out, kDigitPairs + 2 * (n / 10000), 2);
    std::memcpy(out + 2, kDigitPairs + 2 * (n / 100 % 100), 2);
    std::memcpy(out + 4, kDigitPairs + 2 * (n % 100), 2);
}

// The shown digits from y, which lies in [10^16, 2.4 × 10^18) after scaling by
// 10^(18 − exponent). y is first brought to 18 digits d1 .. d18 (down when the estimate of the
// exponent was one too low, up when one too high); then rounded to 15 digits on d16 alone,
// carrying to the left, and written without trailing zeros. Past the one division of y into
// d1 .. d9 and d10 .. d18, the digits are worked out in 32 bits: a 64-bit division is a long
// instruction where no multiply gives a product's high half (WebAssembly). Inlined, as is
// EighteenDigits for a double: called, the two made a whole run of the report about 1.1 times as
// long.
[[gnu::always_inline]] inline DecimalDigits DigitsOfScaled(std::uint64_t y, int exponent) {
    constexpr std::uint64_t kLowest = 100000000000000000;  // 10^17
    constexpr std::uint64_t kBeyond = 10 * kLowest;        // 10^18
    constexpr std::uint32_t kNineDigits = 1000000000;      // 10^9
    constexpr std::uint32_t kSixDigits = 1000000;          // 10^6
    if (y >= kBeyond) {
        y = RoundedTenth(y);
        ++exponent;
    }
    if (y < kLowest) {
        y *= 10;
        --exponent;
    }
    auto high = static_cast<std::uint32_t>(y / kNineDigits);         // d1 .. d9
    const auto rest = static_cast<std::uint32_t>(y % kNineDigits);   // d10 .. d18
    std::uint32_t low = rest / 1000 + (rest % 1000 >= 500 ? 1 : 0);  // d10 .. d15, rounded on d16
    if (low == kSixDigits) {                                         // a carry into d9
        low = 0;
        if (++high == kNineDigits) {  // and out of d1: the single digit 1
            high /= 10;
            ++exponent;
        }
    }
    DecimalDigits result{{}, kShownDigits, exponent};
    result.digits[0] = static_cast<char>('0' + high / 100000000);
    WriteEightDigits(result.digits + 1, high % 100000000);
    WriteSixDigits(result.digits + 9, low);
    while (result.count > 1 && result.digits[result.count - 1] == '0') --result.count;
    return result;
}

// The decimal exponent estimated from the binary one; at most one off for every double and for
// the extended values, so y stays below 2.4 × 10^18 < 2^63.
int EstimatedDecimalExponent(int binaryExponent) {
    return FloorLog10OfPowerOfTwo(binaryExponent) + 1;
}

DecimalDigits EighteenDigits(Extended magnitude) {
    const int exponent = EstimatedDecimalExponent(BinaryExponent(magnitude));
    const auto y = static_cast<std::uint64_t>(
        RoundToInteger(ScaleByPowerOfTen(magnitude, kWorkingDigits - exponent)));
    return DigitsOfScaled(y, exponent);
}

// The parts of a positive finite double.
BinaryParts PartsOf(double magnitude) {
    const DoubleFields fields = FieldsOf(magnitude);
    const std::uint64_t integer = fields.Significand();
    const int shift = std::countl_zero(integer);
    return {integer << shift, fields.UnitExponent() - shift};
}

// A value in [2^53, 2^63) rounded to an integer, ties to even, as one extended store rounds it.
std::uint64_t RoundToInteger(BinaryParts value) {
    const int dropped = -value.exponent;  // 2 to 10
    const std::uint64_t kept = value.significand >> dropped;
    const std::uint64_t rest = value.significand << (64 - dropped);  // left-aligned
    constexpr std::uint64_t kHalf = 1ull << 63;
    return kept + (rest > kHalf || (rest == kHalf && (kept & 1) != 0) ? 1 : 0);
}

// The same digits for a double in integer arithmetic: its parts are scaled with the same steps
// and roundings, and no step leaves the extended range (|power| < 350), so the result is the
// same bits as the extended computation's.
[[gnu::always_inline]] inline DecimalDigits EighteenDigits(double magnitude) {
    const BinaryParts parts = PartsOf(magnitude);
    const int exponent = EstimatedDecimalExponent(parts.exponent + 63);
    const BinaryParts scaled = ScaleByPowerOfTen(parts, kWorkingDigits - exponent);
    return DigitsOfScaled(RoundToInteger(scaled), exponent);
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
    // 1 to 16 digits of a DecimalDigits, two words at most: the text has room for the bytes beyond
    // the digits that the last word writes (kMaxFloatTextLength). A copy of a variable length
    // would cost more: in WebAssembly it is a call out of the compiled code.
    void PutDigits(const char* digits, std::size_t count) {
        std::memcpy(end_, digits, kDigitCopyBytes);
        if (count > kDigitCopyBytes) {
            std::memcpy(end_ + kDigitCopyBytes, digits + kDigitCopyBytes, kDigitCopyBytes);
        }
        end_ += count;
    }
    void Repeat(char c, int count) {
        for (int i = 0; i < count; ++i) Put(c);
    }
    char* End() const { return end_; }

  private:
    char* end_;
};

void WriteFixed(TextWriter& out, const DecimalDigits& d, std::string_view separator) {
    const auto count = static_cast<std::size_t>(d.count);
    if (d.exponent <= 0) {
        out.Put('0');
        out.Put(separator);
        out.Repeat('0', -d.exponent);
        out.PutDigits(d.digits, count);
        return;
    }
    const auto whole = static_cast<std::size_t>(d.exponent);
    if (whole >= count) {
        out.PutDigits(d.digits, count);
        out.Repeat('0', static_cast<int>(whole - count));
        return;
    }
    out.PutDigits(d.digits, whole);
    out.Put(separator);
    out.PutDigits(d.digits + whole, count - whole);
}

void WriteScientific(TextWriter& out, const DecimalDigits& d, std::string_view separator) {
    out.Put(d.digits[0]);
    if (d.count > 1) {
        out.Put(separator);
        out.PutDigits(d.digits + 1, static_cast<std::size_t>(d.count - 1));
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

void CheckSeparator(std::string_view separator) {
    if (separator.size() > kMaxSeparatorBytes) {
        throw std::invalid_argument("decimal separator longer than one character");
    }
}

// Fixed notation from 0.0001 up to below 1E15, else scientific.
void WriteDigits(TextWriter& out, const DecimalDigits& digits, std::string_view separator) {
    if (digits.exponent >= -3 && digits.exponent <= 15) {
        WriteFixed(out, digits, separator);
    } else {
        WriteScientific(out, digits, separator);
    }
}

// The text of a real value given as zero or not, its sign and its magnitude (an extended value or
// a double, whose digits come from their own EighteenDigits).
template <class Magnitude>
char* WriteNumber(char* buffer, bool isZero, bool negative, const Magnitude& magnitude,
                  std::string_view separator) {
    CheckSeparator(separator);
    TextWriter out(buffer);
    if (isZero) {
        out.Put('0');
        return out.End();
    }
    if (negative) out.Put('-');
    WriteDigits(out, EighteenDigits(magnitude), separator);
    return out.End();
}

// The gathered digits scaled by 10^power, |power| ≤ kMaxScalePower. With the software type the
// usual texts, whose digits fit in 64 bits and are divided by at most 10^26, take one multiply
// with a reciprocal instead of a division; the x87 unit divides by a double power of ten faster
// than it loads the result.
Extended Scaled(const DigitGatherer& digits, int power) {
#ifdef LU_EXTENDED_IN_SOFTWARE
    if (digits.IsExact() && digits.Integer() != 0 && power < 0 &&
        power >= -kLargestReciprocalPower) {
        const BinaryParts quotient = DivideByPowerOfTen(digits.Integer(), -power);
        return Extended::FromNormalParts(quotient.significand, quotient.exponent);
    }
#endif
    return ScaleByPowerOfTen(digits.Value(), power);
}

}  // namespace

Extended StrToFloat(std::string_view text, std::string_view separator) {
    RealText parsed;
    if (!ParseReal(text, separator, parsed)) ThrowNotAFloat(text);
    const Extended magnitude =
        parsed.power < -kMaxScalePower ? 0 : Scaled(parsed.digits, static_cast<int>(parsed.power));
    const bool mayOverflow = parsed.power > 0 || !parsed.digits.IsExact();
    if (mayOverflow && IsInfinite(magnitude)) ThrowNotAFloat(text);  // beyond the extended range
    return parsed.negative ? -magnitude : magnitude;
}

Extended StrToFloat(std::string_view typed, const NumberFormat& format) {
    if (!format.HasTextStep()) return StrToFloat(typed, format.Separator());
    try {
        return StrToFloat(format.Stepped(typed), format.Separator());
    } catch (const EConvertError&) {
        ThrowNotAFloat(typed);
    }
}

bool IsPartOfRealText(std::string_view character) {
    if (character.size() != 1) return false;  // the parser reads ASCII alone
    const char c = character.front();
    return IsDigit(c) || c == '+' || c == '-' || c == 'E' || c == 'e' || c == ' ';
}

char* FormatFloat(char* buffer, Extended value, std::string_view separator) {
    return WriteNumber(buffer, value == 0, IsNegative(value), Abs(value), separator);
}

char* FormatDouble(char* buffer, double value, std::string_view separator) {
    return WriteNumber(buffer, value == 0, std::signbit(value), std::fabs(value), separator);
}

std::string FloatToStr(Extended value, std::string_view separator) {
    char buffer[kMaxFloatTextLength];
    return std::string(buffer, FormatFloat(buffer, value, separator));
}

}  // namespace numtext
