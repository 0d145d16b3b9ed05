#pragma once
// Errors that end a solve run; the message is exactly what the user is shown.

#include <exception>
#include <string>
#include <utility>

namespace numtext {

class Exception : public std::exception {
  public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    // The whole message; what() stops at the first NUL of a typed text.
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

  private:
    std::string message_;
};

// A text that is not a number of the kind asked for.
class EConvertError : public Exception {
  public:
    using Exception::Exception;
};

// A value too large for a double was about to be stored.
class EOverflow : public Exception {
  public:
    EOverflow() : Exception("Floating point overflow") {}
};

}  // namespace numtext
