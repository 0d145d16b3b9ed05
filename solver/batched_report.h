#pragma once
// The report of a run in a window: lines are collected while the run computes and handed on
// together before each prompt and at the end. No event is processed in between, so the user
// sees the same as with one AddLine per line, at a fraction of the cost.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "solver/dialogs.h"

namespace solver {

class BatchedReport : public Report {
  public:
    // Receives the lines collected since the last flush, in order.
    using Sink = std::function<void(std::span<const std::string> lines)>;

    explicit BatchedReport(Sink sink) : sink_(std::move(sink)) {}

    void AddLine(std::string_view text) override { pending_.emplace_back(text); }

    void Flush() {
        sink_(pending_);
        pending_.clear();
    }

  private:
    Sink sink_;
    std::vector<std::string> pending_;
};

}  // namespace solver
