#pragma once
// On this platform StrToFloat reads its text in the system's ANSI code page: a character outside
// it becomes its best-fit ANSI character (a fullwidth digit reads as the digit) or "?". The error
// message still shows the text as typed.

#include <string>
#include <string_view>

// The UTF-8 text converted to the ANSI code page, as the platform converts it, and back.
std::string ThroughAnsiCodePage(std::string_view utf8);

// The answers of a run as the conversions read them, remembering the last one as typed.
class AnsiRealAnswers {
  public:
    // The answer as its conversion reads it: through the ANSI code page for the prompts that
    // ask for a real ("a[i,j]" and "b[i]"), unchanged for the others.
    std::string Read(std::string_view caption, std::string typed);
    // The message of an error that ended the run, with the last answer as typed where the
    // message quotes it as converted.
    std::string MessageAsTyped(const std::string& message) const;

  private:
    std::string typed_;
    std::string converted_;
};
