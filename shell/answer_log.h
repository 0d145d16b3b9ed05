#pragma once
// A run's answers in the order given, kept in one buffer: keeping an answer costs no allocation
// of its own, which at order 50 would be one for each of its 2,551 answers.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

class AnswerLog {
  public:
    void Add(std::string_view answer) {
        text_ += answer;
        ends_.push_back(text_.size());
    }
    std::size_t Size() const { return ends_.size(); }
    std::string_view operator[](std::size_t i) const {
        const std::size_t start = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(text_).substr(start, ends_[i] - start);
    }
    // Empty again, its room kept for the next run.
    void Clear() {
        text_.clear();
        ends_.clear();
    }

  private:
    std::string text_;
    std::vector<std::size_t> ends_;  // where each answer ends in text_
};

}  // namespace shell
