#pragma once
// The window's texts are UTF-16; the program's are UTF-8.

#include <string>
#include <string_view>

std::wstring ToWide(std::string_view utf8);
std::string ToUtf8(std::wstring_view utf16);
