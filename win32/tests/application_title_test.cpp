// The application title, the caption of the error box, from the executable's file name.

#include <gtest/gtest.h>

#include <string>

#include "win32/error_box.h"

namespace {

TEST(ApplicationTitle, IsTheFileNameToItsFirstFullStopWithTheRestInLowerCase) {
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"Lu.exe", L"Lu"},
        {L"LU.EXE", L"Lu"},
        {L"lu.exe", L"lu"},
        {L"LU.SOLVER.EXE", L"Lu"},
        {L"MEU LU", L"Meu lu"},
        {L"\u00c9LU.exe", L"\u00c9lu"},
        {L"LU\u00c7A.exe", L"Lu\u00e7a"},
    };
    for (const auto& [fileName, title] : cases) EXPECT_EQ(ApplicationTitle(fileName), title);
}

}  // namespace
