#pragma once
// How the error box shows an error's message.

#include <string>

namespace shell {

// The message of a run that memory ran out for (std::bad_alloc names only its type).
inline constexpr const char* kOutOfMemoryMessage = "Out of memory";

// The message with a full stop appended when it is not empty and its last character's code is
// above that of the full stop (so "abc" gets one; ".", " ", "!", ")", "," and "-" do not).
inline std::string DisplayedErrorText(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    return message;
}

}  // namespace shell
