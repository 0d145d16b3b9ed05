/*
 * Generates exact decimal values from several random sources and writes them as texts a user might
 * type at a real-number prompt, along with texts the prompts reject. Each value is a DecimalValue:
 * a sign, a digit string and a power of ten. MakeValue dispatches to a generator. Some generators
 * draw a double's bits and read its digits back through std::to_chars and Parsed, while others
 * build digit strings directly. RealText then picks a notation through Notation, Scientific or
 * Fixed and adds signs, zeros and spaces. Times and Nudged derive exact neighbours of a value.
 */
#include "tests/fidelity/real_texts.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <span>
#include <vector>

namespace fidelity {
namespace {

// The longest text RealText returns; when Notation's text plus the prefix and up to three trailing
// spaces would pass it, RealText uses Scientific instead.
constexpr std::size_t kMaxAnswerLength = 255;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits may begin with zeros, so the string is not normalised; LeadingDigits is for callers
// that need a nonzero lead.
std::string Digits(RandomSource& random, int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + random.Below(10));
    return digits;
}

// count digits, the first of them not a zero.
std::string LeadingDigits(RandomSource& random, int count) {
    // With count 1 the tail is empty; a first digit of 1 to 9 makes the digit count equal the
    // value's decimal length, which WideRange and Huge use to set the magnitude.
    std::string digits = std::to_string(random.Between(1, 9));
    return digits.append(Digits(random, count - 1));
}

// A text of the form [-]d[.ddd][e[+|-]ddd], as the literals below and std::to_chars write them.
DecimalValue Parsed(std::string_view text) {
    DecimalValue value{false, "", 0};
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        value.negative = true;
        ++i;
    }
    int fractionDigits = 0;
    bool inFraction = false;
    // The point is skipped, not stored: every digit is appended and those after the point are
    // counted, so the point's place survives only as fractionDigits.
    for (; i < text.size() && (IsDigit(text[i]) || text[i] == '.'); ++i) {
        if (text[i] == '.') {
            inFraction = true;
        } else {
            value.digits += text[i];
            if (inFraction) ++fractionDigits;
        }
    }
    int exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // std::from_chars takes a leading '-' but not '+', so a '+' after the letter is stepped
        // over; zero-padded exponents such as "e-02" from to_chars read as -2.
        std::from_chars(text.data() + i + 1 + (text[i + 1] == '+' ? 1 : 0),
                        text.data() + text.size(), exponent);
    }
    // The exponent minus the fraction digits places the point: "1.25e3" gives digits "125", 2
    // fraction digits, exponent 3 and power 1, that is 125×10^1; "0.01" gives "001" and power -2.
    value.power = exponent - fractionDigits;
    return value;
}

// The double's digits: the shortest that read back to it, or rounded to 1 to 17 digits.
DecimalValue DigitsOfDouble(double x, RandomSource& random) {
    // Scientific format writes one digit before the point, so the parse is exact. Half the time
    // the text is the shortest that reads back to the double; otherwise precision 0 to 16 gives 1
    // to 17 significant digits, and trailing zeros are kept: 0.01 at precision 2 is "1.00e-02",
    // digits "100", power -4.
    std::array<char, 64> text;
    const auto end = random.Chance(1, 2)
                         ? std::to_chars(text.data(), text.data() + text.size(), x,
                                         std::chars_format::scientific)
                         : std::to_chars(text.data(), text.data() + text.size(), x,
                                         std::chars_format::scientific, random.Between(0, 16));
    return Parsed({text.data(), end.ptr});
}

double DoubleFromBits(std::uint64_t sign, std::uint64_t exponentField, std::uint64_t fraction) {
    // The sign goes to bit 63 and the exponent field to bits 52 to 62. The fraction is cut to its
    // low 52 bits, so a full random word may be passed. sign must be 0 or 1, and exponentField at
    // most 2047.
    return std::bit_cast<double>(sign << 63 | exponentField << 52 |
                                 (fraction & ((1ull << 52) - 1)));
}

// Below 1 in magnitude, mostly from 1/16 up: binary exponents -1 to -4, now and then to -41.
double UnitDouble(RandomSource& random) {
    // Field 1022 is binary exponent -1, values in [0.5, 1). Three times in four the field is 1019
    // to 1022; otherwise it goes down to 982, values in [2^-41, 2^-40).
    const auto exponentField = 1022 - (random.Chance(3, 4) ? random.Below(4) : random.Below(41));
    const std::uint64_t sign = random.Below(2);
    const std::uint64_t fraction = random.Next();
    return DoubleFromBits(sign, exponentField, fraction);
}

// Any finite double: exponent fields uniform, subnormals (field 0) with fractions of every length.
double AnyDouble(RandomSource& random) {
    const std::uint64_t sign = random.Below(2);
    const std::uint64_t fraction = random.Next();
    // One time in eight the double is subnormal: field 0 with the fraction shifted right by 0 to
    // 63 bits. Shifts above 12 leave fewer than 52 significant bits, down to one or none, so tiny
    // values and zero come up too.
    if (random.Chance(1, 8)) return DoubleFromBits(sign, 0, fraction >> random.Below(64));
    // Below(2047) gives fields 0 to 2046, never the all-ones field of infinities and NaNs, so the
    // result is always finite; one draw in sixteen takes 2046, the top binade.
    const std::uint64_t exponentField = random.Chance(1, 16) ? 2046 : random.Below(2047);
    return DoubleFromBits(sign, exponentField, fraction);
}

// Values that matter to the arithmetic and to the verdict, as a tester would type them.
constexpr std::string_view kSpecialValues[] = {
    "0",
    "0",
    "0",
    "1",
    "1",
    "1",
    "2",
    "3",
    "3",
    "10",
    "12",
    "17",
    "0.5",
    "0.25",
    "0.1",
    "0.2",
    "0.3333333333333333",
    "0.6666666666666666",
    "0.3333333333333333333333",
    "1.0000000000000002",
    "0.9999999999999999",
    "0.99999999999999999999",
    "3.0000000000000004",
    "9007199254740993",
    "18446744073709551615",
    "4503599627370496.5",
    "999999999999999.5",
    "1e15",
    "1e22",
    "1e23",
    "1e-5",
    "9.5367431640625e-7",
    "0.01",
    "0.01",
    "0.009",
    "0.0099999999999999",
    "0.010000000000000002",
    "0.00999999999999999981",
    "1e-310",
    "1e-310",
    "9.999999999999969e-311",
    "5e-324",
    "5e-324",
    "4.9406564584124654e-324",
    "2.4703282292062328e-324",
    "2.4703282292062327e-324",
    "1e-320",
    "2.2250738585072014e-308",
    "2.2250738585072014e-308",
    "2.2250738585072009e-308",
    "2.225073858507201e-308",
    "4.450147717014403e-308",
    "1.7976931348623157e308",
    "1.7976931348623158e308",
    "8.98846567431158e307",
    "1e308",
    "1e300",
    "1e-300",
    "1e-400",
    "21.0100993613",
};

// A tester's few awkward values, typed again and again: their quotients and sums meet.
constexpr std::string_view kFewValues[] = {
    "0", "1", "3", "2", "1e-310", "5e-324", "2.2250738585072014e-308", "0.009", "0.01",
};

// Keeps the table's order; an entry repeated in a table, such as "0", appears as many times in the
// result.
std::vector<DecimalValue> ParsedValues(std::span<const std::string_view> texts) {
    std::vector<DecimalValue> values;
    for (const std::string_view text : texts) values.push_back(Parsed(text));
    return values;
}

DecimalValue OneWithEitherSign(const std::vector<DecimalValue>& values, RandomSource& random) {
    DecimalValue value = random.Pick(values);
    // The sign is drawn afresh and replaces the table's, so even zero can come out as "-0".
    value.negative = random.Chance(1, 2);
    return value;
}

DecimalValue SmallInteger(RandomSource& random) {
    // Seven times in eight the integer lies in -10 to 10, otherwise in -1000000 to 1000000; a zero
    // is never negative here.
    const int bound = random.Chance(7, 8) ? 10 : 1000000;
    const int n = random.Between(-bound, bound);
    return {n < 0, std::to_string(n < 0 ? -n : n), 0};
}

DecimalValue ShortDecimal(RandomSource& random) {
    // The integer's digits get 1 to 3 more digits, and the power, drawn apart from them, places
    // the point: -7 with "35" and power -3 is -735×10^-3, that is -0.735.
    DecimalValue value = SmallInteger(random);
    value.digits += Digits(random, random.Between(1, 3));
    value.power = -random.Between(1, 4);
    return value;
}

DecimalValue LongDecimal(RandomSource& random) {
    const int length = random.Between(16, 30);
    // Power -length puts the point before all 16 to 30 digits, which may start with zeros, and the
    // extra -4 to 4 shifts it, so the value stays below 10^4 while carrying more digits than a
    // double holds.
    return {random.Chance(1, 2), Digits(random, length), -length + random.Between(-4, 4)};
}

DecimalValue WideRange(RandomSource& random) {
    const int length = random.Between(1, 20);
    const int magnitude = random.Between(-345, 309);  // of the value, as a power of ten
    // With a nonzero first digit, the value lies in [10^(magnitude-1), 10^magnitude): length 3 and
    // magnitude 309 give ddd×10^306, from 10^308 up to just under 10^309.
    return {random.Chance(1, 2), LeadingDigits(random, length), magnitude - length};
}

DecimalValue NearTolerance(RandomSource& random) {
    // One time in three the double is 0.01 or up to four steps of its bit pattern either side; for
    // a positive finite double, each step moves to the adjacent representable value.
    if (random.Chance(1, 3)) {
        const double tolerance = 0.01;
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(tolerance);
        const auto step = static_cast<std::uint64_t>(random.Between(0, 4));
        const double x = std::bit_cast<double>(random.Chance(1, 2) ? bits + step : bits - step);
        DecimalValue value = DigitsOfDouble(x, random);
        value.negative = random.Chance(1, 2);
        return value;
    }
    // 0.01 with a few more digits: 0.0099…9d…, 0.0100…0d…
    const bool below = random.Chance(1, 2);
    const int length = random.Between(1, 20);
    std::string digits(below ? "" : "1");
    digits.append(static_cast<std::size_t>(length), below ? '9' : '0');
    digits += Digits(random, random.Between(0, 3));
    const int shown = static_cast<int>(digits.size());
    // The digit count plus 2 or plus 1 keeps the value just under, or at or just over, 0.01: below
    // with length 2 and extra "5" gives "995"×10^-5 = 0.00995; above with extra "7" gives
    // "1007"×10^-5 = 0.01007.
    return {random.Chance(1, 2), digits, below ? -shown - 2 : -shown - 1};
}

DecimalValue Huge(RandomSource& random) {
    const int length = random.Between(1, 17);
    // Magnitude counts the digits before the point, as in WideRange: 300 to 308 seven times in
    // eight, otherwise 309, a value of at least 10^308.
    const int magnitude = random.Chance(7, 8) ? random.Between(300, 308) : 309;
    std::string digits = LeadingDigits(random, length);
    // The fixed 17 digits replace the random ones, and the power below follows their count: 309 -
    // 17 = 292, which reads 1.7976931348623157e308.
    if (magnitude == 309 && random.Chance(1, 2)) digits = "17976931348623157";
    return {random.Chance(1, 2), digits, magnitude - static_cast<int>(digits.size())};
}

// Exponent text: either letter, a sign or none, leading zeros now and then.
std::string ExponentText(int exponent, RandomSource& random) {
    // Negative exponents always get '-', nonnegative ones get '+' one time in three, and one or
    // two padding zeros may precede the digits: -5 can be "e-5" or "E-005".
    std::string text = random.Chance(1, 2) ? "e" : "E";
    if (exponent < 0) {
        text += '-';
    } else if (random.Chance(1, 3)) {
        text += '+';
    }
    if (random.Chance(1, 6)) text.append(static_cast<std::size_t>(random.Between(1, 2)), '0');
    text += std::to_string(exponent < 0 ? -exponent : exponent);
    return text;
}

std::string Zeros(int count) { return std::string(static_cast<std::size_t>(count), '0'); }

// Nothing, or the separator with zeros: "5", "5.", "5.000".
std::string TrailingFraction(std::string_view separator, RandomSource& random) {
    if (random.Chance(1, 2)) return "";
    return std::string(separator) + Zeros(random.Between(0, 4));
}

std::string Scientific(const DecimalValue& v, std::string_view separator, RandomSource& random) {
    // The exponent counts every digit after the first, so leading zeros in digits do no harm:
    // "001" with power -2 becomes "0.01e0", still 0.01, and "125" with power 1 becomes "1.25e3".
    const int exponent = v.power + static_cast<int>(v.digits.size()) - 1;
    std::string text = v.digits.substr(0, 1);
    // A single digit gets the separator only one time in three, as "5.e3"; padding zeros after the
    // fraction leave the value unchanged.
    if (v.digits.size() > 1 || random.Chance(1, 3)) {
        text.append(separator).append(v.digits.substr(1));
        if (random.Chance(1, 6)) text += Zeros(random.Between(1, 6));
    }
    return text + ExponentText(exponent, random);
}

// 0.000ddd, .ddd, ddd.ddd, ddd000: only where that stays short.
std::string Fixed(const DecimalValue& v, std::string_view separator, RandomSource& random) {
    // Digits "12345" with power -2 give point 3 and "123.45"; digits "12" with power -5 give point
    // -3 and "0.00012", or ".00012" one time in four.
    const int point = v.power + static_cast<int>(v.digits.size());  // digits before the point
    if (v.power >= 0) return v.digits + Zeros(v.power) + TrailingFraction(separator, random);
    if (point <= 0) {
        const std::string whole = random.Chance(3, 4) ? "0" : "";
        return whole + std::string(separator) + Zeros(-point) + v.digits;
    }
    const auto split = static_cast<std::size_t>(point);
    std::string text = v.digits.substr(0, split) + std::string(separator) + v.digits.substr(split);
    if (random.Chance(1, 6)) text += Zeros(random.Between(1, 6));
    return text;
}

std::string Notation(const DecimalValue& v, std::string_view separator, RandomSource& random) {
    const int point = v.power + static_cast<int>(v.digits.size());
    // Fixed notation is used only while the point stays within 40 places of the digits, which
    // bounds its padding zeros.
    const bool fixedIsShort = point <= 40 && point >= -40;
    // Cases 0 and 1 each come one time in eight, Scientific one in four, and Fixed, where short,
    // the other half. Digits "123" with power 2 give point 5, so case 1 writes ".123e5".
    switch (random.Below(8)) {
        case 0:
            return v.digits + ExponentText(v.power, random);  // "12345e-3"
        case 1:
            return std::string(separator) + v.digits + ExponentText(point, random);  // ".123e5"
        case 2:
        case 3:
            return Scientific(v, separator, random);
        default:
            return fixedIsShort ? Fixed(v, separator, random) : Scientific(v, separator, random);
    }
}

}  // namespace

DecimalValue MakeValue(ValueSource source, RandomSource& random) {
    switch (source) {
        case ValueSource::kSmallInteger:
            return SmallInteger(random);
        case ValueSource::kShortDecimal:
            return ShortDecimal(random);
        case ValueSource::kLongDecimal:
            return LongDecimal(random);
        case ValueSource::kUnitDouble:
            return DigitsOfDouble(UnitDouble(random), random);
        case ValueSource::kAnyDouble:
            return DigitsOfDouble(AnyDouble(random), random);
        case ValueSource::kSpecial: {
            // Static, so each table is parsed once, on first use, and shared by later calls.
            static const auto values = ParsedValues(kSpecialValues);
            return OneWithEitherSign(values, random);
        }
        case ValueSource::kFewValues: {
            static const auto values = ParsedValues(kFewValues);
            return OneWithEitherSign(values, random);
        }
        case ValueSource::kWideRange:
            return WideRange(random);
        case ValueSource::kNearTolerance:
            return NearTolerance(random);
        case ValueSource::kHuge:
            return Huge(random);
    }
    // Reached only for a value outside the enumeration; the default DecimalValue is zero.
    return {};
}

DecimalValue Times(DecimalValue value, int factor) {
    int carry = 0;
    // Long multiplication from the last digit up; power and sign are untouched. With factors up to
    // 9 the carry is at most 8, so at most one digit is prepended: "58"×7 gives 56 (digit 6, carry
    // 5), then 40 (digit 0, carry 4), so "406".
    for (auto digit = value.digits.rbegin(); digit != value.digits.rend(); ++digit) {
        const int product = (*digit - '0') * factor + carry;
        *digit = static_cast<char>('0' + product % 10);
        carry = product / 10;
    }
    if (carry != 0) value.digits.insert(value.digits.begin(), static_cast<char>('0' + carry));
    return value;
}

DecimalValue Nudged(DecimalValue value, RandomSource& random) {
    char& last = value.digits.back();
    // Adding 1 to 9 modulo 10 always changes the digit: 7 plus 5 gives 2. digits must not be
    // empty.
    last = static_cast<char>('0' + (last - '0' + random.Between(1, 9)) % 10);
    return value;
}

std::string RealText(const DecimalValue& value, std::string_view separator, RandomSource& random) {
    std::string text;
    if (random.Chance(1, 30)) text.append(static_cast<std::size_t>(random.Between(1, 3)), ' ');
    if (value.negative) {
        text += '-';
    } else if (random.Chance(1, 20)) {
        text += '+';
    }
    if (random.Chance(1, 40)) text += Zeros(random.Between(1, 3));
    std::string number = Notation(value, separator, random);
    // The 3 reserves room for the up to three trailing spaces drawn below.
    if (text.size() + number.size() + 3 > kMaxAnswerLength)
        number = Scientific(value, separator, random);
    text += number;
    if (random.Chance(1, 30)) text.append(static_cast<std::size_t>(random.Between(1, 3)), ' ');
    return text;
}

std::string RejectedRealText(std::string_view separator, RandomSource& random) {
    const std::string s(separator);
    // The separator the run does not use, so "1,5" is offered where "." is the separator and "1.5"
    // where "," is.
    const std::string other = separator == "." ? "," : ".";
    const std::string texts[] = {
        "abc",
        "",
        "1" + other + "5",
        "1e500",
        "1e5000",
        "--1",
        "1 2",
        "0x10",
        "1e309",
        "-1e309",
        "+",
        "-",
        "1" + s + s + "5",
        "e5",
        "1e+-5",
        "1,000" + s + "5",
        "NaN",
        "inf",
        "1" + s + "5f",
        "1.7976931348623159e308",
        "-2e308",
        "9" + s + "9e99999",
        "1 e5",
        "5-",
    };
    return random.Pick(texts);
}

}  // namespace fidelity
