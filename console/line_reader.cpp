#include "console/line_reader.h"

#include <cstring>
#include <string_view>

#include "solver/answers.h"

namespace console {
namespace {

// Enough bytes of a line for any cut: 255 units take at most 765 bytes; the two bytes after
// them tell whether the line goes on and whether a carriage return ends it.
constexpr std::size_t kKeptBytes = 3 * solver::kMaxAnswerLength + 2;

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
    line = solver::CutToAnswerLength(std::move(line));
    return true;
}

bool LineReader::ReadCell(std::string& cell) {
    cell.clear();
    for (;;) {
        if (next_ == end_ && !Fill()) {
            if (cell.empty()) return false;
            break;  // a last cell with nothing after it
        }
        const char* piece = buffer_.data() + next_;
        const char* const pieceEnd = buffer_.data() + end_;
        if (cell.empty()) {
            while (piece != pieceEnd && solver::IsCellSeparator(*piece)) ++piece;
        }
        const char* cellEnd = piece;
        while (cellEnd != pieceEnd && !solver::IsCellSeparator(*cellEnd)) ++cellEnd;
        Keep(cell, piece, static_cast<std::size_t>(cellEnd - piece));
        next_ = static_cast<std::size_t>(cellEnd - buffer_.data());
        if (cellEnd != pieceEnd) break;  // the separator after the cell
    }
    cell = solver::CutToAnswerLength(std::move(cell));
    return true;
}

bool LineReader::Fill() {
    if (atEnd_) return false;
    const Transfer read = source_.Read(buffer_);
    if (read.error != 0) throw StreamFailure("cannot read the answers", read.error);
    next_ = 0;
    end_ = read.bytes;
    atEnd_ = read.bytes == 0;
    return !atEnd_;
}

void LineReader::Keep(std::string& line, const char* piece, std::size_t size) {
    if (line.size() >= kKeptBytes) return;
    line.append(piece, std::min(size, kKeptBytes - line.size()));
}

}  // namespace console
