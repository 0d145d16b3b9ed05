#pragma once
// The answers a prompt takes: what its edit box holds, and the cells of a block of answers
// pasted at once (a matrix copied from a spreadsheet or a text file).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// The prompt dialog's edit box holds at most this many UTF-16 units.
inline constexpr std::size_t kMaxAnswerLength = 255;

// The answer cut to kMaxAnswerLength UTF-16 units, at a character boundary, as the edit box cuts
// it. A well-formed UTF-8 character counts one unit, or two beyond U+FFFF; any other byte counts
// one, as the replacement character a decoder would make of it.
std::string CutToAnswerLength(std::string answer);

// True for the separators of a block's cells: space, tab, carriage return and line feed.
inline bool IsCellSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A pasted text holding a line break or a tab is a block of answers, not a text for the edit box.
bool IsAnswerBlock(std::string_view pasted);

// The block's cells in order: split on runs of separators, empty cells dropped, each cut as the
// edit box would cut it.
std::vector<std::string> AnswerCells(std::string_view block);

}  // namespace shell
