/*
 * Checks that the option table, the usage text, the manual page and the parser agree. The manual
 * page at LU_CONSOLE_MANUAL_PAGE is read as the text its roff lines show. Its synopsis lines and
 * option tags are compared with lines built from OptionTable. The usage text is compared word by
 * word, so its wrapping doesn't matter. ParseArguments is then run on each option.
 */
#include "console/options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace console {
namespace {

// The option as the manual page and the usage text name it: with the placeholder of its value.
std::string Tag(const Option& option) {
    // The tag is the name alone for a flag, or, for example, "--decimal-separator C" for an option
    // that takes a value.
    std::string tag(option.name);
    if (!option.placeholder.empty()) tag.append(" ").append(option.placeholder);
    return tag;
}

std::vector<std::string> WordsOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The arguments of a roff request line, a quoted one as one argument without its quotes.
std::vector<std::string> RequestArguments(const std::string& line) {
    // Starts after the first space, which skips the request name. For example, .BI "a b" c gives
    // "a b" and "c". A quote left open runs to the end of the line.
    std::vector<std::string> arguments;
    std::size_t i = line.find(' ');
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        if (i == line.size()) break;
        const bool quoted = line[i] == '"';
        const std::size_t start = quoted ? i + 1 : i;
        const std::size_t end = line.find(quoted ? '"' : ' ', start);
        arguments.push_back(line.substr(start, end - start));
        i = end == std::string::npos ? line.size() : end + 1;
    }
    return arguments;
}

// What a line of the page shows: a font request's arguments joined as roff joins them (with
// spaces for .B and .I, run together for .BI, .RB and the like), \- as -.
std::string ShownText(const std::string& line) {
    std::string shown;
    if (line.starts_with('.')) {
        // A one-letter request (.B, .I) joins its arguments with spaces. A longer one (.BI, .RB)
        // runs them together, so .RB [ \-\-cells ] shows as [--cells].
        const std::string request = line.substr(1, line.find(' ') - 1);
        const std::string separator = request.size() == 1 ? " " : "";
        for (const std::string& argument : RequestArguments(line)) {
            shown += (shown.empty() ? "" : separator) + argument;
        }
    } else {
        shown = line;
    }
    // Erases the backslash of each \- and keeps the dash.
    for (std::size_t i; (i = shown.find("\\-")) != std::string::npos;) shown.erase(i, 1);
    return shown;
}

// The synopsis lines and the tags of the options section of the manual page, as shown.
struct ManualPage {
    std::vector<std::string> synopsis;
    std::vector<std::string> optionTags;
};

// EXPECT rather than ASSERT, since gtest's ASSERT cannot be used in a function that returns a
// value. Each .SH SYNOPSIS and each .br starts a synopsis line, and the lines shown between them
// are joined with spaces. In OPTIONS, the line after each .TP is an option's tag.
ManualPage ReadManualPage(const char* path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    ManualPage page;
    std::string section;
    bool tagFollows = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(".SH ")) {
            section = line.substr(4);
            if (section == "SYNOPSIS") page.synopsis.emplace_back();
        } else if (section == "SYNOPSIS") {
            if (line == ".br") {
                page.synopsis.emplace_back();
            } else {
                std::string& shown = page.synopsis.back();
                if (!shown.empty()) shown += ' ';
                shown += ShownText(line);
            }
        } else if (section == "OPTIONS") {
            if (tagFollows) page.optionTags.push_back(ShownText(line));
            tagFollows = line == ".TP";
        }
    }
    return page;
}

// Options given to a run appear in brackets on the first synopsis line, followed by the file
// operand. Each option given alone gets a synopsis line of its own.
TEST(Options, TheManualPageShowsEveryOptionOfTheTableAndNoOther) {
    std::vector<std::string> synopsis = {"lu-console"}, tags;
    for (const Option& option : OptionTable()) {
        if (option.alone) {
            synopsis.push_back("lu-console " + Tag(option));
        } else {
            synopsis.front() += " [" + Tag(option) + "]";
        }
        tags.push_back(Tag(option));
    }
    synopsis.front().append(" ").append(kInputOperand);
    const ManualPage page = ReadManualPage(LU_CONSOLE_MANUAL_PAGE);
    EXPECT_EQ(page.synopsis, synopsis);
    EXPECT_EQ(page.optionTags, tags);
}

// Every line of the usage text is at most 90 characters long.
TEST(Options, TheUsageTextShowsEveryOptionWithItsHelpWrapped) {
    const std::vector<std::string> lines = LinesOf(UsageText());
    ASSERT_FALSE(lines.empty());
    std::string synopsis = "Usage: lu-console";
    for (const Option& option : OptionTable()) {
        if (!option.alone) synopsis += " [" + Tag(option) + "]";
    }
    synopsis.append(" ").append(kInputOperand);
    EXPECT_EQ(lines.front(), synopsis);
    for (const std::string& line : lines) EXPECT_LE(line.size(), 90u) << line;
    // Each option's line and the indented lines after it hold its tag and its help.
    for (const Option& option : OptionTable()) {
        const auto first = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.starts_with("  " + Tag(option) + "  ");
        });
        ASSERT_NE(first, lines.end()) << option.name;
        // The column where the help text starts. Lines indented to exactly that column continue
        // the same option.
        const std::size_t column = first->find_first_not_of(' ', 2 + Tag(option).size());
        std::string shown = *first;
        for (auto next = first + 1;
             next != lines.end() && next->size() > column && next->find_first_not_of(' ') == column;
             ++next) {
            shown += " " + *next;
        }
        EXPECT_EQ(WordsOf(shown), WordsOf(Tag(option) + " " + std::string(option.help)));
    }
}

TEST(Options, EachOptionOfTheTableIsTaken) {
    const std::string_view cells[] = {"--cells"};
    EXPECT_TRUE(ParseArguments(cells).options.cells);
    const std::string_view separator[] = {"--decimal-separator", ";"};
    EXPECT_EQ(ParseArguments(separator).options.separator, ";");
    const std::string_view help[] = {"--help", "--version"};
    const ParsedArguments alone = ParseArguments(help);
    EXPECT_TRUE(alone.options.help && alone.options.version);
    EXPECT_EQ(alone.error, "");
    for (const std::string_view file : {"system.txt", "-", "a b"}) {
        const std::string_view arguments[] = {"--cells", file};
        EXPECT_EQ(ParseArguments(arguments).options.input, file);
    }
    const std::string_view twoFiles[] = {"a.txt", "b.txt"};
    EXPECT_EQ(ParseArguments(twoFiles).error,
              "lu-console: unexpected argument 'b.txt'\nTry 'lu-console --help'.\n");
    // A --decimal-separator with no value after it is reported as an unexpected argument.
    const std::string_view missing[] = {"--cells", "--decimal-separator"};
    EXPECT_EQ(ParseArguments(missing).error,
              "lu-console: unexpected argument '--decimal-separator'\nTry 'lu-console --help'.\n");
}

}  // namespace
}  // namespace console
