#include "console/console_run.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace console {
namespace {

struct ConsoleResult {
    int status;
    std::string out;
    std::string err;
};

ConsoleResult RunWith(const std::string& input,
                      std::vector<std::string_view> arguments = {"--decimal-separator", ","},
                      bool interactive = false) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = RunConsole(arguments, {in, out, err, interactive});
    return {status, out.str(), err.str()};
}

// The last line of a text that ends with a line break.
std::string LastLine(const std::string& text) {
    const auto start = text.rfind('\n', text.size() - 2);
    return text.substr(start + 1, text.size() - start - 2);
}

TEST(Console, WritesTheReportAndEndsNormally) {
    const auto result = RunWith("1\n5\n10\n");
    EXPECT_EQ(result.status, kExitNormal);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out,
              "Resolucao de sistemas lineares por Fatoracao LU\n"
              " Forneca o numero de equacoes , tal que 0 < n < 51 \n"
              " Forneca a matriz a ser fatorada (linha a linha)\n"
              " \n"
              "Resolucao de sistemas lineares pela Fatoracao LU\n"
              " Matriz fornecida \n"
              "5x[1]\n"
              "  \n"
              "Matrizes L e U\n"
              " \n"
              "      \n"
              "5\n"
              "  \n"
              " Forneca o Vetor B \n"
              " Vetor B na Ordem Inicial\n"
              "10  \n"
              " \n"
              " Vetor B Reordenado\n"
              "10  \n"
              "  \n"
              "Raizes Calculadas\n"
              "x[1] = 2 \n"
              " \n");
}

TEST(Console, SingularSystemEndsNormally) {
    const auto result = RunWith("1\n0\n");
    EXPECT_EQ(result.status, kExitNormal);
    EXPECT_EQ(LastLine(result.out), "Matriz Singular");
}

TEST(Console, ErrorsEndTheRunWithTheMessageAsTheLastLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"abc\n", "''abc'' is not a valid integer value."},
        {"", "'''' is not a valid integer value."},  // end of input: cancelled
        {"1\n", "'' is not a valid floating point value."},
        {"1\n1.5\n", "'1.5' is not a valid floating point value."},
        {"1\n1e309\n", "Floating point overflow."},
    };
    for (const auto& [input, message] : cases) {
        const auto result = RunWith(input);
        EXPECT_EQ(result.status, kExitRunError) << input;
        EXPECT_EQ(LastLine(result.err), message) << input;
    }
}

TEST(Console, ReadsEachLineAsTypedWithoutItsLineEnding) {
    EXPECT_EQ(RunWith("1\r\n5\r\n10\r\n").status, kExitNormal);
    EXPECT_EQ(LastLine(RunWith(" 1 \n").err), "'' 1 '' is not a valid integer value.");
    const auto cut = RunWith("1\n" + std::string(254, ' ') + "1x\n10\n");
    EXPECT_EQ(cut.status, kExitNormal);  // the x beyond 255 characters was cut off
    EXPECT_NE(cut.out.find("\n1x[1]\n"), std::string::npos);
}

TEST(Console, CutsLinesToWhatTheDialogHolds) {
    EXPECT_EQ(CutToDialogLength(std::string(300, 'a')), std::string(255, 'a'));
    EXPECT_EQ(CutToDialogLength("abc"), "abc");
    const std::string e = "\xC3\xA9";             // one UTF-16 unit in two bytes
    const std::string clef = "\xF0\x9D\x84\x9E";  // two UTF-16 units
    std::string accents;
    for (int i = 0; i < 256; ++i) accents += e;
    EXPECT_EQ(CutToDialogLength(accents).size(), 255u * 2);
    EXPECT_EQ(CutToDialogLength(std::string(254, 'a') + clef), std::string(254, 'a'));
}

TEST(Console, DecimalSeparatorOption) {
    const auto point = RunWith("1\n2\n1.5\n", {"--decimal-separator", "."});
    EXPECT_NE(point.out.find("x[1] = 0.75 \n"), std::string::npos);
    const auto comma = RunWith("1\n2\n1,5\n", {"--decimal-separator", ","});
    EXPECT_NE(comma.out.find("x[1] = 0,75 \n"), std::string::npos);
}

TEST(Console, UsageErrorsAndHelp) {
    const std::vector<std::vector<std::string_view>> wrong = {{"--bogus"},
                                                              {"--decimal-separator"},
                                                              {"--decimal-separator", ""},
                                                              {"--decimal-separator", ",,"},
                                                              {"extra"}};
    for (const auto& arguments : wrong) {
        const auto result = RunWith("", arguments);
        EXPECT_EQ(result.status, kExitUsage);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err, "");
    }
    const auto help = RunWith("", {"--help"});
    EXPECT_EQ(help.status, kExitNormal);
    EXPECT_NE(help.out.find("--decimal-separator C"), std::string::npos);
    EXPECT_NE(help.out.find("locale"), std::string::npos);
}

TEST(Console, ShowsPromptsOnlyAtATerminal) {
    const auto quiet = RunWith("1\n5\n10\n", {"--decimal-separator", ","}, false);
    EXPECT_EQ(quiet.err, "");
    const auto shown = RunWith("1\n5\n10\n", {"--decimal-separator", ","}, true);
    EXPECT_EQ(shown.err,
              " Forneca o numero de equacoes , tal que 0 < n < 51 : a[i,j] a[1,1]: b[i]: "
              "Outro vetor B Resolver para outro vetor B? (SIM/NAO): ");
    EXPECT_EQ(shown.out, quiet.out);
}

TEST(Console, LocaleGivesTheSeparator) {
    EXPECT_EQ(DecimalSeparatorFromLocale(), ".");  // the tests run in the C locale
}

}  // namespace
}  // namespace console
