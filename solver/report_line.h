/*
 * Composes one line in a reused std::string. Start clears it but keeps its capacity, so after the
 * first lines appending rarely allocates, and View stays valid until the next change.
 */
#pragma once
// Builds one report line from texts and numbers without allocating per line.

#include <cstdint>
#include <string>
#include <string_view>

#include "numtext/float_text.h"
#include "numtext/int_text.h"

namespace solver {

class ReportLine {
  public:
    ReportLine() { text_.reserve(64); }

    ReportLine& Start() {
        text_.clear();
        return *this;
    }
    ReportLine& Text(std::string_view text) {
        text_.append(text);
        return *this;
    }
    ReportLine& Real(double value) {
        char buffer[numtext::kMaxFloatTextLength];
        // FormatFloat returns how many characters it wrote.
        text_.append(buffer, numtext::FormatFloat(buffer, value));
        return *this;
    }
    ReportLine& Integer(std::int32_t value) {
        text_.append(numtext::IntToStr(value));
        return *this;
    }
    std::string_view View() const { return text_; }

  private:
    std::string text_;
};

}  // namespace solver
