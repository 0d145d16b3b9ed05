#pragma once
// AddLine, as the report areas of the windows apply it to a batch of lines.

#include <string>
#include <string_view>

namespace shell {

// The text to append after the report's text for lines, each ended by '\n', as AddLine adds
// them one by one: while the text ends with a line break (or is empty) a line and a line break,
// after text the user left without one a line break and the line. Line breaks are '\n'.
std::string AppendedText(bool textEndsWithLineBreak, std::string_view lines);

}  // namespace shell
