#pragma once
// On this platform StrToFloat reads its text in the system's ANSI code page: a character outside
// it becomes its best-fit ANSI character (a fullwidth digit reads as the digit) or "?".

#include <string>
#include <string_view>

// The UTF-8 text converted to the ANSI code page, as the platform converts it, and back.
std::string ThroughAnsiCodePage(std::string_view utf8);
