/*
 * Checks the saved report's file name built from a broken-down time, the texts shown when saving
 * or printing fails, and the menu items' shortcut texts, each against literal expected strings.
 */
#include "shell/saved_report.h"

#include <gtest/gtest.h>

#include "shell/window_design.h"

namespace shell {
namespace {

// Builds a std::tm from calendar values stored as its offsets: years since 1900 and months from 0,
// so Time(2026, 1, 2, ...) holds tm_year 126 and tm_mon 0. Every field not set here stays zero.
std::tm Time(int year, int month, int day, int hour, int minute, int second) {
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    return time;
}

TEST(SavedReportName, TheDateAndTimeInFixedWidths) {
    EXPECT_EQ(SavedReportName(Time(2026, 1, 2, 3, 4, 5)), "relatorio-lu-20260102-030405.txt");
    EXPECT_EQ(SavedReportName(Time(1999, 12, 31, 23, 59, 59)), "relatorio-lu-19991231-235959.txt");
}

TEST(SaveErrorText, ThePathAndTheReasonOnALineOfItsOwn) {
    EXPECT_EQ(SaveErrorText("/tmp/x/r.txt", "No such file or directory"),
              "O relatório não foi salvo em /tmp/x/r.txt:\nNo such file or directory.");
    EXPECT_EQ(SaveErrorText("R:\\lu.txt", "Access denied."),
              "O relatório não foi salvo em R:\\lu.txt:\nAccess denied.");
    EXPECT_EQ(PrintErrorText("No printer"), "O relatório não foi impresso:\nNo printer.");
}

// An item whose controlKey is '\0' gets an empty shortcut text instead of "Ctrl+".
TEST(ShortcutText, CtrlAndTheKeyOrNothing) {
    EXPECT_EQ(design::ShortcutText(design::kSaveReportItem), "Ctrl+S");
    EXPECT_EQ(design::ShortcutText(design::kPrintReportItem), "Ctrl+P");
    EXPECT_EQ(design::ShortcutText(design::kCopyAnswersItem), "");
}

}  // namespace
}  // namespace shell
