// A whole run of order 50 through the Win32 window, from the click to the return of
// Button2Click with the answers given at once (the report reaches Memo1 before each prompt, as
// in a real run), against setting the same final report into Memo1 with one WM_SETTEXT.
// Interleaved repetitions; prints the median and min-max of each and the ratio of the medians.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/figure.h"
#include "bench/system_fixture.h"
#include "bench/win32/window_harness.h"
#include "numtext/fpu_control.h"
#include "solver/solve_run.h"
#include "win32/unit1.h"

namespace {

using bench::MemoText;
using bench::MillisecondsOf;
using bench::ProcessPendingMessages;

solver::SolverWorkspace workspace;

void PrintSummary(const char* name, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    std::printf("%-28s median %8.2f ms   min %8.2f   max %8.2f\n", name, times[times.size() / 2],
                times.front(), times.back());
}

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    const int repetitions = argc > 1 ? _wtoi(argv[1]) : 15;
    numtext::SetExtendedPrecision();
    const std::vector<std::string> answers =
        bench::AnswerTexts(bench::RandomRegularSystem(50, 12345));
    std::size_t next = 0;
    TForm1 form(shell::SolveRunOn(workspace), [&](HWND, const shell::PromptRequest&) {
        return shell::DialogAnswer{answers[next++]};
    });
    if (!form.Create(GetModuleHandleW(nullptr), SW_SHOWNOACTIVATE)) return 1;
    ProcessPendingMessages();

    form.Button2Click();
    const std::wstring report = MemoText(form.Memo1);
    std::vector<double> throughWindow, oneSetText;
    for (int i = 0; i < repetitions; ++i) {
        form.Button1Click();
        ProcessPendingMessages();
        next = 0;
        throughWindow.push_back(MillisecondsOf([&] { form.Button2Click(); }));
        ProcessPendingMessages();
        form.Button1Click();
        ProcessPendingMessages();
        oneSetText.push_back(MillisecondsOf([&] { SetWindowTextW(form.Memo1, report.c_str()); }));
        ProcessPendingMessages();
    }
    if (MemoText(form.Memo1) != report) return 1;  // both give the same text
    std::printf("order 50, %zu report characters, %d interleaved repetitions\n", report.size(),
                repetitions);
    PrintSummary("run through the window", throughWindow);
    PrintSummary("one WM_SETTEXT (floor)", oneSetText);
    std::printf("ratio of the medians: %.2f\n", Median(throughWindow) / Median(oneSetText));
    std::vector<double> ratios;
    for (std::size_t i = 0; i < throughWindow.size(); ++i) {
        ratios.push_back(throughWindow[i] / oneSetText[i]);
    }
    bench::PrintFigure("win32-window-floor", ratios, "x");
    return 0;
}
