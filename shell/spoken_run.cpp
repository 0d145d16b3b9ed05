/*
 * Builds what assistive technology hears of a run: each prompt's spoken name and the end-of-run
 * announcement. RunFollower is reset by Start, then fed each prompt through Asked, each answer
 * through Answered and each batch of shown lines through Shown. Asked keeps the last prompt kind,
 * the last coefficient row and a count of consecutive b prompts. Shown tracks the singular line
 * and the root lines, which Ending hands to EndOfRunText.
 */
#include "shell/spoken_run.h"

#include "solver/run_texts.h"

namespace shell {
namespace {

using Kind = PromptSubject::Kind;

constexpr std::string_view kOrderName = "n: a ordem do sistema, de 1 a 50";
constexpr std::string_view kAnotherVectorName = "Outro vetor B: SIM resolve para outro vetor B";

// The number at the start of text, which it then leaves; 0 where there is none.
int LeadingNumber(std::string_view& text) {
    int value = 0;
    // The value bound stops before int can overflow and leaves further digits in text; "12,3"
    // gives 12 and leaves ",3".
    while (!text.empty() && text.front() >= '0' && text.front() <= '9' && value < 1000000) {
        value = value * 10 + (text.front() - '0');
        text.remove_prefix(1);
    }
    return value;
}

std::string_view WithoutSpacesAround(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    // An empty or all-space text returns early, because find_last_not_of would give npos there.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Each line of lines, without its '\n'.
template <typename Each>
void ForEachLine(std::string_view lines, Each each) {
    // Only lines ended by '\n' are visited, and the loop stops as soon as each returns false.
    for (std::size_t end; (end = lines.find('\n')) != std::string_view::npos;) {
        if (!each(lines.substr(0, end))) return;
        lines.remove_prefix(end + 1);
    }
}

// Where the last line that is the roots' heading starts in lines; npos where none is.
std::size_t LastRootsHeading(std::string_view lines) {
    std::string heading(solver::kRootsHeading);
    heading += '\n';
    for (std::size_t at = lines.rfind(heading); at != std::string_view::npos;
         at = at == 0 ? std::string_view::npos : lines.rfind(heading, at - 1)) {
        // rfind may match at the end of a longer line, so only a match at the start or just after
        // '\n' counts; otherwise the search resumes before it.
        if (at == 0 || lines[at - 1] == '\n') return at;
    }
    return std::string_view::npos;
}

}  // namespace

std::string SpokenName(const PromptSubject& subject, std::string_view caption,
                       std::string_view prompt) {
    using std::to_string;
    switch (subject.kind) {
        case Kind::Order:
            if (subject.refusedOrder.empty()) return std::string(kOrderName);
            // refusedOrder is set only when an order prompt follows another, giving "0 recusado.
            // n: ...".
            return std::string(subject.refusedOrder) + " recusado. " + std::string(kOrderName);
        case Kind::Coefficient:
            return std::string(prompt) + ": linha " + to_string(subject.row) + ", coluna " +
                   to_string(subject.column) + " da matriz A";
        case Kind::Element:
            return "b[" + to_string(subject.row) + "]: elemento " + to_string(subject.row) +
                   " de " + to_string(subject.order) + " do vetor B";
        case Kind::AnotherVector:
            return std::string(kAnotherVectorName);
        case Kind::Other:
            break;
    }
    // A prompt of kind Other is named by its prompt text, or by its caption when the prompt is
    // empty.
    return std::string(prompt.empty() ? caption : prompt);
}

std::string EndOfRunText(const std::vector<std::string>& roots, bool singular,
                         const std::string* errorText) {
    // An error outranks both the singular line and the roots.
    if (errorText != nullptr) return "Execução interrompida: " + *errorText;
    std::string text = "Execução terminada.";
    if (singular) return text + " " + std::string(solver::kSingularLine);
    // With more than four roots only a count is told: five give "Execução terminada. 5 raízes, no
    // fim do relatório."
    if (roots.size() > kRootsSpokenAtMost) {
        return text + " " + std::to_string(roots.size()) + " raízes, no fim do relatório.";
    }
    if (roots.empty()) return text;
    text += " Raízes: ";
    for (std::size_t i = 0; i < roots.size(); ++i) text += (i == 0 ? "" : "; ") + roots[i];
    return text;
}

void RunFollower::Start() { *this = RunFollower(); }

PromptSubject RunFollower::Asked(std::string_view caption, std::string_view prompt) {
    PromptSubject subject;
    if (caption == solver::kOrderLine) {
        subject.kind = Kind::Order;
        if (lastKind_ == Kind::Order) subject.refusedOrder = orderAnswer_;
    } else if (caption == solver::kCoefficientCaption && prompt.starts_with("a[")) {
        subject.kind = Kind::Coefficient;
        std::string_view indices = prompt.substr(2);
        // For "a[2,3]" the row is 2 and the column 3. After the last coefficient a[n,n], lastRow_
        // equals n, the order that b prompts report.
        subject.row = lastRow_ = LeadingNumber(indices);
        if (indices.starts_with(",")) indices.remove_prefix(1);
        subject.column = LeadingNumber(indices);
    } else if (caption == solver::kRightHandSideCaption) {
        subject.kind = Kind::Element;
        // The first b prompt after any other prompt is b[1], and each b prompt that follows is one
        // row higher.
        elementsAsked_ = lastKind_ == Kind::Element ? elementsAsked_ + 1 : 1;
        subject.row = elementsAsked_;
        subject.order = lastRow_;
    } else if (caption == solver::kAnotherVectorCaption) {
        subject.kind = Kind::AnotherVector;
    }
    lastKind_ = subject.kind;
    return subject;
}

void RunFollower::Answered(std::string_view answer) {
    // Only an order answer is kept, trimmed, so that an order prompt asked again can name it as
    // refused.
    if (lastKind_ == Kind::Order) orderAnswer_ = WithoutSpacesAround(answer);
}

void RunFollower::Shown(std::string_view lines) {
    if (lines.empty()) return;
    // The batch ends in '\n', so searching from size-2 finds the break before the last line. With
    // a single line, npos+1 wraps to 0.
    const std::size_t lastLineStart = lines.rfind('\n', lines.size() - 2);
    singular_ = lines.substr(lastLineStart + 1) == std::string(solver::kSingularLine) + '\n';
    FollowRoots(lines);
}

// The root lines that follow the last heading, up to the first line that is none.
void RunFollower::FollowRoots(std::string_view lines) {
    // A heading in this batch restarts the listing after its line. Without one, a listing from an
    // earlier batch continues.
    if (const std::size_t heading = LastRootsHeading(lines); heading != std::string_view::npos) {
        roots_.clear();
        followingRoots_ = true;
        lines.remove_prefix(heading + solver::kRootsHeading.size() + 1);
    }
    if (!followingRoots_) return;
    ForEachLine(lines, [this](std::string_view line) {
        // Blank lines are passed over, and any other line ends the listing for later batches too.
        if (line.starts_with("x[")) {
            roots_.emplace_back(WithoutSpacesAround(line));
        } else if (!WithoutSpacesAround(line).empty()) {
            followingRoots_ = false;
        }
        return followingRoots_;
    });
}

std::string RunFollower::Ending(const std::string* errorText) const {
    return EndOfRunText(roots_, singular_, errorText);
}

}  // namespace shell
