#pragma once
// Stand-ins for the prompt dialog and the report: answers given in advance, lines recorded.

#include <deque>
#include <string>
#include <vector>

#include "solver/run_interfaces.h"

namespace solver::testing {

struct PromptShown {
    std::string caption;
    std::string prompt;
    bool operator==(const PromptShown&) const = default;
};

// Answers prompts in order; once the answers run out every prompt is cancelled.
class ScriptedPrompter : public Prompter {
  public:
    explicit ScriptedPrompter(std::vector<std::string> answers)
        : answers_(answers.begin(), answers.end()) {}

    std::string InputBox(std::string_view caption, std::string_view prompt,
                         std::string_view defaultText) override {
        shown.push_back({std::string(caption), std::string(prompt)});
        if (answers_.empty()) return std::string(defaultText);
        std::string answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

    std::vector<PromptShown> shown;

  private:
    std::deque<std::string> answers_;
};

class RecordingReport : public Report {
  public:
    void AddLine(std::string_view text) override { lines.emplace_back(text); }
    std::vector<std::string> lines;
};

}  // namespace solver::testing
