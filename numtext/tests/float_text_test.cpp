// Expected values not given as examples were derived with tools/extended_model.py, an exact
// rational model of the conversions that rounds every step to a 64-bit significand; hexadecimal
// literals state the exact extended or double result.

#include "numtext/float_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>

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
        const int point = static_cast<int>(random() % (length + 1));
        const int power = static_cast<int>(random() % 55) - 27;
        const int exponent = power + (length - point);  // the fraction digits lower the power
        const std::string text =
            digits.substr(0, point) + "." + digits.substr(point) + "e" + std::to_string(exponent);
        EXPECT_EQ(StrToFloat(text, "."), std::strtold(text.c_str(), nullptr)) << text;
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
    }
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
    SetDecimalSeparator(",");
    EXPECT_EQ(FloatToStr(1.5), "1,5");
    EXPECT_EQ(StrToFloat("2,5"), 2.5L);
    SetDecimalSeparator(".");
    EXPECT_EQ(FloatToStr(1.5), "1.5");
}

TEST(DecimalSeparator, SetterTakesOneCharacterOnly) {
    EXPECT_THROW(SetDecimalSeparator(""), std::invalid_argument);
    EXPECT_THROW(SetDecimalSeparator(",,"), std::invalid_argument);
    SetDecimalSeparator("\xD9\xAB");
    EXPECT_EQ(DecimalSeparator(), "\xD9\xAB");
    SetDecimalSeparator(".");
    EXPECT_EQ(DecimalSeparator(), ".");
}

TEST(DecimalSeparator, LocaleSettingOfOneCharacterElseFullStop) {
    EXPECT_EQ(SeparatorFromLocaleSetting(","), ",");
    EXPECT_EQ(SeparatorFromLocaleSetting("\xD9\xAB"), "\xD9\xAB");  // one two-byte character
    EXPECT_EQ(SeparatorFromLocaleSetting(""), ".");
    EXPECT_EQ(SeparatorFromLocaleSetting(",,"), ".");
}

}  // namespace
}  // namespace numtext
