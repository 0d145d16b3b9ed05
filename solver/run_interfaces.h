#pragma once
// What a solve run needs from its surroundings: a prompt dialog and a report to append to. The
// run session (shell/run_session.h) supplies both to the run of every front-end; tests supply
// their own.

#include <string>
#include <string_view>

namespace solver {

class Prompter {
  public:
    virtual ~Prompter() = default;
    // Shows a one-line prompt; returns the text as typed, or defaultText when cancelled.
    virtual std::string InputBox(std::string_view caption, std::string_view prompt,
                                 std::string_view defaultText) = 0;
};

class Report {
  public:
    virtual ~Report() = default;
    // Appends text as a line of its own.
    virtual void AddLine(std::string_view text) = 0;
    // Appends the lines, each ended by '\n', as AddLine would one by one. A report that can take
    // them at once spares a listing a call per line.
    virtual void AddLines(std::string_view lines) {
        for (std::size_t end; (end = lines.find('\n')) != std::string_view::npos;) {
            AddLine(lines.substr(0, end));
            lines.remove_prefix(end + 1);
        }
    }
};

}  // namespace solver
