/*
 * Converts what shell::AppendedText gives for a batch of lines to UTF-16, with a CR put before
 * each LF for the edit control.
 */
#include "win32/appended_lines.h"

#include "shell/appended_text.h"
#include "win32/wide_text.h"

std::wstring AppendedLines(bool textEndsWithLineBreak, std::string_view lines) {
    const std::wstring appended = ToWide(shell::AppendedText(textEndsWithLineBreak, lines));
    std::wstring withCrLf;
    withCrLf.reserve(appended.size() + appended.size() / 8);
    for (wchar_t c : appended) {
        if (c == L'\n') withCrLf += L'\r';
        withCrLf += c;
    }
    return withCrLf;
}
