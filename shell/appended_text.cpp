/*
 * Rebuilds a batch of lines as AddLine would add them, in one pass that carries whether the text
 * ends with a line break.
 */
#include "shell/appended_text.h"

namespace shell {

std::string AppendedText(bool textEndsWithLineBreak, std::string_view lines) {
    std::string appended;
    appended.reserve(lines.size() + 1);
    for (std::size_t start = 0; start < lines.size();) {
        const std::size_t end = lines.find('\n', start);
        const std::string_view line = lines.substr(start, end - start);
        if (textEndsWithLineBreak) {
            appended += line;
            appended += '\n';
        } else {
            appended += '\n';
            appended += line;
            // A lone '\n' for an empty line makes the text end with a break again: (false,
            // "a\n\nc\n") gives "\na\nc\n".
            textEndsWithLineBreak = line.empty();
        }
        start = end == std::string_view::npos ? lines.size() : end + 1;
    }
    return appended;
}

}  // namespace shell
