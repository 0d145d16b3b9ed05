#pragma once
// Builds report lines and prompts from texts and numbers in a buffer of their own, without
// allocating.

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "numtext/float_text.h"
#include "numtext/int_text.h"

namespace solver {

// The longest report line or prompt is far shorter.
inline constexpr std::size_t kLongestLine = 128;

// Builds a text from texts and numbers in a buffer of its own, of kCapacity bytes, without
// allocating.
template <std::size_t kCapacity>
class TextBuilder {
  public:
    // Reals are written with this decimal separator.
    explicit TextBuilder(std::string_view separator) : separator_(separator) {}

    TextBuilder& Start() {
        end_ = text_;
        return *this;
    }
    TextBuilder& Text(std::string_view text) {
        std::memcpy(Room(text.size()), text.data(), text.size());
        end_ += text.size();
        return *this;
    }
    TextBuilder& Real(double value) {
        end_ = numtext::FormatDouble(Room(numtext::kMaxFloatTextLength), value, separator_);
        return *this;
    }
    TextBuilder& Integer(std::int32_t value) {
        end_ = numtext::FormatInt(Room(numtext::kMaxIntTextLength), value);
        return *this;
    }
    std::string_view View() const { return {text_, static_cast<std::size_t>(end_ - text_)}; }
    std::size_t Free() const { return static_cast<std::size_t>(text_ + kCapacity - end_); }

  private:
    char* Room(std::size_t size) {
        if (Free() < size) throw std::length_error("report text too long");
        return end_;
    }

    std::string_view separator_;
    char text_[kCapacity];
    char* end_ = text_;
};

// A report line or a prompt.
using LineBuilder = TextBuilder<kLongestLine>;

}  // namespace solver
