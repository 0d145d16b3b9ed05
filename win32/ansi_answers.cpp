/*
 * Round-trips UTF-8 text through the system's ANSI code page, so the caller gets the text as the
 * platform's conversion leaves it.
 */
#include "win32/ansi_answers.h"

#include <windows.h>

#include "win32/wide_text.h"

std::string ThroughAnsiCodePage(std::string_view utf8) {
    const std::wstring wide = ToWide(utf8);
    // Empty wide text returns at once, because the sizing calls below need a nonzero length.
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), size, ansi.data(), length, nullptr, nullptr);
    std::wstring back(ansi.size(), L'\0');
    back.resize(static_cast<std::size_t>(MultiByteToWideChar(
        CP_ACP, 0, ansi.data(), length, back.data(), static_cast<int>(back.size()))));
    return ToUtf8(back);
}
