/*
 * Reads and writes CF_UNICODETEXT on the clipboard; each call opens and closes the clipboard
 * around its own access.
 */
#include "win32/clipboard_text.h"

#include <cstring>

std::optional<std::wstring> ClipboardText(HWND owner) {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) return std::nullopt;
    std::optional<std::wstring> text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            // The text is copied up to its first NUL while the memory is locked, so the result no
            // longer depends on the clipboard's handle.
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

bool PutOnClipboard(HWND owner, const std::wstring& text) {
    // The size includes the terminating NUL: three characters take (3 + 1) * 2 = 8 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (data == nullptr) return false;
    if (void* target = GlobalLock(data)) {
        std::memcpy(target, text.c_str(), bytes);
        GlobalUnlock(data);
    }
    if (!OpenClipboard(owner)) {
        GlobalFree(data);
        return false;
    }
    EmptyClipboard();
    const bool put = SetClipboardData(CF_UNICODETEXT, data) != nullptr;
    if (!put) GlobalFree(data);  // the clipboard owns it only once it is set
    CloseClipboard();
    return put;
}
