/*
 * Passes report bytes to a ByteSink: WriteAll repeats partial writes until none remain or one
 * fails, and BufferedWriter gathers small pieces in its buffer, writing a piece larger than the
 * whole buffer directly after a flush.
 */
#include "console/buffered_writer.h"

#include <cstring>

namespace console {

int WriteAll(ByteSink& sink, std::string_view bytes) {
    while (!bytes.empty()) {
        const Transfer written = sink.Write(bytes);
        if (written.error != 0) return written.error;
        bytes.remove_prefix(written.bytes);
    }
    return 0;
}

void BufferedWriter::Append(std::string_view bytes) {
    if (bytes.size() > buffer_.size() - used_) {
        Flush();
        if (bytes.size() > buffer_.size()) {
            if (const int error = WriteAll(sink_, bytes)) throw StreamFailure(whatFails_, error);
            return;
        }
    }
    std::memcpy(buffer_.data() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
}

void BufferedWriter::Append(char byte) {
    if (used_ == buffer_.size()) Flush();
    buffer_[used_++] = byte;
}

void BufferedWriter::Flush() {
    const std::string_view pending(buffer_.data(), used_);
    // Reset before writing, so a write that throws leaves the buffer empty and its bytes are not
    // sent again.
    used_ = 0;
    if (const int error = WriteAll(sink_, pending)) throw StreamFailure(whatFails_, error);
}

}  // namespace console
