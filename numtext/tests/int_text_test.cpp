#include "numtext/int_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "numtext/errors.h"

namespace numtext {
namespace {

struct Accepted {
    std::string text;
    std::int32_t value;
};

TEST(StrToInt, AcceptsDecimalAndHexadecimalTexts) {
    const Accepted cases[] = {
        {"0", 0},
        {"2", 2},
        {"   7", 7},  // leading spaces
        {"+5", 5},
        {"-0", 0},
        {"0007", 7},                 // leading zeros
        {"2147483647", 2147483647},  // largest
        {"-2147483648", INT32_MIN},  // smallest
        {"00000000002147483647", 2147483647},
        {"$A", 10},
        {"$a", 10},
        {"0x1f", 31},
        {"0X1F", 31},
        {"x10", 16},
        {"X10", 16},
        {"$7FFFFFFF", 2147483647},
        {"$80000000", INT32_MIN},  // pattern taken as signed
        {"$FFFFFFFF", -1},
        {"-$FFFFFFFF", 1},          // minus negates the pattern
        {"-$80000000", INT32_MIN},  // negation wraps in 32 bits
        {"$000000000000001", 1},    // leading zeros are not significant digits
        {"  -0x10", -16},
        {"+$10", 16},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrToInt(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(StrToInt, RejectsOtherTextsWithTheTextInTheMessage) {
    const std::string rejected[] = {
        "",
        " ",
        "-",  // lone sign
        "+",
        "$",  // lone prefix
        "0x",
        "x",
        "-$",
        "2147483648",   // one past the largest
        "-2147483649",  // one past the smallest
        "99999999999999999999",
        "$100000000",  // nine significant hexadecimal digits
        " 2 ",         // nothing may follow the digits
        "2 ",
        "\t2",  // only spaces lead
        "- 2",  // nothing between sign and digits
        "+-2",
        "1.0",
        "1e3",
        "$G",
        "0x1g",
        "00x1",
        "abc",
        std::string("1\0"
                    "2",
                    3),
        "\xC3\xA9",  // non-ASCII letter
    };
    for (const auto& text : rejected) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted \"" << text << '"';
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "''" + text + "'' is not a valid integer value");
        }
    }
}

TEST(StrToInt, EmptyTextGivesFourApostrophes) {
    EXPECT_THROW(
        {
            try {
                StrToInt("");
            } catch (const EConvertError& e) {
                EXPECT_STREQ(e.what(), "'''' is not a valid integer value");
                throw;
            }
        },
        EConvertError);
}

TEST(IntToStr, WritesPlainDecimalDigits) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(50), "50");
    EXPECT_EQ(IntToStr(-7), "-7");
    EXPECT_EQ(IntToStr(INT32_MIN), "-2147483648");
    EXPECT_EQ(IntToStr(INT32_MAX), "2147483647");
    // Every count of digits, at its edges.
    for (std::int64_t power = 10; power <= 1000000000; power *= 10) {
        for (const std::int64_t value : {power - 1, power, -(power - 1), -power}) {
            EXPECT_EQ(IntToStr(static_cast<std::int32_t>(value)), std::to_string(value));
        }
    }
}

// The examples of numtext/int_text.h, row by row: a value, or the message of the error.
TEST(IntText, TheHeadersExamples) {
    const struct {
        std::string text;
        std::optional<std::int32_t> value;
        std::string message;
    } examples[] = {
        {"  -12", -12, ""},
        {"+007", 7, ""},
        {"$FFFFFFFF", -1, ""},
        {"-0x10", -16, ""},
        {"12 ", std::nullopt, "''12 '' is not a valid integer value"},
        {"2147483648", std::nullopt, "''2147483648'' is not a valid integer value"},
        {"", std::nullopt, "'''' is not a valid integer value"},
    };
    for (const auto& [text, value, message] : examples) {
        try {
            EXPECT_EQ(StrToInt(text), value) << text;
        } catch (const EConvertError& e) {
            EXPECT_FALSE(value) << text;
            EXPECT_EQ(e.Message(), message) << text;
        }
    }
    EXPECT_EQ(IntToStr(INT32_MIN), "-2147483648");
    EXPECT_EQ(IntToStr(50), "50");
}

}  // namespace
}  // namespace numtext
