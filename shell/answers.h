#pragma once
// The answers a prompt takes: what its edit box holds, and the cells of a block of answers
// pasted at once (a matrix copied from a spreadsheet or a text file).
//
// A block splits into cells so (AnswerCells):
//   "3\n2 1 1\n"      -> "3" "2" "1" "1"    runs of spaces and line breaks separate cells
//   "2\t1\r\n4\t3\r\n" -> "2" "1" "4" "3"    a spreadsheet's rows
//   "2\n2\t\n1\t1\n"   -> "2" "2" "" "1" "1" tabs separate one by one: a spreadsheet's empty cell
//   "\t5"             -> "" "5"             is an empty answer (between two tabs, before a tab
//   "1\t\t2"          -> "1" "" "2"         at a line's start, after one at its end)
//   "1\n\" 2 \"\n"     -> "1" " 2 "          a cell in double quotes is what they enclose, a
//   "\"a\"\"b\"\n"      -> "a\"b"             doubled quote one quote, as a spreadsheet writes
//   "\"\"\n"           -> ""                a cell; a quote still open at a line break is
//   "\"4 5\n"         -> "\"4 5"            the cell's own character

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace shell {

// The prompt dialog's edit box holds at most this many UTF-16 units.
inline constexpr std::size_t kMaxAnswerLength = 255;

// The answer cut to kMaxAnswerLength UTF-16 units, at a character boundary, as the edit box cuts
// it. A well-formed UTF-8 character counts one unit, or two beyond U+FFFF; any other byte counts
// one, as the replacement character a decoder would make of it.
std::string CutToAnswerLength(std::string answer);

// The text's length in UTF-16 units, each character counted as CutToAnswerLength counts it.
std::size_t Utf16Length(std::string_view text);

// True for the separators of a block's cells: space, tab, carriage return and line feed.
inline bool IsCellSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A pasted text is a block of answers, not a text for the edit box, when it holds a line break or
// a tab, or two or more cells separated by spaces ("2 1 1") unless the decimal separator is the
// space (where "1 5" is one real).
bool IsAnswerBlock(std::string_view pasted, std::string_view decimalSeparator);

// Splits a block into its cells as it comes, for a block read piece by piece; the rule of the
// table above.
class CellSplitter {
  public:
    // Takes bytes from the front of rest, appending a cell's bytes to cell, until a cell is
    // complete: then true, rest beginning after it. False when rest runs out first; cell keeps
    // what it holds for the next piece.
    bool Next(std::string_view& rest, std::string& cell);
    // The block's end: true when it completes cell (one open, or an empty one after a tab).
    bool Finish(std::string& cell);

  private:
    // What a quote that opened the cell has become.
    enum class Quote { kNone, kOpen, kMaybeClosed };

    bool TakeQuoted(std::string_view& rest, std::string& cell);
    void KeepOpeningQuote(std::string& cell);
    bool Separate(char separator);

    Quote quote_ = Quote::kNone;
    bool inCell_ = false;        // a cell has begun and not ended
    bool fieldHasCell_ = false;  // a cell began since the last tab or line break
    bool lineHasTab_ = false;
};

// A block's cells one at a time, each cut as the edit box would cut it, split only as they are
// taken: a block of a million cells whose run takes four splits four.
class BlockCells {
  public:
    explicit BlockCells(std::string block = {}) : block_(std::move(block)) {}
    // The next cell into cell; false when the block has no more.
    bool Next(std::string& cell);

  private:
    std::string block_;
    std::size_t taken_ = 0;  // bytes of block_ split so far
    CellSplitter splitter_;
    bool finished_ = false;
};

// The block's cells in order, each cut as the edit box would cut it.
std::vector<std::string> AnswerCells(std::string_view block);

// The answers one a line, as a block whose cells give the same run again, for a person to paste
// back or edit. Spaces around an answer that the run went on from are dropped: the order prompt
// took it only without them, and a real's prompt and "Outro vetor B" read it alike with them or
// without. The last answer, on which the run may have ended with a message that quotes it, is kept
// exactly: "4 " at a[n,n] still ends in "Matriz Singular", " x" gives the message of " x". An
// answer that is no cell as it stands (empty, holding a space, tab or line break, or beginning
// with a double quote) is written in double quotes, a quote in it doubled.
std::string AnswersAsBlock(const std::vector<std::string>& answers);

}  // namespace shell
