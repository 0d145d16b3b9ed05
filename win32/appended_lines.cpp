#include "win32/appended_lines.h"

#include "win32/wide_text.h"

std::wstring AppendedLines(bool textEndsWithLineBreak, std::span<const std::string> lines) {
    constexpr std::wstring_view kLineBreak = L"\r\n";
    std::wstring appended;
    for (const std::string& line : lines) {
        if (textEndsWithLineBreak) {
            appended += ToWide(line);
            appended += kLineBreak;
        } else {
            appended += kLineBreak;
            appended += ToWide(line);
            textEndsWithLineBreak = line.empty();
        }
    }
    return appended;
}
