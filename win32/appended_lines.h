#pragma once
// What AddLine appends to the report area's text for a batch of lines.

#include <span>
#include <string>

// The text to append after the current text for each line in turn: the line and a line break
// while the text ends with a line break (or is empty), else a line break and the line.
std::wstring AppendedLines(bool textEndsWithLineBreak, std::span<const std::string> lines);
