#pragma once
// A random regular system of order 50 and the answers a user would type for it.

#include <random>
#include <string>
#include <vector>

#include "numtext/float_text.h"
#include "solver/factorization.h"
#include "solver/run_interfaces.h"
#include "solver/workspace.h"

namespace bench {

struct System {
    int n;
    std::vector<double> a;  // row-major
    std::vector<double> b;

    // Element [i, j], numbered from 1 as in the workspace.
    double At(int i, int j) const { return a[static_cast<std::size_t>((i - 1) * n + (j - 1))]; }
};

// Entries uniform in [-1, 1], drawn until every pivot clears the tolerance.
inline System RandomRegularSystem(int n, unsigned seed) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> entry(-1.0, 1.0);
    for (;;) {
        const auto size = static_cast<std::size_t>(n);
        System system{n, std::vector<double>(size * size), std::vector<double>(size)};
        for (double& value : system.a) value = entry(random);
        for (double& value : system.b) value = entry(random);
        solver::SolverWorkspace ws;
        ws.N = n;
        for (int i = 1; i <= n; ++i) {
            ws.RowOrder[i] = i;
            for (int j = 1; j <= n; ++j) ws.A[i][j] = system.At(i, j);
        }
        solver::FactorizeLU(ws);
        if (!solver::IsSingular(ws)) return system;
    }
}

inline void LoadMatrix(const System& system, solver::SolverWorkspace& ws) {
    ws.N = system.n;
    for (int i = 1; i <= system.n; ++i) {
        ws.RowOrder[i] = i;
        for (int j = 1; j <= system.n; ++j) ws.A[i][j] = system.At(i, j);
        ws.B[i] = system.b[static_cast<std::size_t>(i - 1)];
    }
}

// The order, every coefficient and every element of b as texts, then "no more".
inline std::vector<std::string> AnswerTexts(const System& system) {
    std::vector<std::string> answers = {std::to_string(system.n)};
    for (double value : system.a) answers.push_back(numtext::FloatToStr(value, "."));
    for (double value : system.b) answers.push_back(numtext::FloatToStr(value, "."));
    answers.push_back("");
    return answers;
}

// Answers from memory, in order.
class PresetAnswers : public solver::Prompter {
  public:
    explicit PresetAnswers(const std::vector<std::string>& answers) : answers_(answers) {}
    std::string InputBox(std::string_view, std::string_view, std::string_view) override {
        return answers_[next_++];
    }

  private:
    const std::vector<std::string>& answers_;
    std::size_t next_ = 0;
};

}  // namespace bench
