#pragma once
// A listing's lines, composed in a buffer and handed to the report a block at a time: one call
// for many lines, where a call for each would cost more than composing it (in WebAssembly most).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "solver/line_builder.h"
#include "solver/run_interfaces.h"

namespace solver {

class ReportLines {
  public:
    // Reals are written with this decimal separator.
    ReportLines(Report& report, std::string_view separator) : report_(report), text_(separator) {}

    ReportLines& Text(std::string_view text) {
        text_.Text(text);
        return *this;
    }
    ReportLines& Real(double value) {
        text_.Real(value);
        return *this;
    }
    ReportLines& Integer(std::int32_t value) {
        text_.Integer(value);
        return *this;
    }
    // Ends the line; hands the block on when a further line might not fit.
    void EndLine() {
        text_.Text("\n");
        if (text_.Free() < kLongestLine) Flush();
    }
    // Hands on the lines ended so far; every listing ends with it.
    void Flush() {
        if (!text_.View().empty()) report_.AddLines(text_.View());
        text_.Start();
    }

  private:
    static constexpr std::size_t kBlockBytes = 4096;

    Report& report_;
    TextBuilder<kBlockBytes> text_;
};

}  // namespace solver
