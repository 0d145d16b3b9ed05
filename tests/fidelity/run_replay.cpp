#include "tests/fidelity/run_replay.h"

#include <cstring>
#include <memory>

#include "numtext/errors.h"
#include "numtext/fpu_control.h"
#include "numtext/number_format.h"
#include "shell/matrices_view.h"
#include "solver/solve_run.h"

namespace fidelity {
namespace {

// The answers in order; once they run out every prompt is cancelled.
class ScriptedPrompter : public solver::Prompter {
  public:
    explicit ScriptedPrompter(const std::vector<std::string>& answers) : answers_(answers) {}

    std::string InputBox(std::string_view, std::string_view,
                         std::string_view defaultText) override {
        if (taken_ == answers_.size()) return std::string(defaultText);
        return answers_[taken_++];
    }
    std::size_t Taken() const { return taken_; }

  private:
    const std::vector<std::string>& answers_;
    std::size_t taken_ = 0;
};

class CollectedReport : public solver::Report {
  public:
    explicit CollectedReport(std::string& bytes) : bytes_(bytes) {}

    void AddLine(std::string_view text) override { bytes_.append(text).append("\n"); }
    void AddLines(std::string_view lines) override { bytes_.append(lines); }

  private:
    std::string& bytes_;
};

// A word-at-a-time hash: each step is a bijection of the state for a given word, so that a
// change in one word always changes the result; the length goes in last.
class Hash {
  public:
    void Add(std::string_view bytes) {
        std::size_t i = 0;
        for (; i + 8 <= bytes.size(); i += 8) Mix(Word(bytes.data() + i, 8));
        if (i < bytes.size()) Mix(Word(bytes.data() + i, bytes.size() - i));
        Mix(bytes.size());
    }
    void Mix(std::uint64_t word) {
        state_ = (state_ ^ word) * 0x9E3779B97F4A7C15u;
        state_ ^= state_ >> 29;
    }
    std::uint64_t Value() const { return state_; }

  private:
    // Little-endian, whatever the platform's order.
    static std::uint64_t Word(const char* p, std::size_t length) {
        std::uint64_t word = 0;
        for (std::size_t k = 0; k < length; ++k) {
            word |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[k])) << (8 * k);
        }
        return word;
    }

    std::uint64_t state_ = 0x6A09E667F3BCC908u;
};

constexpr std::string_view kSingularLine = "Matriz Singular\n";

}  // namespace

void PrepareArithmetic() { numtext::SetExtendedPrecision(); }

void Replay(const GeneratedRun& run, RunResult& result) {
    // Static and cleared for each run: a fresh one on the stack would be as large as a page table.
    static const auto fresh = std::make_unique<const solver::SolverWorkspace>();
    static auto workspace = std::make_unique<solver::SolverWorkspace>();
    std::memcpy(workspace.get(), fresh.get(), sizeof *workspace);

    const numtext::NumberFormat format(run.separator);
    ScriptedPrompter prompter(run.answers);
    result.report.clear();
    result.error.clear();
    CollectedReport report(result.report);
    try {
        solver::RunSolve(*workspace, prompter, report, format);
        result.ending = result.report.ends_with(kSingularLine) ? 'S' : 'R';
    } catch (const numtext::EOverflow& e) {
        result.error = e.Message();
        result.ending = 'O';
    } catch (const numtext::EConvertError& e) {
        result.error = e.Message();
        result.ending = 'C';
    }
    result.answersTaken = prompter.Taken();
    result.explanation = shell::ExplainText(shell::ViewOfLastRun(*workspace, format));
}

std::uint64_t Digest(const RunResult& result) {
    Hash hash;
    hash.Add(result.report);
    hash.Add(result.error);
    hash.Mix(static_cast<std::uint64_t>(result.ending));
    hash.Mix(result.answersTaken);
    hash.Add(result.explanation);
    return hash.Value();
}

}  // namespace fidelity
