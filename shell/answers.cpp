#include "shell/answers.h"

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

}  // namespace

std::string CutToAnswerLength(std::string answer) {
    if (answer.size() <= kMaxAnswerLength) return answer;  // every unit takes at least one byte
    std::size_t units = 0;
    for (std::size_t i = 0; i < answer.size();) {
        const std::size_t length = CharacterLength(std::string_view(answer).substr(i));
        const std::size_t characterUnits = length == 4 ? 2 : 1;
        if (units + characterUnits > kMaxAnswerLength) {
            answer.resize(i);
            break;
        }
        units += characterUnits;
        i += length == 0 ? 1 : length;
    }
    return answer;
}

bool IsAnswerBlock(std::string_view pasted) {
    return pasted.find_first_of("\t\r\n") != std::string_view::npos;
}

std::vector<std::string> AnswerCells(std::string_view block) {
    std::vector<std::string> cells;
    std::size_t i = 0;
    while (i < block.size()) {
        while (i < block.size() && IsCellSeparator(block[i])) ++i;
        const std::size_t start = i;
        while (i < block.size() && !IsCellSeparator(block[i])) ++i;
        if (i > start)
            cells.push_back(CutToAnswerLength(std::string(block.substr(start, i - start))));
    }
    return cells;
}

}  // namespace shell
