#pragma once
// What the Win32 window benchmarks share: timing a call, the pending messages handled outside
// the timed parts, and the report's text read back.

#include <windows.h>

#include <chrono>
#include <string>

namespace bench {

inline double MillisecondsOf(const auto& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Paints and other pending messages, outside the timed parts.
inline void ProcessPendingMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

inline std::wstring MemoText(HWND memo) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(memo)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(memo, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace bench
