#pragma once
// How a platform writes and reads the reals of a run: the decimal separator of its locale and the
// step its conversion takes on a typed real before reading it (on Windows, through the ANSI code
// page). A value the front-end makes from the user's settings and hands to each run.

#include <string>
#include <string_view>

#include "numtext/decimal_separator.h"

namespace numtext {

class NumberFormat {
  public:
    // A text as the platform's conversion sees it.
    using TextStep = std::string (*)(std::string_view text);

    // Throws std::invalid_argument unless separator is one character. A separator that the text
    // step would change (one outside the ANSI code page) could never be typed back: the full
    // stop takes its place, so that every real the report writes reads back.
    explicit NumberFormat(std::string_view separator = ".", TextStep realTextStep = nullptr);

    // The separator reals are written and read with.
    std::string_view Separator() const { return {separator_, separatorLength_}; }
    // The typed text as the conversion reads it.
    std::string Stepped(std::string_view typed) const;
    bool HasTextStep() const { return realTextStep_ != nullptr; }

  private:
    char separator_[kMaxSeparatorBytes] = {};
    std::size_t separatorLength_ = 0;
    TextStep realTextStep_;
};

}  // namespace numtext
