#pragma once
// Answer lines read from bytes with bounded memory, as the prompt dialog would hold them.

#include <array>
#include <cstddef>
#include <string>

#include "console/byte_streams.h"

namespace console {

// What the prompt dialog's edit box holds: at most 255 UTF-16 units.
inline constexpr std::size_t kDialogMaxLength = 255;

// The answer line cut to kDialogMaxLength UTF-16 units, at a character boundary. A well-formed
// UTF-8 character counts one unit, or two beyond U+FFFF; any other byte counts one, as the
// replacement character a decoder would make of it.
std::string CutToDialogLength(std::string line);

class LineReader {
  public:
    explicit LineReader(ByteSource& source) : source_(source) {}

    // The next line without its line feed, a carriage return that ends it dropped, cut to what
    // the dialog holds; false at the end of input. Throws StreamFailure when a read fails.
    bool ReadLine(std::string& line);

  private:
    // Refills the buffer; false at the end of input, which is then final.
    bool Fill();
    // Keeps what may still count of a line's piece and drops the rest.
    static void Keep(std::string& line, const char* piece, std::size_t size);

    ByteSource& source_;
    std::array<char, 64 * 1024> buffer_;
    std::size_t next_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
};

}  // namespace console
