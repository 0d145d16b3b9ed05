#pragma once
// The run's prompt dialog and report in the page: each call reaches the page's JavaScript, and
// a prompt suspends the run (Asyncify) until the user has answered.

#include <string>
#include <string_view>
#include <vector>

#include "solver/dialogs.h"

namespace web {

// Lines are collected while the run computes and reach the report area together before each
// prompt and at the end; nothing is shown in between, so the user sees the same as with one
// AddLine per line.
class PageReport : public solver::Report {
  public:
    void AddLine(std::string_view text) override;
    void Flush();

  private:
    std::string pending_;  // each line followed by a line break
};

class PagePrompter : public solver::Prompter {
  public:
    explicit PagePrompter(PageReport& report) : report_(report) {}
    std::string InputBox(std::string_view caption, std::string_view prompt,
                         std::string_view defaultText) override;

  private:
    PageReport& report_;
};

// The modal error box with the message; returns when the user has closed it.
void ShowErrorBox(const std::string& message);

}  // namespace web
