#pragma once
// Standard input and output as plain bytes: a source of answer bytes, sinks for report and
// message bytes, and the failure that ends the program when either fails.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace console {

// What a read or write returns: the number of bytes moved, or the system's error number.
struct Transfer {
    std::size_t bytes = 0;
    int error = 0;  // 0: no error
};

class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // Reads at most buffer.size() bytes; 0 bytes without an error means the end of input.
    virtual Transfer Read(std::span<char> buffer) = 0;
};

class ByteSink {
  public:
    virtual ~ByteSink() = default;
    // Writes some of the bytes, at least one unless there is an error.
    virtual Transfer Write(std::string_view bytes) = 0;
};

// A read or write that failed, as the message says: "cannot read the answers: Is a directory".
// Not a std::exception, so that no handler of a run's errors takes it for one.
class StreamFailure {
  public:
    StreamFailure(std::string_view whatFailed, int error);
    const std::string& Message() const noexcept { return message_; }

  private:
    std::string message_;
};

}  // namespace console
