#pragma once
// The clipboard's text (CF_UNICODETEXT), read for a paste and written for "Copiar respostas".

#include <windows.h>

#include <optional>
#include <string>

// The clipboard's text; none when it holds no text or cannot be opened.
std::optional<std::wstring> ClipboardText(HWND owner);

// Puts the text on the clipboard in place of what it held; false when that failed.
bool PutOnClipboard(HWND owner, const std::wstring& text);
