// The report as a saved file holds it, and its lines broken into printed rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "win32/report_file.h"
#include "win32/report_print.h"

namespace {

TEST(ReportFileText, Utf8WithEveryLineBreakCrLf) {
    struct Case {
        std::wstring report;
        std::string file;
    };
    const Case cases[] = {
        {L"", ""},
        {L"Resolucao\r\n x[1] = 2 \r\n", "Resolucao\r\n x[1] = 2 \r\n"},  // as the report holds it
        {L"a\nb\n", "a\r\nb\r\n"},                                        // a lone line feed
        {L"a\rb\r", "a\r\nb\r\n"},                                        // a lone carriage return
        {L"\n\r\n\r", "\r\n\r\n\r\n"},
        {L"ção \xD83D\xDE00", "\xC3\xA7\xC3\xA3o \xF0\x9F\x98\x80"},  // UTF-8, a pair in four bytes
    };
    for (const Case& c : cases) EXPECT_EQ(ReportFileText(c.report), c.file);
}

// A width of so many characters, each as wide as any other.
auto FittingCharacters(std::size_t width) {
    return [width](std::wstring_view text) { return std::min(text.size(), width); };
}

TEST(WrappedRows, EachLineBrokenAtItsLastSpaceThatFits) {
    using Rows = std::vector<std::wstring>;
    struct Case {
        std::wstring report;
        Rows rows;
    };
    const Case cases[] = {
        {L"", {}},
        {L"\r\n", {L""}},                              // one empty line
        {L"abc\r\n\r\nde", {L"abc", L"", L"de"}},      // the last line without a break
        {L"12345", {L"12345"}},                        // just fits
        {L"ab cd ef", {L"ab cd", L"ef"}},              // the space after the fit
        {L"abc defgh", {L"abc", L"defgh"}},            // at the last space that fits
        {L"abcdefghijk", {L"abcde", L"fghij", L"k"}},  // no space: where nothing fits
        {L" abcdefg", {L" abcd", L"efg"}},             // a leading space is not a break
        {L"x[1] = 2 \r\n", {L"x[1]", L"= 2 "}},        // the space at the break dropped
        {L"a\nb", {L"a", L"b"}},                       // lone line feeds
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WrappedRows(c.report, FittingCharacters(5)), c.rows);
    }
}

TEST(WrappedRows, NeverBetweenTheHalvesOfAPairAndAtLeastOneCharacter) {
    const std::wstring pair = L"\xD83D\xDE00";
    EXPECT_EQ(WrappedRows(L"ab" + pair, FittingCharacters(3)),
              (std::vector<std::wstring>{L"ab", pair}));
    EXPECT_EQ(WrappedRows(L"abc", FittingCharacters(0)),
              (std::vector<std::wstring>{L"a", L"b", L"c"}));
}

}  // namespace
