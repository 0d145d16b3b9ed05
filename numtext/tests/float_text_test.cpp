// Expected values not given as examples were derived with tools/extended_model.py, an exact
// rational model of the conversions that rounds every step to a 64-bit significand; hexadecimal
// literals state the exact extended or double result.

#include "numtext/float_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "numtext/double_format.h"
#include "numtext/errors.h"
#include "numtext/powers_of_ten.h"
#include "numtext/real_store.h"

namespace numtext {
namespace {

std::string ConversionMessage(const std::string& text, std::string_view separator) {
    try {
        StrToFloat(text, separator);
    } catch (const EConvertError& e) {
        return e.Message();
    }
    return "accepted";
}

double Stored(Extended value) {
    double target = 0;
    StoreReal(target, value);
    return target;
}

struct Parsed {
    std::string text;
    std::string_view separator;
    Extended value;
};

TEST(StrToFloat, AcceptedTextsGiveTheGatheredAndScaledValue) {
    const Parsed cases[] = {
        {"1,5", ",", 1.5L},
        {"1.5", ".", 1.5L},
        {"-0,25", ",", -0.25L},
        {"1e3", ",", 1000.0L},
        {"1E3", ",", 1000.0L},
        {"1,5e3", ",", 1500.0L},
        {",", ",", 0.0L},  // a lone separator reads as 0
        {".5", ".", 0.5L},
        {"5.", ".", 5.0L},
        {"+.5", ".", 0.5L},
        {"1e", ".", 1.0L},  // exponent digits may be missing
        {"1e+", ".", 1.0L},
        {"1e-", ".", 1.0L},
        {".e7", ".", 0.0L},
        {"  2.5  ", ".", 2.5L},  // spaces before and after
        {"1" + std::string(10000, ' '), ".", 1.0L},
        {"1e00000000003", ".", 1000.0L},        // leading exponent zeros never reach the limit
        {"0.1", ".", 0xCCCCCCCCCCCCCCCDp-67L},  // 1 / 10 rounded once
        {"1e-2", ".", 0xA3D70A3D70A3D70Ap-70L},
        {"1e500", ".", 0xF9B2FF649B8695D7p1597L},  // beyond double, within extended
        {"1e309", ".", 0xB201833B35D63F73p963L},
        // gathering rounds once the integer needs more than 64 bits
        {"18446744073709551615", ".", 0xFFFFFFFFFFFFFFFFp0L},
        {"18446744073709551616", ".", 0x8000000000000000p1L},
        {"123456789012345678901234567890", ".", 0xC77487FB61B9F076p33L},
        {"0.30000000000000000000000000001", ".", 0x999999999999999Ap-65L},
        {"1.7976931348623157e308", ".", 0xFFFFFFFFFFFFF7ACp960L},
        {"0." + std::string(5200, '0') + "1", ".", 0.0L},  // power beyond -5119 gives 0
        {"1\xE2\x80\xA2"
         "5",
         "\xE2\x80\xA2", 1.5L},  // a multi-byte separator
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrToFloat(c.text, c.separator), c.value)
            << '"' << c.text.substr(0, 40) << "\" with " << c.separator;
    }
}

TEST(StrToFloat, ShortTextsGiveTheCorrectlyRoundedValue) {
#if LDBL_MANT_DIG != 64
    GTEST_SKIP() << "the reference, the C library's reading, needs long double in the x87 format";
#endif
    // Up to 19 digits gather exactly and 10^k for k <= 27 is exact, so one rounded operation
    // gives the correctly rounded value, which the C library's reading also gives.
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        const int length = 1 + static_cast<int>(random() % 19);
        std::string digits;
        for (int d = 0; d < length; ++d) digits += static_cast<char>('0' + random() % 10);
        const auto point = static_cast<std::size_t>(random() % static_cast<unsigned>(length + 1));
        const int power = static_cast<int>(random() % 55) - 27;
        const int exponent =
            power + (length - static_cast<int>(point));  // fraction digits lower it
        const std::string text =
            digits.substr(0, point) + "." + digits.substr(point) + "e" + std::to_string(exponent);
        EXPECT_EQ(StrToFloat(text, "."), std::strtold(text.c_str(), nullptr)) << text;
    }
}

// StrToFloat as it is defined, one digit at a time in extended arithmetic: the reference for the
// exact integer gathering and the shortcuts of the scaling. Empty when the value is rejected.
std::optional<Extended> StepByStepStrToFloat(const std::string& digits, int fractionDigits,
                                             int exponent, bool negative) {
    Extended accumulated = 0;
    for (char c : digits) accumulated = accumulated * 10 + (c - '0');
    const int power = exponent - fractionDigits;
    const Extended magnitude = power < -kMaxScalePower ? 0 : ScaleByPowerOfTen(accumulated, power);
    if (IsInfinite(magnitude)) return std::nullopt;
    return negative ? -magnitude : magnitude;
}

TEST(StrToFloat, RandomTextsGiveTheValueOfDigitByDigitGathering) {
    std::mt19937_64 random(8);
    for (int trial = 0; trial < 100000; ++trial) {
        const int length = 1 + static_cast<int>(random() % (trial % 32 == 0 ? 5000 : 40));
        std::string digits;
        for (int d = 0; d < length; ++d) {
            digits += static_cast<char>('0' + (random() % 4 == 0 ? 9 : random() % 10));
        }
        const std::size_t point = random() % static_cast<std::size_t>(length + 1);
        const int exponent = static_cast<int>(random() % 999) - 499;
        const bool negative = random() % 2 == 0;
        const std::string text = (negative ? "-" : "") + digits.substr(0, point) + "." +
                                 digits.substr(point) + "e" + std::to_string(exponent);
        const auto expected =
            StepByStepStrToFloat(digits, length - static_cast<int>(point), exponent, negative);
        if (!expected) {
            ASSERT_THROW(StrToFloat(text, "."), EConvertError) << text;
            continue;
        }
        const Extended actual = StrToFloat(text, ".");
        ASSERT_TRUE(actual == *expected && IsNegative(actual) == IsNegative(*expected)) << text;
    }
}

TEST(StrToFloat, NegativeZeroAndSignsApplyLast) {
    EXPECT_TRUE(IsNegative(StrToFloat("-0", ".")));
    EXPECT_TRUE(IsNegative(StrToFloat("-.", ".")));
    EXPECT_EQ(StrToFloat("-1e2", "."), -100.0L);
}

TEST(StrToFloat, TinyValuesBecomeSubnormalDoublesOrZeroWhenStored) {
    EXPECT_EQ(Stored(StrToFloat("4.9e-324", ".")), std::nextafter(0.0, 1.0));
    EXPECT_EQ(Stored(StrToFloat("2.4703282292062328e-324", ".")), std::nextafter(0.0, 1.0));
    EXPECT_EQ(Stored(StrToFloat("2.2250738585072014e-308", ".")), DBL_MIN);
    EXPECT_EQ(Stored(StrToFloat("1e-400", ".")), 0.0);
    EXPECT_EQ(Stored(StrToFloat("1e-4999", ".")), 0.0);
    EXPECT_EQ(Stored(StrToFloat("1.7976931348623158e308", ".")), DBL_MAX);
    EXPECT_THROW(Stored(StrToFloat("1e309", ".")), EOverflow);
}

TEST(StrToFloat, RejectedTextsNameTheTextAsTyped) {
    const std::string rejected[] = {
        "",
        " ",
        std::string(10000, ' '),
        "-",
        "+",
        "e5",       // no digit before the exponent
        "1.5",      // with "," as separator
        "1,000.5",  // no thousands separators
        "\t1",
        "1\t",
        "- 1",
        "1 e5",
        "1e 5",
        "1e5000",                 // fourth exponent digit after 500
        "1e4999",                 // beyond the extended range
        std::string(10000, '9'),  // the gathered integer overflows the extended range
        "INF",
        "NAN",
        "0x10",
        "1,5,",
        "--1",
        std::string("1\0", 2),
        "\xC3\xA9",
    };
    for (const auto& text : rejected) {
        EXPECT_EQ(ConversionMessage(text, ","),
                  "'" + text + "' is not a valid floating point value")
            << '"' << text.substr(0, 40) << '"';
    }
}

TEST(StrToFloat, ExponentDigitsStopAtFiveHundred) {
    EXPECT_EQ(StrToFloat("1e499", "."), StrToFloat("1e0499", "."));
    EXPECT_NO_THROW(StrToFloat("1e4900", "."));  // 490 is below 500 when the fourth digit comes
    EXPECT_EQ(ConversionMessage("1e5000", "."), "'1e5000' is not a valid floating point value");
    EXPECT_EQ(StrToFloat("1e-4999", "."), 0.0L);
}

TEST(PowersOfTen, TableValuesAreTheNearestExtendedValues) {
#if LDBL_MANT_DIG != 64
    GTEST_SKIP() << "the reference, the C library's reading, needs long double in the x87 format";
#endif
    // The C library reads decimal texts with correct rounding: an independent reference.
    for (int power = 0; power < 5120; ++power) {
        const bool inTable = power < 32 || (power < 512 && power % 32 == 0) || power % 512 == 0;
        if (!inTable || power > 4932) continue;
        const std::string text = "1e" + std::to_string(power);
        EXPECT_EQ(ScaleByPowerOfTen(1.0L, power), std::strtold(text.c_str(), nullptr)) << text;
    }
}

std::string DoubleText(double value, std::string_view separator) {
    char buffer[kMaxFloatTextLength];
    return std::string(buffer, FormatDouble(buffer, value, separator));
}

TEST(PowersOfTen, IntegerScalingGivesTheBitsOfExtendedScaling) {
    std::mt19937_64 random(41);
    for (int trial = 0; trial < 200000; ++trial) {
        // Half the significands have few bits set, so that exact products and ties occur.
        const int zeros = trial % 2 == 0 ? 0 : static_cast<int>(random() % 60);
        const std::uint64_t significand = ((random() | 1) << zeros) | (1ull << 63);
        const BinaryParts parts = {significand, static_cast<int>(random() % 2400) - 1200};
        const int power = static_cast<int>(random() % 1400) - 700;
        const BinaryParts scaled = ScaleByPowerOfTen(parts, power);
        const Extended expected =
            ScaleByPowerOfTen(ExtendedFromParts(parts.significand, parts.exponent), power);
        ASSERT_TRUE(ExtendedFromParts(scaled.significand, scaled.exponent) == expected)
            << std::hex << significand << std::dec << " 2^" << parts.exponent << " 10^" << power;
    }
}

// integer / 10^k by the reciprocal against the extended division.
void ExpectReciprocalDivisionExact(std::uint64_t integer, int k) {
    const BinaryParts quotient = DivideByPowerOfTen(integer, k);
    const Extended expected = ScaleByPowerOfTen(static_cast<Extended>(integer), -k);
    EXPECT_TRUE(ExtendedFromParts(quotient.significand, quotient.exponent) == expected)
        << integer << " / 10^" << k;
}

TEST(PowersOfTen, ReciprocalDivisionGivesTheBitsOfExtendedDivision) {
    std::mt19937_64 random(43);
    for (int k = 1; k <= kLargestReciprocalPower; ++k) {
        std::uint64_t fivePower = 1;  // 5^k, or its largest power below 2^64
        for (int i = 0; i < k && fivePower <= UINT64_MAX / 5; ++i) fivePower *= 5;
        for (int trial = 0; trial < 20000; ++trial) {
            ExpectReciprocalDivisionExact(1 + (random() >> (random() % 64)), k);
            ExpectReciprocalDivisionExact(UINT64_MAX - random() % 1000, k);
            // Exact quotients.
            ExpectReciprocalDivisionExact(fivePower * (1 + random() % (UINT64_MAX / fivePower)), k);
        }
    }
    // The quotients nearest to a tie at 64 bits for 10^26: 6.19 units of the 2^-64 of the 64th
    // bit from it.
    for (const std::uint64_t integer : {375099902844997941ull, 750199805689995882ull,
                                        1500399611379991764ull, 2969948746774305111ull}) {
        ExpectReciprocalDivisionExact(integer, 26);
    }
}

struct Formatted {
    double value;
    std::string_view separator;
    std::string text;
};

TEST(FloatToStr, WritesAtMostFifteenSignificantDigits) {
    const Formatted cases[] = {
        // examples with a comma
        {2, ",", "2"},
        {-0.25, ",", "-0,25"},
        {1.0 / 3.0, ",", "0,333333333333333"},
        {0.1 + 0.2, ",", "0,3"},
        {0.0001, ",", "0,0001"},
        {0.00001, ",", "1E-5"},
        {1.5e-7, ",", "1,5E-7"},
        {1e15, ",", "1E15"},
        {1e-100, ",", "1E-100"},
        // zero of either sign
        {0.0, ".", "0"},
        {-0.0, ".", "0"},
        // fixed notation and its limits
        {100, ".", "100"},
        {1e14, ".", "100000000000000"},
        {999999999999999.0, ".", "999999999999999"},
        {999999999999999.4, ".", "999999999999999"},
        {999999999999999.5, ".", "1E15"},  // rounding carries into scientific notation
        {12345.678, ".", "12345.678"},
        {0.000125, ".", "0.000125"},
        {9.999999999999999e-5, ".", "0.0001"},  // rounding carries into fixed notation
        {5e-5, ".", "5E-5"},
        {9.999999999999999, ".", "10"},
        {1.234567899999996, ".", "1.2345679"},  // rounding carries over seven nines
        {1.234567899999991, ".", "1.23456789999999"},
        {2.0 / 3.0, ".", "0.666666666666667"},
        {-1.5, ".", "-1.5"},
        {1234567.0000000001, ".", "1234567"},
        // scientific notation
        {123456789012345678.0, ".", "1.23456789012346E17"},
        {1e22, ".", "1E22"},
        {1e23, ".", "1E23"},
        {DBL_MAX, ".", "1.79769313486232E308"},
        {-DBL_MAX, ",", "-1,79769313486232E308"},
        {DBL_MIN, ".", "2.2250738585072E-308"},
        {4.9e-324, ".", "4.94065645841247E-324"},  // smallest subnormal
        // the sixteenth digit decides, without ties to even
        {1000000000000005.0, ".", "1.00000000000001E15"},
        {1000000000000015.0, ".", "1.00000000000002E15"},
        {1.000000000000005, ".", "1.00000000000001"},
        {1.0000000000000049, ".", "1"},
        {0.12345678901234549, ".", "0.123456789012345"},
        // exact digits ...4999 that the 18-digit scaling rounds to ...5, so the last shown digit
        // rounds up
        {0.8341981132860955, ".", "0.834198113286096"},
        {0.1424641005820525, ".", "0.142464100582053"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatToStr(c.value, c.separator), c.text) << std::hexfloat << c.value;
        EXPECT_EQ(DoubleText(c.value, c.separator), c.text) << std::hexfloat << c.value;
    }
}

// FloatToStr step by step as it is defined, digit characters and all, in extended arithmetic: the
// reference for the integer form of FormatDouble.
std::string StepByStepFloatToStr(double value) {
    if (value == 0) return "0";
    const Extended magnitude = Abs(static_cast<Extended>(value));
    int exponent = FloorLog10OfPowerOfTwo(BinaryExponent(magnitude)) + 1;
    auto y =
        static_cast<std::uint64_t>(RoundToInteger(ScaleByPowerOfTen(magnitude, 18 - exponent)));
    if (y >= 1000000000000000000) {
        y = static_cast<std::uint64_t>(RoundToInteger(static_cast<Extended>(y) / 10));
        ++exponent;
    }
    if (y < 100000000000000000) {
        y = y * 10;
        --exponent;
    }
    std::string digits = std::to_string(y);  // d1 .. d18
    digits.resize(16);
    const bool up = digits[15] >= '5';
    digits.resize(15);
    if (up) {
        std::size_t i = 15;  // one past the digit that takes the carry
        for (; i > 0 && digits[i - 1] == '9'; --i) digits[i - 1] = '0';
        if (i > 0) {
            ++digits[i - 1];
        } else {
            digits = "1";
            ++exponent;
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string text = value < 0 ? "-" : "";
    const auto count = static_cast<int>(digits.size());
    if (exponent >= -3 && exponent <= 15) {
        if (exponent <= 0)
            return text + "0." + std::string(static_cast<std::size_t>(-exponent), '0') + digits;
        if (exponent >= count)
            return text + digits + std::string(static_cast<std::size_t>(exponent - count), '0');
        return text + digits.substr(0, static_cast<std::size_t>(exponent)) + "." +
               digits.substr(static_cast<std::size_t>(exponent));
    }
    text += digits.substr(0, 1);
    if (count > 1) text += "." + digits.substr(1);
    return text + "E" + std::to_string(exponent - 1);
}

TEST(FormatDouble, RandomDoublesGiveTheTextOfTheStepByStepDefinition) {
    std::mt19937_64 random(31);
    for (int trial = 0; trial < 300000; ++trial) {
        std::uint64_t bits = random();
        if (trial % 4 == 0)
            bits &= 0x800FFFFFFFFFFFFF | (random() % 2 == 0 ? 0 : 0x3FF0000000000000);
        double value = numtext::DoubleOfBits(bits);
        if (trial % 4 == 1) {  // few significant bits: exact scaled products, ties included
            const auto odd = static_cast<double>((random() >> (11 + random() % 53)) | 1);
            value = std::ldexp(odd, static_cast<int>(random() % 200) - 100);
        }
        if (!std::isfinite(value)) continue;
        const std::string expected = StepByStepFloatToStr(value);
        ASSERT_EQ(DoubleText(value, "."), expected) << std::hexfloat << value;
        ASSERT_EQ(FloatToStr(value, "."), expected) << std::hexfloat << value;
    }
}

TEST(FormatDouble, PowersOfTenTheirNeighboursAndSubnormalsGiveTheStepByStepText) {
    std::vector<double> values = {DBL_MIN, DBL_MAX, DBL_TRUE_MIN, 0x1p-1022 - 0x1p-1074};
    for (int power = -323; power <= 308; ++power) {
        const double ten = std::strtod(("1e" + std::to_string(power)).c_str(), nullptr);
        for (double v = ten, i = 0; i < 3; ++i, v = std::nextafter(v, 0.0)) values.push_back(v);
        values.push_back(std::nextafter(ten, DBL_MAX));
        values.push_back(ten * 0.9999999999999995);  // digits that round up past nines
    }
    for (int e = -1074; e <= 1023; ++e) values.push_back(std::ldexp(1.0, e));
    for (double value : values) {
        ASSERT_EQ(DoubleText(value, "."), StepByStepFloatToStr(value)) << std::hexfloat << value;
        ASSERT_EQ(DoubleText(-value, ","), FloatToStr(-value, ",")) << std::hexfloat << value;
    }
}

TEST(FloorLog10OfPowerOfTwo, ExactAcrossItsStatedRangeAndNotBeyond) {
    struct Case {
        int e, floorLog10;
    };
    // floor(e · log10 2), from the digits of exact powers: 2^680 has 205 digits.
    const Case exact[] = {{0, 0},   {1, 0},  {-1, -1},   {3, 0},      {4, 1},
                          {-4, -2}, {10, 3}, {680, 204}, {-680, -205}};
    for (const auto& c : exact) EXPECT_EQ(FloorLog10OfPowerOfTwo(c.e), c.floorLog10) << c.e;
    // Just beyond the range: 2^681 has 206 digits (floor 205), the estimate says 204.
    EXPECT_EQ(FloorLog10OfPowerOfTwo(681), 204);
    EXPECT_EQ(FloorLog10OfPowerOfTwo(-681), -205);  // floor is -206
}

TEST(FloatToStr, WritesExtendedValuesBeyondTheDoubleRange) {
    EXPECT_EQ(FloatToStr(1e500L, "."), "1E500");
    EXPECT_EQ(FloatToStr(1e-4000L, "."), "1E-4000");
    EXPECT_EQ(FloatToStr(-2.5e4000L, ","), "-2,5E4000");
}

TEST(FloatToStr, UsesTheSeparatorItIsGiven) {
    EXPECT_EQ(FloatToStr(1.5, "\xE2\x80\xA2"),
              "1\xE2\x80\xA2"
              "5");
    EXPECT_EQ(FloatToStr(1.5, ","), "1,5");
    EXPECT_EQ(StrToFloat("2,5", ","), 2.5L);
}

TEST(StrToFloat, PartsOfRealTextsAreTheCharactersItReads) {
    // A character is part of real texts when a short text holding it reads, with a separator that
    // none of these texts holds.
    const auto readsInSomeText = [](const std::string& c) {
        for (const std::string& text : {c + "1", "1" + c, "1" + c + "1", "1E" + c + "1"}) {
            if (ConversionMessage(text, "\xE2\x82\xAC") == "accepted") return true;
        }
        return false;
    };
    std::vector<std::string> characters = {"\xC2\xA0", "\xD9\xAB", "\xEF\xBC\x95"};  // U+FF15: ５
    for (int byte = 0; byte < 0x80; ++byte) characters.emplace_back(1, static_cast<char>(byte));
    int parts = 0;
    for (const std::string& c : characters) {
        EXPECT_EQ(IsPartOfRealText(c), readsInSomeText(c)) << c;
        parts += IsPartOfRealText(c) ? 1 : 0;
    }
    EXPECT_EQ(parts, 15);  // ten digits, two signs, E, e and the space
}

TEST(NumberFormat, TakesOneCharacterOnly) {
    EXPECT_THROW(NumberFormat(""), std::invalid_argument);
    EXPECT_THROW(NumberFormat(",,"), std::invalid_argument);
    EXPECT_EQ(NumberFormat("\xD9\xAB").Separator(), "\xD9\xAB");
    EXPECT_EQ(NumberFormat().Separator(), ".");
}

// A platform step that turns every character beyond ASCII into "?", as a narrow code page does.
std::string ToAscii(std::string_view text) {
    std::string stepped;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) stepped += c;
        if (byte >= 0xC0) stepped += '?';  // a lead byte; its continuation bytes are dropped
    }
    return stepped;
}

// The message of the conversion's error, or "" when the text reads.
std::string ErrorOf(const std::string& typed, const NumberFormat& format) {
    try {
        StrToFloat(typed, format);
        return "";
    } catch (const EConvertError& e) {
        return e.Message();
    }
}

TEST(NumberFormat, TextStepReachesTheRealButNotTheMessage) {
    const NumberFormat plain(",");
    EXPECT_EQ(StrToFloat("1,5", plain), 1.5L);
    EXPECT_EQ(ErrorOf("1.5", plain), "'1.5' is not a valid floating point value");

    const NumberFormat stepped(",", ToAscii);
    EXPECT_EQ(stepped.Separator(), ",");
    EXPECT_EQ(StrToFloat("1,5", stepped), 1.5L);
    const std::string typed = "1\xE2\x82\xAC";  // 1€, read as 1?
    EXPECT_EQ(ErrorOf(typed, stepped), "'" + typed + "' is not a valid floating point value");
}

TEST(NumberFormat, ASeparatorTheTextStepWouldChangeGivesWayToTheFullStop) {
    const NumberFormat stepped("\xD9\xAB", ToAscii);  // U+066B, outside the step's characters
    EXPECT_EQ(stepped.Separator(), ".");
    EXPECT_EQ(StrToFloat(FloatToStr(1.5, stepped.Separator()), stepped), 1.5L);
    EXPECT_NE(ErrorOf("1\xD9\xAB"
                      "5",
                      stepped),
              "");
    EXPECT_EQ(NumberFormat("\xD9\xAB").Separator(), "\xD9\xAB");  // without a step it stays
}

TEST(DecimalSeparator, LocaleSettingOfOneCharacterElseFullStop) {
    EXPECT_EQ(SeparatorFromLocaleSetting(","), ",");
    EXPECT_EQ(SeparatorFromLocaleSetting("\xD9\xAB"), "\xD9\xAB");  // one two-byte character
    EXPECT_EQ(SeparatorFromLocaleSetting(""), ".");
    EXPECT_EQ(SeparatorFromLocaleSetting(",,"), ".");
}

// The examples of numtext/float_text.h, row by row, with a comma as the separator.
TEST(FloatText, TheHeadersExamples) {
    const struct {
        std::string text;
        std::optional<double> value;  // none where the text is refused
    } readings[] = {
        {"  -2,5e1 ", -25.0}, {"1e3", 1000.0},       {"1e", 1.0},
        {",", 0.0},           {"1.5", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [text, value] : readings) {
        if (value) {
            EXPECT_EQ(Stored(StrToFloat(text, ",")), *value) << text;
        } else {
            EXPECT_EQ(ConversionMessage(text, ","),
                      "'" + text + "' is not a valid floating point value");
        }
    }
    const struct {
        Extended value;
        const char* text;
    } writings[] = {
        {Extended(2), "2"},
        {Extended(-0.25), "-0,25"},
        {Extended(1) / Extended(3), "0,333333333333333"},
        {Extended(0.1) + Extended(0.2), "0,3"},
        {Extended(0.0001), "0,0001"},
        {Extended(0.00001), "1E-5"},
        {Extended(1.5E-7), "1,5E-7"},
        {Extended(1E15), "1E15"},
        {Extended(1E-100), "1E-100"},
    };
    for (const auto& [value, text] : writings) EXPECT_EQ(FloatToStr(value, ","), text);
}

}  // namespace
}  // namespace numtext
