#pragma once
// What assistive technology is told of a run, beside what the window shows: each prompt's spoken
// name, which names its element from what the run has asked so far, the recall keys once a run,
// and the end of the run with its outcome. These texts are every window's; the run session
// follows the run (RunFollower) to give them.
//
//   a[2,3]           "a[2,3]: linha 2, coluna 3 da matriz A"
//   b[2] of 3        "b[2]: elemento 2 de 3 do vetor B"
//   the order        "n: a ordem do sistema, de 1 a 50", after a refused 0 "0 recusado. n: ..."
//   roots (2)        "Execução terminada. Raízes: x[1] = 1; x[2] = 3"

#include <string>
#include <string_view>
#include <vector>

namespace shell {

// What a prompt asks for.
struct PromptSubject {
    enum class Kind { Other, Order, Coefficient, Element, AnotherVector };
    Kind kind = Kind::Other;
    int row = 0;  // a[row,column]; b[row]
    int column = 0;
    int order = 0;                  // of the system, for b[row]
    std::string_view refusedOrder;  // at an order prompt asked again, the answer it refused
};

// The recall keys, told at a run's first prompt where there is something to recall.
inline constexpr std::string_view kRecallHint =
    "Seta para cima: a resposta da última execução; F2: as seguintes.";

// The prompt's spoken name; for a prompt the run does not ask, its prompt text or its caption.
std::string SpokenName(const PromptSubject& subject, std::string_view caption,
                       std::string_view prompt);

// The end of a run as it is announced: its roots (a count and where to read them beyond
// kRootsSpokenAtMost), "Matriz Singular", or "Execução interrompida: " and the error's text.
inline constexpr std::size_t kRootsSpokenAtMost = 4;
std::string EndOfRunText(const std::vector<std::string>& roots, bool singular,
                         const std::string* errorText);

// Follows a run's prompts, answers and lines.
class RunFollower {
  public:
    void Start();
    // Each prompt the run asks, shown or answered by a pasted or recalled cell.
    PromptSubject Asked(std::string_view caption, std::string_view prompt);
    void Answered(std::string_view answer);
    // Each batch of the run's lines, in order, each line ended by '\n'.
    void Shown(std::string_view lines);
    // The announcement of the run's end; errorText when an error ended it.
    std::string Ending(const std::string* errorText) const;

  private:
    void FollowRoots(std::string_view lines);

    PromptSubject::Kind lastKind_ = PromptSubject::Kind::Other;
    int lastRow_ = 0;        // of the last coefficient asked: the order, once b is asked
    int elementsAsked_ = 0;  // b prompts since the last other prompt
    std::string orderAnswer_;
    std::vector<std::string> roots_;  // of the last roots listing
    bool followingRoots_ = false;     // the lines shown last were those of a roots listing
    bool singular_ = false;           // the last line shown is "Matriz Singular"
};

}  // namespace shell
