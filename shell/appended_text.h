#pragma once
// AddLine, as the report areas of the windows apply it to a batch of lines.

#include <string>
#include <string_view>

namespace shell {

// The text to append after the report's text for lines, each ended by '\n', as AddLine adds
// them one by one: while the text ends with a line break (or is empty) a line and a line break,
// after text the user left without one a line break and the line. Line breaks are '\n'.
//   AppendedText(true,  "Resolucao\n \n\n") -> "Resolucao\n \n\n"
//   AppendedText(true,  "")                  -> ""
//   AppendedText(false, "a\n")               -> "\na"           the line break first
//   AppendedText(false, "a\nb\n\nc\n")       -> "\na\nb\nc\n"    until an empty line ends the
//                                                                text with one again
//   AppendedText(false, "\n\n")              -> "\n\n"
//   AppendedText(false, "-1,5x[3] é\n")      -> "\n-1,5x[3] é"  the bytes as they come (UTF-8)
std::string AppendedText(bool textEndsWithLineBreak, std::string_view lines);

}  // namespace shell
