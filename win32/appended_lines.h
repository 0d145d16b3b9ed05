#pragma once
// What AddLine appends to the report area's text for a batch of lines, in the control's text.

#include <string>
#include <string_view>

// The text to append for lines, each ended by '\n' (see shell::AppendedText), as UTF-16 with
// the control's CR LF line breaks.
std::wstring AppendedLines(bool textEndsWithLineBreak, std::string_view lines);
