#include "console/line_reader.h"

#include <cstring>
#include <span>
#include <string_view>

namespace console {
namespace {

// Enough bytes of a line for any cut: 255 units take at most 765 bytes; the two bytes after
// them tell whether the line goes on and whether a carriage return ends it.
constexpr std::size_t kKeptBytes = 3 * shell::kMaxAnswerLength + 2;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool LineReader::ReadLine(std::string& line) {
    line.clear();
    bool readAny = false;
    for (;;) {
        if (next_ == end_ && !Fill()) {
            if (!readAny) return false;
            break;  // a last line without a line feed
        }
        readAny = true;
        const char* piece = buffer_.data() + next_;
        const std::size_t available = end_ - next_;
        const auto* lineFeed = static_cast<const char*>(std::memchr(piece, '\n', available));
        const std::size_t size =
            lineFeed != nullptr ? static_cast<std::size_t>(lineFeed - piece) : available;
        Keep(line, piece, size);
        next_ += size;
        if (lineFeed != nullptr) {
            ++next_;
            break;
        }
    }
    if (!line.empty() && line.back() == '\r' && line.size() < kKeptBytes) line.pop_back();
    line = shell::CutToAnswerLength(std::move(line));
    return true;
}

bool LineReader::ReadCell(std::string& cell) {
    cell.clear();
    for (;;) {
        if (next_ == end_ && !Fill()) {
            if (!cells_.Finish(cell)) return false;
            break;  // the end of input completes a last cell
        }
        std::string_view rest(buffer_.data() + next_, end_ - next_);
        const bool complete = cells_.Next(rest, cell);
        next_ = end_ - rest.size();
        if (cell.size() > kKeptBytes) cell.resize(kKeptBytes);  // a buffer's worth at most beyond
        if (complete) break;
    }
    cell = shell::CutToAnswerLength(std::move(cell));
    return true;
}

bool LineReader::Fill() {
    if (atEnd_) return false;
    next_ = 0;
    end_ = 0;
    ReadMore();
    if (atStart_) {
        atStart_ = false;
        SkipByteOrderMark();
        if (next_ == end_) return Fill();
    }
    return next_ != end_;
}

void LineReader::ReadMore() {
    const Transfer read = source_.Read(std::span(buffer_).subspan(end_));
    if (read.error != 0) throw StreamFailure("cannot read the answers", read.error);
    end_ += read.bytes;
    atEnd_ = read.bytes == 0;
}

void LineReader::SkipByteOrderMark() {
    // Reads on only while every byte so far is the mark's: a terminal's first line must not wait.
    const auto held = [this] { return std::string_view(buffer_.data(), end_); };
    while (!atEnd_ && held().size() < kByteOrderMark.size() && kByteOrderMark.starts_with(held())) {
        ReadMore();
    }
    if (held().starts_with(kByteOrderMark)) next_ = kByteOrderMark.size();
}

void LineReader::Keep(std::string& line, const char* piece, std::size_t size) {
    if (line.size() >= kKeptBytes) return;
    line.append(piece, std::min(size, kKeptBytes - line.size()));
}

}  // namespace console
