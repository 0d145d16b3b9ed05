#include "shell/answers.h"

#include <algorithm>

namespace shell {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 character at the start of text, 0 when there is none.
std::size_t CharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char secondLow = 0x80, secondHigh = 0xBF;  // no overlong forms, no surrogates
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) secondLow = 0xA0;
        if (lead == 0xED) secondHigh = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondLow = 0x90;
        if (lead == 0xF4) secondHigh = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < secondLow || second > secondHigh) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) return 0;
    }
    return length;
}

// The UTF-16 units of a character of that many bytes (0 for a byte that begins none, which
// counts one, as the replacement character a decoder would make of it).
std::size_t UnitsOf(std::size_t characterLength) { return characterLength == 4 ? 2 : 1; }

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

// True when the text holds at least two cells separated by spaces.
bool HoldsTwoCells(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t gap = text.find(' ', first);
    return gap != std::string_view::npos &&
           text.find_first_not_of(' ', gap) != std::string_view::npos;
}

bool NeedsQuotes(std::string_view answer) {
    if (answer.empty() || answer.front() == '"') return true;
    for (const char c : answer) {
        if (IsCellSeparator(c)) return true;
    }
    return false;
}

std::string Quoted(std::string_view answer) {
    std::string cell = "\"";
    for (const char c : answer) {
        cell += c;
        if (c == '"') cell += c;
    }
    return cell + '"';
}

// The answer as one cell (see AnswersAsBlock).
std::string AsCell(std::string_view answer, bool last) {
    if (!last) {
        const std::size_t start = answer.find_first_not_of(' ');
        answer = start == std::string_view::npos
                     ? std::string_view()
                     : answer.substr(start, answer.find_last_not_of(' ') + 1 - start);
    }
    return NeedsQuotes(answer) ? Quoted(answer) : std::string(answer);
}

}  // namespace

std::string CutToAnswerLength(std::string answer) {
    if (answer.size() <= kMaxAnswerLength) return answer;  // every unit takes at least one byte
    std::size_t units = 0;
    for (std::size_t i = 0; i < answer.size();) {
        const std::size_t length = CharacterLength(std::string_view(answer).substr(i));
        if (units + UnitsOf(length) > kMaxAnswerLength) {
            answer.resize(i);
            break;
        }
        units += UnitsOf(length);
        i += length == 0 ? 1 : length;
    }
    return answer;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = CharacterLength(text.substr(i));
        units += UnitsOf(length);
        i += length == 0 ? 1 : length;
    }
    return units;
}

bool IsAnswerBlock(std::string_view pasted, std::string_view decimalSeparator) {
    if (pasted.find_first_of("\t\r\n") != std::string_view::npos) return true;
    return decimalSeparator != " " && HoldsTwoCells(pasted);
}

bool CellSplitter::Next(std::string_view& rest, std::string& cell) {
    while (!rest.empty()) {
        if (quote_ != Quote::kNone && TakeQuoted(rest, cell)) continue;
        if (!IsCellSeparator(rest.front())) {
            const bool opensQuote = rest.front() == '"' && !inCell_;
            inCell_ = fieldHasCell_ = true;
            if (opensQuote) {
                quote_ = Quote::kOpen;
                rest.remove_prefix(1);
                continue;
            }
            std::size_t end = 1;
            while (end < rest.size() && !IsCellSeparator(rest[end])) ++end;
            cell.append(rest.substr(0, end));
            rest.remove_prefix(end);
            continue;
        }
        const char separator = rest.front();
        rest.remove_prefix(1);
        if (Separate(separator)) return true;
    }
    return false;
}

// Inside a quoted cell: takes the bytes up to the next quote, or the quote, or decides what the
// quote before was. False when the quotes are over and rest's front is to be read outside them.
bool CellSplitter::TakeQuoted(std::string_view& rest, std::string& cell) {
    const char c = rest.front();
    if (quote_ == Quote::kMaybeClosed) {
        if (c == '"') {  // a doubled quote
            cell += '"';
            quote_ = Quote::kOpen;
            rest.remove_prefix(1);
            return true;
        }
        quote_ = Quote::kNone;
        return false;
    }
    if (IsLineBreak(c)) {
        KeepOpeningQuote(cell);
        return false;
    }
    if (c == '"') {
        quote_ = Quote::kMaybeClosed;
        rest.remove_prefix(1);
        return true;
    }
    const std::size_t end = std::min(rest.find('"'), rest.find_first_of("\r\n"));
    cell.append(rest.substr(0, end));
    rest.remove_prefix(std::min(end, rest.size()));
    return true;
}

// A quote never closed, up to a line break or the end, is the cell's own character.
void CellSplitter::KeepOpeningQuote(std::string& cell) {
    cell.insert(0, 1, '"');
    quote_ = Quote::kNone;
}

bool CellSplitter::Finish(std::string& cell) {
    if (quote_ == Quote::kOpen) KeepOpeningQuote(cell);
    quote_ = Quote::kNone;
    return Separate('\n');
}

// True when the separator completes a cell: the one it ends, or an empty one before a tab or
// after a tab at the line's end.
bool CellSplitter::Separate(char separator) {
    const bool emptyField = !fieldHasCell_ && (separator == '\t' || lineHasTab_);
    const bool completes = inCell_ || (emptyField && separator != ' ');
    inCell_ = false;
    if (separator == '\t') {
        lineHasTab_ = true;
        fieldHasCell_ = false;
    } else if (IsLineBreak(separator)) {
        lineHasTab_ = false;
        fieldHasCell_ = false;
    }
    return completes;
}

bool BlockCells::Next(std::string& cell) {
    cell.clear();
    if (finished_) return false;
    std::string_view rest = std::string_view(block_).substr(taken_);
    const bool complete = splitter_.Next(rest, cell);
    taken_ = block_.size() - rest.size();
    if (!complete) {
        finished_ = true;
        block_ = {};  // its memory let go once the last cell is out
        if (!splitter_.Finish(cell)) return false;
    }
    cell = CutToAnswerLength(std::move(cell));
    return true;
}

std::vector<std::string> AnswerCells(std::string_view block) {
    std::vector<std::string> cells;
    BlockCells blockCells{std::string(block)};
    for (std::string cell; blockCells.Next(cell);) cells.push_back(cell);
    return cells;
}

std::string AnswersAsBlock(const std::vector<std::string>& answers) {
    std::string block;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        block += AsCell(answers[i], i + 1 == answers.size());
        block += '\n';
    }
    return block;
}

}  // namespace shell
