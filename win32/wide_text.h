#pragma once
// The window's texts are UTF-16; the program's are UTF-8.

#include <windows.h>

#include <string>
#include <string_view>

std::wstring ToWide(std::string_view utf8);
std::string ToUtf8(std::wstring_view utf16);

// The window's text (an edit box's: all of it).
std::wstring WindowText(HWND window);
