#include "console/line_reader.h"

#include <cstring>
#include <string_view>

namespace console {
namespace {

// Enough bytes of a line for any cut: 255 units take at most 765 bytes; the two bytes after
// them tell whether the line goes on and whether a carriage return ends it.
constexpr std::size_t kKeptBytes = 3 * kDialogMaxLength + 2;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 character at the start of text, 0 when there is none.
std::size_t CharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char secondLow = 0x80, secondHigh = 0xBF;  // no overlong forms, no surrogates
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) secondLow = 0xA0;
        if (lead == 0xED) secondHigh = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondLow = 0x90;
        if (lead == 0xF4) secondHigh = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < secondLow || second > secondHigh) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) return 0;
    }
    return length;
}

}  // namespace

std::string CutToDialogLength(std::string line) {
    if (line.size() <= kDialogMaxLength) return line;  // every unit takes at least one byte
    std::size_t units = 0;
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t length = CharacterLength(std::string_view(line).substr(i));
        const std::size_t characterUnits = length == 4 ? 2 : 1;
        if (units + characterUnits > kDialogMaxLength) {
            line.resize(i);
            break;
        }
        units += characterUnits;
        i += length == 0 ? 1 : length;
    }
    return line;
}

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
    line = CutToDialogLength(std::move(line));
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
