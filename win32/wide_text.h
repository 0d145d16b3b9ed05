#pragma once
// The window's texts are UTF-16; the program's are UTF-8.

#include <windows.h>

#include <string>
#include <string_view>

std::wstring ToWide(std::string_view utf8);
std::string ToUtf8(std::wstring_view utf16);

// The text with every line break CR LF, as Windows writes text files and the clipboard: a lone
// line feed or carriage return becomes a pair.
std::wstring WithCrLf(std::wstring_view text);

// The window's text (an edit box's: all of it).
std::wstring WindowText(HWND window);
