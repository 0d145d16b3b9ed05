#pragma once
// Report bytes gathered in a fixed buffer and written in large pieces.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "console/byte_streams.h"

namespace console {

// Writes all of bytes; returns 0 or the error number of the write that failed.
int WriteAll(ByteSink& sink, std::string_view bytes);

class BufferedWriter {
  public:
    // whatFails names a failed write in its StreamFailure: "cannot write the report".
    BufferedWriter(ByteSink& sink, std::string_view whatFails)
        : sink_(sink), whatFails_(whatFails) {}

    // Each throws StreamFailure when the bytes cannot be written.
    void Append(std::string_view bytes);
    void Append(char byte);
    void Flush();

  private:
    ByteSink& sink_;
    std::string whatFails_;
    // For the small pieces (lines between prompts, prompts, messages): a long listing comes in
    // batches larger than this, each written at once, so it touches no more memory here.
    std::array<char, 4 * 1024> buffer_;
    std::size_t used_ = 0;
};

}  // namespace console
