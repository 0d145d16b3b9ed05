// Real answers through the ANSI code page, and the error messages with the text as typed.

#include "win32/ansi_answers.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

constexpr const char* kFullwidthOne = "\xef\xbc\x91";   // U+FF11
constexpr const char* kFullwidthFive = "\xef\xbc\x95";  // U+FF15

TEST(ThroughAnsiCodePage, KeepsAsciiTexts) {
    for (const char* text : {"", "1.5", " -2e3 ", "abc", "$A"}) {
        EXPECT_EQ(ThroughAnsiCodePage(text), text);
    }
}

TEST(ThroughAnsiCodePage, GivesFullwidthDigitsTheirBestFitInWesternEurope) {
    if (GetACP() != 1252) GTEST_SKIP() << "ANSI code page " << GetACP();
    EXPECT_EQ(ThroughAnsiCodePage(std::string(kFullwidthOne) + "." + kFullwidthFive), "1.5");
    EXPECT_EQ(ThroughAnsiCodePage("\xc3\xa9"), "\xc3\xa9");  // é is in the code page
}

TEST(AnsiRealAnswers, ConvertsOnlyTheAnswersOfRealPrompts) {
    AnsiRealAnswers answers;
    const std::string typed = std::string(kFullwidthOne);
    EXPECT_EQ(answers.Read(" Forneca o numero de equacoes , tal que 0 < n < 51 ", typed), typed);
    EXPECT_EQ(answers.Read("Outro vetor B", typed), typed);
    EXPECT_EQ(answers.Read("a[i,j]", typed), ThroughAnsiCodePage(typed));
    EXPECT_EQ(answers.Read("b[i]", typed), ThroughAnsiCodePage(typed));
}

TEST(AnsiRealAnswers, QuotesTheLastAnswerAsTypedInTheMessage) {
    AnsiRealAnswers answers;
    const std::string typed = std::string(kFullwidthOne) + "x\xe2\x82\xac\xe4\xb8\x80";  // 1x€一
    const std::string converted = answers.Read("a[i,j]", typed);
    const std::string rest = " is not a valid floating point value";
    EXPECT_EQ(answers.MessageAsTyped("'" + converted + "'" + rest), "'" + typed + "'" + rest);
    EXPECT_EQ(answers.MessageAsTyped("Floating point overflow"), "Floating point overflow");
}

TEST(AnsiRealAnswers, LeavesMessagesOfUnconvertedAnswersAlone) {
    AnsiRealAnswers answers;
    answers.Read("a[i,j]", "'x");
    EXPECT_EQ(answers.MessageAsTyped("''x' is not a valid floating point value"),
              "''x' is not a valid floating point value");
    answers.Read(" Forneca o numero de equacoes , tal que 0 < n < 51 ", "abc");
    EXPECT_EQ(answers.MessageAsTyped("''abc'' is not a valid integer value"),
              "''abc'' is not a valid integer value");
}

}  // namespace
