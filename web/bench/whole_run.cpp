// A whole solve run of order 50 with the answers given at once, timed: built both natively and
// for WebAssembly to set the two side by side. Prints the mean time of one run in microseconds.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/system_fixture.h"
#include "numtext/fpu_control.h"
#include "solver/solve_run.h"

namespace {

// The report as the page would receive it: each line followed by a line break.
class TextReport : public solver::Report {
  public:
    void AddLine(std::string_view text) override {
        text_ += text;
        text_ += '\n';
    }
    std::size_t Size() const { return text_.size(); }

  private:
    std::string text_;
};

solver::SolverWorkspace workspace;

std::size_t OneRun(const std::vector<std::string>& answers) {
    bench::PresetAnswers prompter(answers);
    TextReport report;
    solver::RunSolve(workspace, prompter, report, numtext::NumberFormat());
    return report.Size();
}

}  // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
    numtext::SetExtendedPrecision();
    const auto answers = bench::AnswerTexts(bench::RandomRegularSystem(50, 12345));
    std::size_t bytes = OneRun(answers);  // warm-up
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) bytes += OneRun(answers);
    const std::chrono::duration<double, std::micro> elapsed =
        std::chrono::steady_clock::now() - start;
    std::printf("%.1f us per run (%zu report bytes)\n", elapsed.count() / runs, bytes / (runs + 1));
    return 0;
}
