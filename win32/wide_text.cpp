/*
 * Converts text between the program's UTF-8 and the window's UTF-16, reads a window's text and
 * makes every line break CR LF. Each converter calls the API twice: once to measure, then to fill.
 */
#include "win32/wide_text.h"

std::wstring ToWide(std::string_view utf8) {
    // Empty input returns at once, so the API is never asked to convert zero characters.
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string ToUtf8(std::wstring_view utf16) {
    if (utf16.empty()) return {};
    const int size = static_cast<int>(utf16.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

std::wstring WindowText(HWND window) {
    // The extra slot takes GetWindowTextW's terminating null; the resize keeps only the characters
    // copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring WithCrLf(std::wstring_view text) {
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        // "a\rb\nc" becomes "a\r\nb\r\nc"; an existing CR LF pair stays as is, since both checks
        // look at the neighbouring character.
        if (c == L'\n' && (i == 0 || text[i - 1] != L'\r')) out += L'\r';
        out += c;
        if (c == L'\r' && (i + 1 == text.size() || text[i + 1] != L'\n')) out += L'\n';
    }
    return out;
}
