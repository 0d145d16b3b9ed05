#pragma once
// The run's window in the page: each call reaches the page's JavaScript, and a prompt suspends
// the run (Asyncify) until the user has answered.

#include <string>
#include <string_view>

#include "solver/run_session.h"

namespace web {

class PageWindow : public solver::RunWindow {
  public:
    void ShowLines(std::string_view lines) override;
    solver::DialogAnswer ShowPrompt(std::string_view caption, std::string_view prompt,
                                    std::string_view defaultText) override;
};

// The modal error box with its text; returns when the user has closed it.
void ShowErrorBox(const std::string& text);

}  // namespace web
