/*
 * Runs RunConsole end to end on in-memory byte streams and checks the exit status and the text it
 * writes. Each run gets a TextSource holding the answers, TextSinks for output and error, and a
 * fresh SolverWorkspace. The two RunWith helpers hold that setup. RunSetting's default arguments
 * set the comma as the decimal separator, which inputs such as 0,001 rely on. The cases cover the
 * report, run errors, --explain, line and cell reading, the file operand, usage errors, prompts,
 * failed reads and writes, and exceptions.
 */
#include "console/console_run.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/tests/byte_streams_fakes.h"
#include "solver/workspace.h"

namespace console {
namespace {

// What one run leaves: its exit status and every byte written to standard output and standard
// error.
struct ConsoleResult {
    int status;
    std::string out;
    std::string err;
};

// The run's conditions. outCapacity caps what the output sink keeps, and each write beyond it
// fails with ENOSPC; npos means no cap. readError is what TextSource returns once the input is
// used up; 0 means a plain end of input.
struct RunSetting {
    std::vector<std::string_view> arguments = {"--decimal-separator", ","};
    bool interactive = false;
    std::size_t outCapacity = std::string::npos;
    int readError = 0;  // the error of the read after the input
};

// A new workspace per call, so no run sees another's matrices. The last braced argument gives
// RunConsole its input, output, error and whether prompts are shown.
ConsoleResult RunWith(const std::string& input, const RunSetting& setting = {}) {
    TextSource in(input, 1 << 16, setting.readError);
    TextSink out(setting.outCapacity), err;
    solver::SolverWorkspace workspace;
    const int status =
        RunConsole(setting.arguments, workspace, {in, out, err, setting.interactive});
    return {status, out.text, err.text};
}

// Replaces the whole argument list, so a call such as RunWith(input, {"--cells"}) runs without the
// default comma separator unless it names one again.
ConsoleResult RunWith(const std::string& input, std::vector<std::string_view> arguments) {
    RunSetting setting;
    setting.arguments = std::move(arguments);
    return RunWith(input, setting);
}

// The last line of a text that ends with a line break.
std::string LastLine(const std::string& text) {
    // Searching from size - 2 skips the final line break. For "a\nbc\n" (size 5), rfind finds the
    // break at 1, and substr(2, 2) gives "bc". With one line only, start is npos, so start + 1
    // wraps to 0 and the whole text but its last break is returned.
    const auto start = text.rfind('\n', text.size() - 2);
    return text.substr(start + 1, text.size() - start - 2);
}

// One equation, a = 5 and b = 10, gives the root 10 / 5 = 2. No prompt appears anywhere, because
// the run is not interactive.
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

// A 1×1 matrix holding 0 is singular. That is still a normal end, reported as the report's last
// line.
TEST(Console, SingularSystemEndsNormally) {
    const auto result = RunWith("1\n0\n");
    EXPECT_EQ(result.status, kExitNormal);
    EXPECT_EQ(LastLine(result.out), "Matriz Singular");
}

// With the comma as separator, 1.5 is no valid number, and 1e309 is beyond a double's range. Each
// case ends with kExitRunError and its message last on standard error.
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

// The three inputs end with roots, with a singular matrix and with an error. --explain must add
// only to standard error, before any error message the plain run writes.
TEST(Console, ExplainWritesTheMatricesToStandardErrorAndChangesNothingElse) {
    const std::string inputs[] = {
        "3\n2\n1\n1\n4\n-6\n0\n-2\n7\n2\n5\n-2\n9\n",  // roots
        "1\n0,001\n",                                  // "Matriz Singular"
        "2\n1\n2\n3\n4\n5\nx\n",                       // an error at b[2]
    };
    for (const auto& input : inputs) {
        const auto plain = RunWith(input);
        const auto explained = RunWith(input, {"--decimal-separator", ",", "--explain"});
        EXPECT_EQ(explained.status, plain.status) << input;
        EXPECT_EQ(explained.out, plain.out) << input;
        EXPECT_TRUE(explained.err.starts_with("Matrizes da ultima execucao\n")) << input;
        EXPECT_TRUE(explained.err.ends_with(plain.err)) << input;  // an error's message last
    }
    const auto singular = RunWith("1\n0,001\n", {"--decimal-separator", ",", "--explain"});
    EXPECT_NE(singular.err.find("A: Matriz fornecida\n\t1\n1\t0,001\n"), std::string::npos);
    EXPECT_NE(singular.err.find("multiplicada por 10^1 (10)"), std::string::npos);
}

// " 1 " fails as an integer, so lines are not trimmed. The third case has 254 spaces and "1x", 256
// characters. The x is cut, leaving the coefficient 1 that the report shows as 1x[1].
TEST(Console, ReadsEachLineAsTypedWithoutItsLineEnding) {
    EXPECT_EQ(RunWith("1\r\n5\r\n10\r\n").status, kExitNormal);
    EXPECT_EQ(LastLine(RunWith(" 1 \n").err), "'' 1 '' is not a valid integer value.");
    const auto cut = RunWith("1\n" + std::string(254, ' ') + "1x\n10\n");
    EXPECT_EQ(cut.status, kExitNormal);  // the x beyond 255 characters was cut off
    EXPECT_NE(cut.out.find("\n1x[1]\n"), std::string::npos);
}

// The separator is used both to read answers and to write roots: 1.5 / 2 gives 0.75. A three-byte
// UTF-8 separator is taken as one character.
TEST(Console, DecimalSeparatorOption) {
    const auto point = RunWith("1\n2\n1.5\n", {"--decimal-separator", "."});
    EXPECT_NE(point.out.find("x[1] = 0.75 \n"), std::string::npos);
    const auto comma = RunWith("1\n2\n1,5\n", {"--decimal-separator", ","});
    EXPECT_NE(comma.out.find("x[1] = 0,75 \n"), std::string::npos);
    const auto euro = RunWith(
        "1\n2\n1\xE2\x82\xAC"
        "5\n",
        {"--decimal-separator", "\xE2\x82\xAC"});
    EXPECT_NE(euro.out.find("x[1] = 0\xE2\x82\xAC"
                            "75 \n"),
              std::string::npos);
}

// The answers from a file named as the argument, a student's first try; "-" is standard input.
TEST(Console, TheAnswersFromAFileOrStandardInput) {
    // With a file named, its answers are read and the "2\n" on standard input is ignored. The name
    // holds spaces on purpose.
    const std::string answers = "1\n5\n10\n";
    const auto typed = RunWith(answers);
    const std::string folder = ::testing::TempDir();
    const std::string file = folder + "/lu console answers.txt";
    // The temporary stream is flushed and closed at the end of this statement, before any run
    // reads the file.
    std::ofstream(file, std::ios::binary) << answers;
    const auto fromFile = RunWith("2\n", {file});
    EXPECT_EQ(fromFile.status, kExitNormal);
    EXPECT_EQ(fromFile.out, typed.out);
    const auto cells = RunWith("", {"--cells", file});
    EXPECT_EQ(cells.out, typed.out);
    const auto dash = RunWith(answers, {"-"});
    EXPECT_EQ(dash.out, typed.out);
    std::remove(file.c_str());

    // The file was removed just above, so this run meets ENOIENT and writes nothing to output.
    const auto missing = RunWith(answers, {file});
    EXPECT_EQ(missing.status, kExitStreamFailure);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "lu-console: cannot open " + file + ": " + std::strerror(ENOENT) + "\n");
    // A folder as the file fails as well; only the start of the message is checked.
    const auto folderGiven = RunWith(answers, {folder});
    EXPECT_EQ(folderGiven.status, kExitStreamFailure);
    EXPECT_NE(folderGiven.err.find("lu-console: cannot"), std::string::npos) << folderGiven.err;
}

// Each wrong argument list ends with kExitUsage, writes nothing to output and writes something to
// standard error.
TEST(Console, UsageErrorsAndHelp) {
    const std::vector<std::vector<std::string_view>> wrong = {{"--bogus"},
                                                              {"--decimal-separator"},
                                                              {"--decimal-separator", ""},
                                                              {"--decimal-separator", ",,"},
                                                              {"a.txt", "b.txt"},
                                                              {"-x"}};
    for (const auto& arguments : wrong) {
        const auto result = RunWith("", arguments);
        EXPECT_EQ(result.status, kExitUsage);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err, "");
    }
    // A character that numbers hold would write the root 2.5 as 255 with a 5.
    for (const std::string_view separator : {"5", "0", "9", "e", "E", "-", "+", " "}) {
        // Each rejected separator ends the run before any report is written, so output stays
        // empty.
        const auto result = RunWith("1\n2\n5\n", {"--decimal-separator", separator});
        EXPECT_EQ(result.status, kExitUsage) << separator;
        EXPECT_EQ(result.out, "") << separator;
        EXPECT_EQ(result.err,
                  "lu-console: the decimal separator must be one character other than a digit, "
                  "a sign, E, e or a space\n")
            << separator;
    }
    // --help and --version write to output and end normally.
    const auto help = RunWith("", {"--help"});
    EXPECT_EQ(help.status, kExitNormal);
    EXPECT_NE(help.out.find("--decimal-separator C"), std::string::npos);
    EXPECT_NE(help.out.find("locale"), std::string::npos);
    EXPECT_NE(help.out.find(", 3 when"), std::string::npos);
    EXPECT_NE(help.out.find("--cells"), std::string::npos);
    const auto version = RunWith("", {"--version"});
    EXPECT_EQ(version.status, kExitNormal);
    EXPECT_EQ(version.out.rfind("lu-console 1.", 0), 0u);
    EXPECT_NE(version.out.find("MIT licence"), std::string::npos);
}

// The same 18 answers, whether given as rows, as tab-separated rows with CRLF and a blank line, or
// one per line, must give the same report as plain lines. They include a second vector B after
// sim, ended by nao.
TEST(Console, CellsOptionReadsWhitespaceSeparatedAnswersAsLinesWouldGiveThem) {
    const std::string lines = "3\n2\n1\n1\n4\n-6\n0\n-2\n7\n2\n5\n-2\n9\nsim\n1\n2\n3\nnao\n";
    const auto expected = RunWith(lines);
    ASSERT_EQ(expected.status, kExitNormal);
    for (const std::string& cells : std::vector<std::string>{
             "3\n2 1 1\n4 -6 0\n-2 7 2\n5 -2 9 sim 1 2 3 nao\n",
             "3\r\n2\t1\t1\r\n4\t-6\t0\r\n-2\t7\t2\r\n\r\n5\t-2\t9\tsim\t1\t2\t3\tnao", lines}) {
        const auto result = RunWith(cells, {"--cells", "--decimal-separator", ","});
        EXPECT_EQ(result.status, kExitNormal) << cells;
        EXPECT_EQ(result.out, expected.out) << cells;
    }
    // A bad cell ends the run as the same line would; the end of input cancels.
    EXPECT_EQ(LastLine(RunWith("1 x 2", {"--cells"}).err),
              "'x' is not a valid floating point value.");
    // After the cell 1 no other cell follows, so the end of input cancels the run with the
    // empty-value message.
    EXPECT_EQ(LastLine(RunWith("1 \n", {"--cells"}).err),
              "'' is not a valid floating point value.");
}

// Prompts go to standard error, and only when the run is interactive. The report is unchanged
// either way.
TEST(Console, ShowsPromptsOnlyAtATerminal) {
    RunSetting setting;
    const auto quiet = RunWith("1\n5\n10\n", setting);
    EXPECT_EQ(quiet.err, "");
    setting.interactive = true;
    const auto shown = RunWith("1\n5\n10\n", setting);
    EXPECT_EQ(shown.err,
              " Forneca o numero de equacoes , tal que 0 < n < 51 : a[i,j] a[1,1]: b[i]: "
              "Outro vetor B Resolver para outro vetor B? (SIM/NAO): ");
    EXPECT_EQ(shown.out, quiet.out);
}

TEST(Console, FailedReadOrWriteEndsWithItsOwnStatusAndMessage) {
    struct Case {
        const char* name;
        std::string input;
        RunSetting setting;
        std::string message;
    };
    // Builds a RunSetting from the cap, the read error and the arguments, keeping the comma
    // separator unless other arguments are given.
    const auto setting =
        [](std::size_t outCapacity, int readError,
           std::vector<std::string_view> arguments = {"--decimal-separator", ","}) {
            RunSetting s;
            s.arguments = std::move(arguments);
            s.outCapacity = outCapacity;
            s.readError = readError;
            return s;
        };
    // A cap of 0 fails the first write. A cap of 100 cuts the report part way. EIO after empty
    // input fails the first read.
    const Case cases[] = {
        {"report to a full device", "1\n5\n10\n", setting(0, 0),
         "lu-console: cannot write the report: No space left on device\n"},
        {"report cut short", "1\n5\n10\n", setting(100, 0),
         "lu-console: cannot write the report: No space left on device\n"},
        {"help to a full device", "", setting(0, 0, {"--help"}),
         "lu-console: cannot write the report: No space left on device\n"},
        {"report lost before a run error", "abc\n", setting(0, 0),
         "lu-console: cannot write the report: No space left on device\n"},
        {"input fails at once", "", setting(std::string::npos, EIO),
         "lu-console: cannot read the answers: " + std::string(std::strerror(EIO)) + "\n"},
        {"input fails after an answer", "1\n", setting(std::string::npos, EISDIR),
         "lu-console: cannot read the answers: " + std::string(std::strerror(EISDIR)) + "\n"},
    };
    for (const auto& c : cases) {
        const auto result = RunWith(c.input, c.setting);
        EXPECT_EQ(result.status, kExitStreamFailure) << c.name;
        EXPECT_EQ(result.err, c.message) << c.name;
    }
    // What was read before a failed read is reported as usual.
    const auto partial = RunWith("1\n", setting(std::string::npos, EIO));
    EXPECT_EQ(LastLine(partial.out), " Forneca a matriz a ser fatorada (linha a linha)");
}

// A sink whose write throws, as a failing allocation or library call would.
class ThrowingSink : public ByteSink {
  public:
    Transfer Write(std::string_view) override { throw std::runtime_error("something broke"); }
};

// An exception from a sink becomes kExitRunError, with its text and a full stop as the last line
// of standard error.
TEST(Console, AnyOtherErrorEndsTheRunAsTheWindowShowsIt) {
    TextSource in("1\n5\n10\n");
    ThrowingSink out;  // written at the first prompt, since prompts are shown
    TextSink err;
    solver::SolverWorkspace workspace;
    const std::vector<std::string_view> arguments;
    EXPECT_EQ(RunConsole(arguments, workspace, {in, out, err, true}), kExitRunError);
    EXPECT_EQ(LastLine(err.text), "something broke.");
}

// The whole report reaches the sink in a single Write call.
TEST(Console, ReportIsWrittenInLargePieces) {
    TextSource in("1\n5\n10\n");
    TextSink out, err;
    solver::SolverWorkspace workspace;
    const std::vector<std::string_view> arguments;
    EXPECT_EQ(RunConsole(arguments, workspace, {in, out, err, false}), kExitNormal);
    EXPECT_EQ(out.writes, 1);
}

// After the run the workspace keeps its state. Rows 1 2 and 3 4 give N = 2 and, with indices from
// 1, EnteredA[2][1] = 3.
TEST(Console, EachRunUsesTheWorkspaceItIsGiven) {
    solver::SolverWorkspace workspace;
    TextSource in("2\n1\n2\n3\n4\n5\n6\nNAO\n");
    TextSink out, err;
    const std::vector<std::string_view> arguments;
    EXPECT_EQ(RunConsole(arguments, workspace, {in, out, err, false}), kExitNormal);
    EXPECT_EQ(workspace.N, 2);
    EXPECT_EQ(workspace.EnteredA[2][1], 3.0);
}

// The run's separator comes from this call when no --decimal-separator is given.
TEST(Console, LocaleGivesTheSeparator) {
    EXPECT_EQ(DecimalSeparatorFromLocale(), ".");  // the tests run in the C locale
}

}  // namespace
}  // namespace console
