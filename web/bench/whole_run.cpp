// Whole solve runs of order 50 with the answers given at once, timed, built both natively and for
// WebAssembly (with the page's own flags) to set the two side by side. The report's lines are
// counted, not kept, so neither side pays for building a report string. Prints the time of the
// first run and the median time of one run in steady state, after warm-up, in microseconds.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/system_fixture.h"
#include "numtext/fpu_control.h"
#include "solver/solve_run.h"

namespace {

class CountingReport : public solver::Report {
  public:
    void AddLine(std::string_view text) override { bytes_ += text.size() + 1; }
    void AddLines(std::string_view lines) override { bytes_ += lines.size(); }
    std::size_t Bytes() const { return bytes_; }

  private:
    std::size_t bytes_ = 0;
};

solver::SolverWorkspace workspace;

double MicrosecondsOfOneRun(const std::vector<std::string>& answers, std::size_t& bytes) {
    const auto start = std::chrono::steady_clock::now();
    bench::PresetAnswers prompter(answers);
    CountingReport report;
    solver::RunSolve(workspace, prompter, report, numtext::NumberFormat());
    bytes = report.Bytes();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

// Usage: whole_run [WARM_UP_RUNS [TIMED_RUNS]]
int main(int argc, char* argv[]) {
    const int warmUp = argc > 1 ? std::atoi(argv[1]) : 200;
    const int timed = argc > 2 ? std::atoi(argv[2]) : 400;
    numtext::SetExtendedPrecision();
    const auto answers = bench::AnswerTexts(bench::RandomRegularSystem(50, 12345));
    std::size_t bytes = 0;
    const double first = MicrosecondsOfOneRun(answers, bytes);
    for (int i = 0; i < warmUp; ++i) MicrosecondsOfOneRun(answers, bytes);
    std::vector<double> times;
    for (int i = 0; i < timed; ++i) times.push_back(MicrosecondsOfOneRun(answers, bytes));
    std::sort(times.begin(), times.end());
    std::printf("%.1f %.1f us: steady-state median and first run (%zu report bytes)\n",
                times[times.size() / 2], first, bytes);
    return 0;
}
