#pragma once
// Answers read from bytes with bounded memory, one a line or one a cell, as the prompt dialog
// would hold them.

#include <array>
#include <cstddef>
#include <string>

#include "console/byte_streams.h"
#include "shell/answers.h"

namespace console {

class LineReader {
  public:
    explicit LineReader(ByteSource& source) : source_(source) {}

    // The next line without its line feed, a carriage return that ends it dropped, cut to what
    // the dialog holds; false at the end of input. Throws StreamFailure when a read fails.
    bool ReadLine(std::string& line);
    // The next cell of the input read as a pasted block (shell::CellSplitter), cut to what the
    // dialog holds; false at the end of input. Throws StreamFailure when a read fails.
    bool ReadCell(std::string& cell);

  private:
    // Refills the buffer; false at the end of input, which is then final.
    bool Fill();
    // Adds what the next read gives to the buffer's end.
    void ReadMore();
    // Passes over a UTF-8 byte order mark at the very start of the input, as an editor may
    // write one; the bytes of a mark cut short stay.
    void SkipByteOrderMark();
    // Keeps what may still count of a line's piece and drops the rest.
    static void Keep(std::string& line, const char* piece, std::size_t size);

    ByteSource& source_;
    // Large enough that a read call brings many answers; small enough that a short run's
    // start-up touches few pages.
    std::array<char, 16 * 1024> buffer_;
    std::size_t next_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
    bool atStart_ = true;
    shell::CellSplitter cells_;
};

}  // namespace console
