#pragma once
// Byte streams held in memory for the tests, with reads in pieces and failures on demand.

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "console/byte_streams.h"

namespace console {

// Gives its text in pieces of at most pieceSize bytes, then fails with error (0: ends).
class TextSource : public ByteSource {
  public:
    explicit TextSource(std::string text, std::size_t pieceSize = 1 << 16, int error = 0)
        : text_(std::move(text)), pieceSize_(pieceSize), error_(error) {}

    Transfer Read(std::span<char> buffer) override {
        if (next_ == text_.size()) return {0, error_};
        const std::size_t size = std::min({buffer.size(), pieceSize_, text_.size() - next_});
        std::memcpy(buffer.data(), text_.data() + next_, size);
        next_ += size;
        return {size, 0};
    }

  private:
    std::string text_;
    std::size_t pieceSize_;
    int error_;
    std::size_t next_ = 0;
};

// Keeps what is written, at most capacity bytes; beyond them each write fails with ENOSPC.
class TextSink : public ByteSink {
  public:
    explicit TextSink(std::size_t capacity = std::string::npos) : capacity_(capacity) {}

    Transfer Write(std::string_view bytes) override {
        if (text.size() >= capacity_) return {0, ENOSPC};
        const std::size_t size = std::min(bytes.size(), capacity_ - text.size());
        text.append(bytes.substr(0, size));
        ++writes;
        return {size, 0};
    }

    std::string text;
    int writes = 0;

  private:
    std::size_t capacity_;
};

}  // namespace console
