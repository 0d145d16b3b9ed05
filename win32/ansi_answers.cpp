#include "win32/ansi_answers.h"

#include <windows.h>

#include "win32/wide_text.h"

namespace {

// The captions of the prompts whose answers go to StrToFloat.
constexpr std::string_view kCoefficientCaption = "a[i,j]";
constexpr std::string_view kElementCaption = "b[i]";

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

}  // namespace

std::string ThroughAnsiCodePage(std::string_view utf8) {
    const std::wstring wide = ToWide(utf8);
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), size, ansi.data(), length, nullptr, nullptr);
    std::wstring back(ansi.size(), L'\0');
    back.resize(static_cast<std::size_t>(MultiByteToWideChar(
        CP_ACP, 0, ansi.data(), length, back.data(), static_cast<int>(back.size()))));
    return ToUtf8(back);
}

std::string AnsiRealAnswers::Read(std::string_view caption, std::string typed) {
    const bool real = caption == kCoefficientCaption || caption == kElementCaption;
    converted_ = real ? ThroughAnsiCodePage(typed) : typed;
    typed_ = std::move(typed);
    return converted_;
}

std::string AnsiRealAnswers::MessageAsTyped(const std::string& message) const {
    const std::string quoted = Quoted(converted_);
    if (converted_ == typed_ || message.compare(0, quoted.size(), quoted) != 0) return message;
    return Quoted(typed_) + message.substr(quoted.size());
}
