#pragma once
// Builds a report line or a prompt from texts and numbers in a buffer of its own, without
// allocating.

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "numtext/float_text.h"
#include "numtext/int_text.h"

namespace solver {

class LineBuilder {
  public:
    // Reals are written with this decimal separator.
    explicit LineBuilder(std::string_view separator) : separator_(separator) {}

    LineBuilder& Start() {
        end_ = text_;
        return *this;
    }
    LineBuilder& Text(std::string_view text) {
        std::memcpy(Room(text.size()), text.data(), text.size());
        end_ += text.size();
        return *this;
    }
    LineBuilder& Real(double value) {
        end_ = numtext::FormatDouble(Room(numtext::kMaxFloatTextLength), value, separator_);
        return *this;
    }
    LineBuilder& Integer(std::int32_t value) {
        end_ = numtext::FormatInt(Room(numtext::kMaxIntTextLength), value);
        return *this;
    }
    std::string_view View() const { return {text_, static_cast<std::size_t>(end_ - text_)}; }

  private:
    static constexpr std::size_t kCapacity = 128;  // the longest line or prompt is far shorter

    char* Room(std::size_t size) {
        if (static_cast<std::size_t>(text_ + kCapacity - end_) < size) {
            throw std::length_error("report line too long");
        }
        return end_;
    }

    std::string_view separator_;
    char text_[kCapacity];
    char* end_ = text_;
};

}  // namespace solver
