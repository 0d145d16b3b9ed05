// Real answers through the ANSI code page, and the error messages with the text as typed.

#include "win32/ansi_answers.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "numtext/errors.h"
#include "numtext/float_text.h"

namespace {

constexpr const char* kFullwidthOne = "\xef\xbc\x91";   // U+FF11
constexpr const char* kFullwidthFive = "\xef\xbc\x95";  // U+FF15

// ASCII texts, the empty one included, come back unchanged.
TEST(ThroughAnsiCodePage, KeepsAsciiTexts) {
    for (const char* text : {"", "1.5", " -2e3 ", "abc", "$A"}) {
        EXPECT_EQ(ThroughAnsiCodePage(text), text);
    }
}

TEST(ThroughAnsiCodePage, GivesFullwidthDigitsTheirBestFitInWesternEurope) {
    // The best-fit mapping depends on the system's ANSI code page, so this test runs only under
    // 1252.
    if (GetACP() != 1252) GTEST_SKIP() << "ANSI code page " << GetACP();
    EXPECT_EQ(ThroughAnsiCodePage(std::string(kFullwidthOne) + "." + kFullwidthFive), "1.5");
    EXPECT_EQ(ThroughAnsiCodePage("\xc3\xa9"), "\xc3\xa9");  // é is in the code page
}

TEST(NumberFormatFromLocale, ReadsRealsAsTheAnsiCodePageGivesThemAndQuotesThemAsTyped) {
    if (GetACP() != 1252) GTEST_SKIP() << "ANSI code page " << GetACP();
    // Reals are read after passing through ThroughAnsiCodePage, so fullwidth "1.5" parses as 1.5.
    // The error message still quotes the UTF-8 text as typed, not the converted text.
    const numtext::NumberFormat format(".", ThroughAnsiCodePage);
    EXPECT_EQ(numtext::StrToFloat(std::string(kFullwidthOne) + "." + kFullwidthFive, format), 1.5L);
    const std::string typed = std::string(kFullwidthOne) + "x\xe2\x82\xac\xe4\xb8\x80";  // 1x€一
    // The conversion must throw EConvertError; returning normally counts as a failure.
    try {
        numtext::StrToFloat(typed, format);
        ADD_FAILURE() << "no error";
    } catch (const numtext::EConvertError& e) {
        EXPECT_EQ(e.Message(), "'" + typed + "' is not a valid floating point value");
    }
}

}  // namespace
