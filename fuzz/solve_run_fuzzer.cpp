// Whole solve runs on random answers through the same interfaces as the console: every run ends
// normally or with exactly one message the program can show, and the workspace stays sound.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "numtext/errors.h"
#include "numtext/fpu_control.h"
#include "solver/run_interfaces.h"
#include "solver/solve_run.h"

namespace {

// Answers drawn from the fuzzer's data: orders, number texts valid and not, extremes, cancels.
class FuzzedAnswers : public solver::Prompter {
  public:
    explicit FuzzedAnswers(FuzzedDataProvider& data) : data_(data) {}

    std::string InputBox(std::string_view caption, std::string_view, std::string_view) override {
        lastAnswer = NextAnswer(caption.starts_with(" Forneca o numero"));
        return lastAnswer;
    }

    std::string lastAnswer;

  private:
    std::string NextAnswer(bool orderPrompt) {
        if (data_.remaining_bytes() == 0) return "";  // cancelled
        if (orderPrompt && data_.ConsumeBool()) {
            return std::to_string(data_.ConsumeIntegralInRange<int>(-2, 52));
        }
        static const char* const kSpecial[] = {
            "",      "1e308",  "-1e308",   "1.7976931348623157e308",
            "1e309", "1e-320", "4.9e-324", "1e-400",
            "0",     "-0",     "0.01",     "0.009999999999999998",
            ".",     "1e4999", "$FF",      " 2 ",
            "SIM",   "s",      "1e999"};
        switch (data_.ConsumeIntegralInRange<int>(0, 3)) {
            case 0:
                return kSpecial[data_.ConsumeIntegralInRange<std::size_t>(0,
                                                                          std::size(kSpecial) - 1)];
            case 1:
                return std::to_string(data_.ConsumeFloatingPoint<double>());
            case 2:
                return std::to_string(data_.ConsumeIntegralInRange<int>(-1000, 1000));
            default:
                return data_.ConsumeRandomLengthString(40);
        }
    }

    FuzzedDataProvider& data_;
};

// Notes whether the matrix entry was completed: its listing's heading follows it at once.
class EntryWatchingReport : public solver::Report {
  public:
    void AddLine(std::string_view text) override {
        if (text == "Resolucao de sistemas lineares pela Fatoracao LU") entryCompleted = true;
    }
    bool entryCompleted = false;
};

bool IsExpectedMessage(const std::string& message, const std::string& lastAnswer) {
    return message == "Floating point overflow" ||
           message == "'" + lastAnswer + "' is not a valid floating point value" ||
           message == "''" + lastAnswer + "'' is not a valid integer value";
}

bool RowOrderIsAPermutation(const solver::SolverWorkspace& ws) {
    std::vector<int> rows(ws.RowOrder + 1, ws.RowOrder + ws.N + 1);
    std::sort(rows.begin(), rows.end());
    std::vector<int> identity(rows.size());
    std::iota(identity.begin(), identity.end(), 1);
    return rows == identity;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const bool precisionSet = (numtext::SetExtendedPrecision(), true);
    (void)precisionSet;
    static solver::SolverWorkspace workspace;  // one for the life of the program, like the window's
    FuzzedDataProvider data(bytes, size);
    FuzzedAnswers answers(data);
    EntryWatchingReport report;
    try {
        solver::RunSolve(workspace, answers, report, numtext::NumberFormat());
    } catch (const numtext::Exception& e) {
        if (!IsExpectedMessage(e.Message(), answers.lastAnswer)) std::abort();
    }
    // From the end of the entry on, through every exchange, RowOrder is a permutation of 1..N.
    if (report.entryCompleted && !RowOrderIsAPermutation(workspace)) std::abort();
    return 0;
}
