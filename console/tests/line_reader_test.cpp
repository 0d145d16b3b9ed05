#include "console/line_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "console/tests/byte_streams_fakes.h"

namespace console {
namespace {

// Every line of the input, read in pieces of pieceSize bytes.
std::vector<std::string> LinesOf(const std::string& input, std::size_t pieceSize = 1 << 16) {
    TextSource source(input, pieceSize);
    LineReader reader(source);
    std::vector<std::string> lines;
    for (std::string line; reader.ReadLine(line);) lines.push_back(line);
    return lines;
}

using Lines = std::vector<std::string>;

const std::string kByteOrderMark = "\xEF\xBB\xBF";

TEST(LineReader, BytesAreDataAndOnlyTheCarriageReturnEndingALineIsDropped) {
    const std::pair<std::string, Lines> cases[] = {
        {"", {}},
        {"\n", {""}},
        {"1\n5\n10\n", {"1", "5", "10"}},
        {"1\n5\n10", {"1", "5", "10"}},  // a last line without a line feed
        {"1\r\n5\r\n", {"1", "5"}},
        {"1\r\r\n", {"1\r"}},  // only the one just before the line feed
        {"\r\n\r\n", {"", ""}},
        {"1\r5\n", {"1\r5"}},
        {"10\r", {"10"}},                          // and the one that ends the input
        {"1\n5\x1A\n10\n", {"1", "5\x1A", "10"}},  // 0x1A is no end of input
        {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
        {"\xFF\xFE\n", {"\xFF\xFE"}},
        // A byte order mark is dropped at the very start of the input, and only there.
        {kByteOrderMark + "3\n1\n", {"3", "1"}},
        {kByteOrderMark, {}},
        {kByteOrderMark + "\n", {""}},
        {kByteOrderMark + kByteOrderMark + "3\n", {kByteOrderMark + "3"}},
        {"1\n" + kByteOrderMark + "2\n", {"1", kByteOrderMark + "2"}},
        {kByteOrderMark.substr(0, 2) + "3\n", {kByteOrderMark.substr(0, 2) + "3"}},  // not whole
        {"\xEF", {"\xEF"}},
    };
    for (const auto& [input, lines] : cases) {
        EXPECT_EQ(LinesOf(input), lines) << input;
        EXPECT_EQ(LinesOf(input, 1), lines) << input << " read byte by byte";
    }
}

TEST(LineReader, KeepsWhatTheDialogHoldsOfEachLine) {
    const std::string e = "\xC3\xA9";  // one UTF-16 unit in two bytes
    std::string accents;
    for (int i = 0; i < 300; ++i) accents += e;
    const std::pair<std::string, Lines> cases[] = {
        {std::string(300, 'a') + "\nb\n", {std::string(255, 'a'), "b"}},
        {"b\n" + std::string(300, 'a'), {"b", std::string(255, 'a')}},  // no line feed at the end
        {std::string(255, 'a') + "\r\n", {std::string(255, 'a')}},
        {std::string(255, 'a') + "\r\r\n", {std::string(255, 'a')}},
        {accents + "\n", {accents.substr(0, 255 * 2)}},
        {std::string(10'000'000, '\x80') + "\n2\n", {std::string(255, '\x80'), "2"}},
        {std::string(5'000'000, 'x') + "\r\n", {std::string(255, 'x')}},
    };
    for (const auto& [input, lines] : cases) {
        EXPECT_EQ(LinesOf(input), lines) << input.substr(0, 20);
        EXPECT_EQ(LinesOf(input, 7), lines) << input.substr(0, 20) << " in pieces";
    }
}

// Every cell of the input, read in pieces of pieceSize bytes.
std::vector<std::string> CellsOf(const std::string& input, std::size_t pieceSize = 1 << 16) {
    TextSource source(input, pieceSize);
    LineReader reader(source);
    std::vector<std::string> cells;
    for (std::string cell; reader.ReadCell(cell);) cells.push_back(cell);
    return cells;
}

TEST(LineReader, CellsAreRunsOfBytesBetweenSpacesTabsAndLineBreaks) {
    const std::pair<std::string, Lines> cases[] = {
        {"", {}},
        {" \r\n", {}},
        {"3\n2 1 -1\n", {"3", "2", "1", "-1"}},
        {"2\t1\t-1\r\n-3\t-1\t2\r\n", {"2", "1", "-1", "-3", "-1", "2"}},
        {"  1   2\n\n\n3", {"1", "2", "3"}},  // runs of separators, no line feed at the end
        // Tabs separate cells one by one: an empty spreadsheet cell is an empty answer.
        {"2\n2\t\n1\t1\n", {"2", "2", "", "1", "1"}},
        {"2\n2\t\r\n1\t1\r\n", {"2", "2", "", "1", "1"}},
        {"\t5", {"", "5"}},
        {"1\t\t2", {"1", "", "2"}},
        {"1\t \t2", {"1", "", "2"}},
        {" \t\r\n", {"", ""}},
        {"1\t", {"1", ""}},  // the end of input ends the line
        {"1 2\t3 4", {"1", "2", "3", "4"}},
        {"1,5\x0B"
         "2\xC2\xA0"
         "3",
         {"1,5\x0B"
          "2\xC2\xA0"
          "3"}},  // no other byte separates
        {std::string(300, 'a') + " b", {std::string(255, 'a'), "b"}},
        {"b " + std::string(300, 'a'), {"b", std::string(255, 'a')}},  // the last cut as well
        {"b " + std::string(5'000'000, 'x'), {"b", std::string(255, 'x')}},
        {std::string(5'000'000, 'x') + "\n7", {std::string(255, 'x'), "7"}},
    };
    for (const auto& [input, cells] : cases) {
        EXPECT_EQ(CellsOf(input), cells) << input.substr(0, 20);
        EXPECT_EQ(CellsOf(input, 1), cells) << input.substr(0, 20) << " read byte by byte";
        EXPECT_EQ(CellsOf(input, 7), cells) << input.substr(0, 20) << " in pieces";
    }
}

TEST(LineReader, EndOfInputIsFinalAndAFailedReadIsNoEnd) {
    TextSource ended("1\n");
    LineReader reader(ended);
    std::string line;
    EXPECT_TRUE(reader.ReadLine(line));
    EXPECT_FALSE(reader.ReadLine(line));
    EXPECT_FALSE(reader.ReadLine(line));

    TextSource failing("1\n2", 1 << 16, EIO);
    LineReader failingReader(failing);
    EXPECT_TRUE(failingReader.ReadLine(line));
    EXPECT_EQ(line, "1");
    try {
        failingReader.ReadLine(line);
        ADD_FAILURE() << "no failure";
    } catch (const StreamFailure& failure) {
        EXPECT_EQ(failure.Message(), "cannot read the answers: " + std::string(std::strerror(EIO)));
    }
}

}  // namespace
}  // namespace console
