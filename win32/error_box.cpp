/*
 * Builds the error box's title from the program's own file name and shows errors under it;
 * SystemMessage turns an error code into the system's text.
 */
#include "win32/error_box.h"

#include <vector>

#include "win32/wide_text.h"

std::wstring ApplicationTitle(std::wstring_view executableFileName) {
    // find returns npos when the name has no full stop, and substr then keeps the whole name.
    std::wstring title(executableFileName.substr(0, executableFileName.find(L'.')));
    if (title.size() > 1) {
        CharLowerBuffW(title.data() + 1, static_cast<DWORD>(title.size() - 1));
    }
    return title;
}

std::wstring ApplicationTitle() {
    std::vector<wchar_t> path(MAX_PATH);
    DWORD length = 0;
    // A return equal to the buffer size means the path was cut off. A return of 0 ends the loop
    // with an empty path, and so an empty title.
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
           path.size()) {
        path.resize(path.size() * 2);  // the path was cut off: try a larger buffer
    }
    const std::wstring_view fullPath(path.data(), length);
    return ApplicationTitle(fullPath.substr(fullPath.find_last_of(L"\\/") + 1));
}

void ShowErrorBox(HWND owner, const std::string& text) { ShowErrorBox(owner, ToWide(text)); }

void ShowErrorBox(HWND owner, const std::wstring& text) {
    MessageBoxW(owner, text.c_str(), ApplicationTitle().c_str(), MB_ICONERROR | MB_OK);
}

std::wstring SystemMessage(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // FormatMessageW allocates text itself. When it fails, text stays null and length is 0, which
    // gives an empty message.
    std::wstring message(text == nullptr ? L"" : text, length);
    LocalFree(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r')) {
        message.pop_back();
    }
    return message;
}
