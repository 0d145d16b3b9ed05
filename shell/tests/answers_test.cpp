#include "shell/answers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shell {
namespace {

using Cells = std::vector<std::string>;

TEST(CutToAnswerLength, CutsAtACharacterBoundary) {
    const std::string clef = "\xF0\x9D\x84\x9E";  // two UTF-16 units
    const std::string euro = "\xE2\x82\xAC";      // one unit in three bytes
    const std::string a254(254, 'a'), a255(255, 'a');
    const std::pair<std::string, std::string> cases[] = {
        {"abc", "abc"},
        {std::string(300, 'a'), a255},
        {a254 + clef, a254},  // no room for both units
        {std::string(253, 'a') + clef + "b", std::string(253, 'a') + clef},
        {a254 + euro + "b", a254 + euro},
        {a255 + "\xC3", a255},
        {a254 + "\xE2\x82" + "b", a254 + "\xE2"},  // a broken character counts byte by byte
        {std::string(300, '\x80'), std::string(255, '\x80')},
        {a254 + "\xED\xA0\x80", a254 + "\xED"},  // a surrogate is no character
    };
    for (const auto& [line, kept] : cases) EXPECT_EQ(CutToAnswerLength(line), kept) << line;
}

TEST(AnswerCells, ABlockSplitsOnRunsOfSpacesTabsAndLineBreaks) {
    const std::string a300(300, 'a');
    const std::string clef = "\xF0\x9D\x84\x9E";
    const std::pair<std::string, Cells> cases[] = {
        {"\n", {}},
        {" \t \r\n\n", {}},
        {"3\n", {"3"}},
        {"2\t1\t-1\r\n-3\t-1\t2\r\n", {"2", "1", "-1", "-3", "-1", "2"}},  // a spreadsheet
        {"3\n2  1   -1\n\n5 ", {"3", "2", "1", "-1", "5"}},                // a text file
        {"\r\r1,5\r2e3\t\t$A", {"1,5", "2e3", "$A"}},
        {"x\xC2\xA0y\x0Bz\n", {"x\xC2\xA0y\x0Bz"}},  // no other character separates
        {a300 + "\n" + "1", {std::string(255, 'a'), "1"}},
        {std::string(254, 'b') + clef + "\t", {std::string(254, 'b')}},
    };
    for (const auto& [block, cells] : cases) EXPECT_EQ(AnswerCells(block), cells) << block;
}

TEST(IsAnswerBlock, ALineBreakOrATabMakesABlock) {
    for (const char* block : {"1\n", "\n", "1\t2", "1\r2", "\r\n"}) {
        EXPECT_TRUE(IsAnswerBlock(block)) << block;
    }
    for (const char* text : {"", "1", "2 1 -1", " 1,5 ",
                             "1\x0B"
                             "2"}) {
        EXPECT_FALSE(IsAnswerBlock(text)) << text;
    }
}

}  // namespace
}  // namespace shell
