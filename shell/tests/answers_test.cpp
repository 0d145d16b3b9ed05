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

TEST(Utf16Length, CountsAsTheEditBoxCounts) {
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0},
        {"1,5", 3},
        {"\xE2\x82\xAC", 1},      // three bytes, one unit
        {"\xF0\x9D\x84\x9E", 2},  // beyond U+FFFF: a surrogate pair
        {"\xE2\x82"
         "b",
         3},                  // a broken character counts byte by byte
        {"\xED\xA0\x80", 3},  // a surrogate is no character
    };
    for (const auto& [text, units] : cases) EXPECT_EQ(Utf16Length(text), units) << text;
}

TEST(AnswerCells, SpacesAndLineBreaksSeparateInRunsAndTabsOneByOne) {
    const std::string a300(300, 'a');
    const std::string clef = "\xF0\x9D\x84\x9E";
    const std::pair<std::string, Cells> cases[] = {
        {"\n", {}},
        {" \r\n\n ", {}},
        {"3\n", {"3"}},
        {"2\t1\t-1\r\n-3\t-1\t2\r\n", {"2", "1", "-1", "-3", "-1", "2"}},  // a spreadsheet
        {"3\n2  1   -1\n\n5 ", {"3", "2", "1", "-1", "5"}},                // a text file
        {"\r\r1,5\r2e3 $A", {"1,5", "2e3", "$A"}},
        {"x\xC2\xA0y\x0Bz\n", {"x\xC2\xA0y\x0Bz"}},  // no other character separates
        {a300 + "\n" + "1", {std::string(255, 'a'), "1"}},
        {std::string(254, 'b') + clef + "\n", {std::string(254, 'b')}},
        {"1 2", {"1", "2"}},
        // A spreadsheet's empty cells: between two tabs, before a tab at a line's start, after
        // one at its end; each an empty answer.
        {"2\n2\t\n1\t1\n4\t3\n", {"2", "2", "", "1", "1", "4", "3"}},
        {"1\t\t2", {"1", "", "2"}},
        {"\t5", {"", "5"}},
        {"5\t", {"5", ""}},
        {"\t", {"", ""}},
        {"\t\t\r\n", {"", "", ""}},
        {"1\t \t2", {"1", "", "2"}},         // a cell of spaces is empty
        {" \t1 \t 2 \r\n", {"", "1", "2"}},  // spaces beside a tab add no cell
        {"1 2\t3", {"1", "2", "3"}},         // spaces in a cell still separate
        {"1\t\n\n\t2", {"1", "", "", "2"}},  // a line break ends the tab's line
        {"1\t\r\n2", {"1", "", "2"}},
        // A cell in double quotes, as a spreadsheet quotes one: what they enclose, a doubled
        // quote one quote; a quote later in a cell, or never closed on its line, is the cell's.
        {"1\n\" 2 \"\n\"x\ty\"", {"1", " 2 ", "x\ty"}},
        {"\"a\"\"b\"\"\"\n", {"a\"b\""}},
        {"\"\"\n\"\"\"\"", {"", "\""}},
        {"\"1\"2 3", {"12", "3"}},
        {"1\"2\" 3", {"1\"2\"", "3"}},
        {"\t\"\"\t", {"", "", ""}},
        {"\"4 5\n6", {"\"4 5", "6"}},
        {"\"4 \"\"", {"\"4 \""}},
    };
    for (const auto& [block, cells] : cases) EXPECT_EQ(AnswerCells(block), cells) << block;
}

TEST(CellSplitter, GivesTheSameCellsPieceByPiece) {
    const std::string block = "3\t\t10\r\n 22 \t\n\t4\t\n\" 5\"\"\" \"\"\n\"6 \n\"7";
    for (std::size_t pieceSize = 1; pieceSize <= block.size(); ++pieceSize) {
        CellSplitter splitter;
        Cells cells;
        std::string cell;
        for (std::size_t start = 0; start < block.size(); start += pieceSize) {
            std::string_view piece = std::string_view(block).substr(start, pieceSize);
            while (splitter.Next(piece, cell)) cells.push_back(std::exchange(cell, {}));
        }
        if (splitter.Finish(cell)) cells.push_back(cell);
        EXPECT_EQ(cells, AnswerCells(block)) << pieceSize;
    }
}

TEST(IsAnswerBlock, ALineBreakATabOrTwoCellsOnALineMakeABlock) {
    const struct {
        std::string pasted;
        std::string separator;
        bool isBlock;
    } cases[] = {
        {"1\n", ".", true},
        {"\n", ".", true},
        {"1\t2", ".", true},
        {"1\r2", " ", true},
        {"2 1 -1", ".", true},  // a row copied from a text file
        {"3 2 1 1", ",", true},
        {" 1,5  2 ", ",", true},
        {"1 5", " ", false},  // one real where the space separates decimals
        {"", ".", false},
        {"   ", ".", false},
        {"1", ".", false},
        {" 1,5 ", ",", false},  // one cell stays text
        {"1\x0B"
         "2",
         ".", false},
        {"1\xC2\xA0"
         "2",
         ".", false},
    };
    for (const auto& [pasted, separator, isBlock] : cases) {
        EXPECT_EQ(IsAnswerBlock(pasted, separator), isBlock) << pasted << " / " << separator;
    }
}

TEST(AnswersAsBlock, EachAnswerALineThatSplitsBackIntoIt) {
    const std::string nbsp = "\xC2\xA0";
    const struct {
        Cells answers;
        std::string block;
        Cells cellsBack;  // what the block splits into
    } cases[] = {
        {{}, "", {}},
        {{"2", "1", "-1,5e3", "nao"}, "2\n1\n-1,5e3\nnao\n", {"2", "1", "-1,5e3", "nao"}},
        // Spaces around answers that the run went on from dropped; the last kept exactly, in
        // quotes where it is no cell as it stands.
        {{"   7", " 1 ", "abc  "}, "7\n1\n\"abc  \"\n", {"7", "1", "abc  "}},
        {{" 2 "}, "\" 2 \"\n", {" 2 "}},  // the order prompt rejects it again, as " 2 "
        {{"3", "1 5"}, "3\n\"1 5\"\n", {"3", "1 5"}},
        {{"1", "sim x"}, "1\n\"sim x\"\n", {"1", "sim x"}},
        {{"2", "\"x\"", "\"y"}, "2\n\"\"\"x\"\"\"\n\"\"\"y\"\n", {"2", "\"x\"", "\"y"}},
        {{"2", "a\"b"}, "2\na\"b\n", {"2", "a\"b"}},
        {{"1", "x" + nbsp}, "1\nx" + nbsp + "\n", {"1", "x" + nbsp}},
        // An empty answer (a cancel) and one of spaces alone.
        {{"2", ""}, "2\n\"\"\n", {"2", ""}},
        {{""}, "\"\"\n", {""}},
        {{"2", "   "}, "2\n\"   \"\n", {"2", "   "}},
        {{"2", "1\t"}, "2\n\"1\t\"\n", {"2", "1\t"}},
    };
    for (const auto& [answers, block, cellsBack] : cases) {
        EXPECT_EQ(AnswersAsBlock(answers), block);
        EXPECT_EQ(AnswerCells(block), cellsBack) << block;
    }
}

}  // namespace
}  // namespace shell
