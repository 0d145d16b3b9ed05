#include "shell/saved_report.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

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

}  // namespace
}  // namespace shell
