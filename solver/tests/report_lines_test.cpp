/*
 * Checks that ReportLines builds lines from text, integers and reals and hands them to a Report. A
 * report that overrides AddLines gets blocks of whole lines. One that overrides only AddLine gets
 * each line on its own. Flush hands on whatever is still pending.
 */
#include "solver/report_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/tests/scripted_run_interfaces.h"

namespace solver {
namespace {

// Keeps each block of lines as it was handed on.
class BlockReport : public Report {
  public:
    // The newline is added here so that blocks from both routes end in '\n' and can simply be
    // joined.
    void AddLine(std::string_view text) override { blocks.push_back(std::string(text) + '\n'); }
    void AddLines(std::string_view lines) override { blocks.emplace_back(lines); }
    std::vector<std::string> blocks;
};

TEST(ReportLines, ALongListingArrivesWholeInBlocksOfWholeLines) {
    BlockReport report;
    ReportLines lines(report, ",");
    std::string expected;
    // 3000 lines, with padding from 0 to 39 spaces and an empty line before every seventh, so that
    // block edges fall at many different points within lines.
    for (int i = 1; i <= 3000; ++i) {
        if (i % 7 == 0) {
            lines.EndLine();  // an empty line
            expected += '\n';
        }
        const std::string padding(static_cast<std::size_t>(i % 40), ' ');  // lines of every length
        lines.Real(i + 0.5).Text(padding).Text("x[").Integer(i).Text("]").EndLine();
        expected += std::to_string(i) + ",5" + padding + "x[" + std::to_string(i) + "]\n";
    }
    // Without this, the last partly filled block would never reach the report.
    lines.Flush();
    std::string received;
    for (const auto& block : report.blocks) {
        EXPECT_EQ(block.back(), '\n');
        // Every block stays within 4096 bytes and breaks only after a line.
        EXPECT_LE(block.size(), 4096u);
        received += block;
    }
    EXPECT_EQ(received, expected);
    // More than 10 blocks shows the listing was split rather than held whole.
    EXPECT_GT(report.blocks.size(), 10u);
}

TEST(ReportLines, AReportThatTakesLinesOneByOneGetsEachLineOfABlock) {
    testing::RecordingReport report;
    ReportLines lines(report, ".");
    lines.Text("a").EndLine();
    lines.EndLine();
    lines.Text(" b ").Integer(-3).EndLine();
    lines.Flush();
    lines.Flush();  // nothing more to hand on
    EXPECT_EQ(report.lines, (std::vector<std::string>{"a", "", " b -3"}));
}

}  // namespace
}  // namespace solver
