// An order-50 run answered by one block pasted into the first prompt (the real prompt dialog,
// the block on the clipboard and a WM_PASTE to its edit box) against the same run with every
// answer given at once without a dialog. Both from the click to the return of Button2Click, in
// interleaved rounds; prints the median and min-max of each side and of the per-round ratio.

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
#include "win32/input_box.h"
#include "win32/unit1.h"
#include "win32/wide_text.h"

namespace {

using bench::MemoText;
using bench::MillisecondsOf;
using bench::ProcessPendingMessages;

solver::SolverWorkspace workspace;

bool PutOnClipboard(HWND owner, const std::wstring& text) {
    if (!OpenClipboard(owner)) return false;
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory != nullptr) {
        std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
        GlobalUnlock(memory);
        if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
    }
    CloseClipboard();
    return memory != nullptr;
}

// Pastes into the prompt's edit box as soon as the dialog is set up, as Ctrl+V would.
LRESULT CALLBACK PasteWhenShown(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == WM_INITDIALOG) {
        PostMessageW(FindWindowExW(call->hwnd, nullptr, L"Edit", nullptr), WM_PASTE, 0, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

struct Summary {
    double median, min, max;
};

Summary Summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

void Print(const char* name, const Summary& s, const char* unit) {
    std::printf("%-34s median %8.2f%s   min %8.2f   max %8.2f\n", name, s.median, unit, s.min,
                s.max);
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    const int rounds = argc > 1 ? _wtoi(argv[1]) : 15;
    numtext::SetExtendedPrecision();
    std::vector<std::string> answers = bench::AnswerTexts(bench::RandomRegularSystem(50, 12345));
    answers.back() = "nao";  // a block's empty cells are dropped: the last answer says no
    std::string block;
    for (const std::string& answer : answers) block += answer + "\r\n";

    bool pasting = false;
    std::size_t next = 0;
    TForm1 form(shell::SolveRunOn(workspace), [&](HWND owner, const shell::PromptRequest& request) {
        if (pasting) return InputBox(owner, request);
        return shell::DialogAnswer{answers[next++]};
    });
    if (!form.Create(GetModuleHandleW(nullptr), SW_SHOW)) return 1;
    if (!PutOnClipboard(form.Handle(), ToWide(block))) return 1;
    HHOOK hook =
        SetWindowsHookExW(WH_CALLWNDPROCRET, PasteWhenShown, nullptr, GetCurrentThreadId());
    ProcessPendingMessages();

    const auto timedRun = [&](bool paste) {
        form.Button1Click();
        SetFocus(form.Button2);  // as after a click on Executar, which the prompt gives it back
        ProcessPendingMessages();
        pasting = paste;
        next = 0;
        const double time = MillisecondsOf([&] { form.Button2Click(); });
        ProcessPendingMessages();
        return time;
    };
    timedRun(true);
    const std::wstring pastedReport = MemoText(form.Memo1);
    timedRun(false);
    if (MemoText(form.Memo1) != pastedReport) return 1;  // both runs give the same report

    std::vector<double> pasted, atOnce, ratios;
    for (int round = 0; round < rounds; ++round) {
        const bool pasteFirst = round % 2 == 0;
        const double first = timedRun(pasteFirst);
        const double second = timedRun(!pasteFirst);
        pasted.push_back(pasteFirst ? first : second);
        atOnce.push_back(pasteFirst ? second : first);
        ratios.push_back(pasted.back() / atOnce.back());
    }
    UnhookWindowsHookEx(hook);
    std::printf("order 50, %zu answers in one block, %zu report characters, %d rounds\n",
                answers.size(), pastedReport.size(), rounds);
    Print("block pasted into the prompt", Summarise(pasted), " ms");
    Print("answers given at once", Summarise(atOnce), " ms");
    Print("ratio pasted / at once", Summarise(ratios), "x  ");
    bench::PrintFigure("win32-block-paste", ratios, "x");
    return 0;
}
