#include "shell/saved_report.h"

#include "shell/error_text.h"

namespace shell {

namespace {

// The value's decimal digits, zeros before them to fill width. Not snprintf, whose formatting
// would weigh on the page's WebAssembly.
void AppendDigits(std::string& text, int value, std::size_t width) {
    const std::string digits = std::to_string(value);
    if (digits.size() < width) text.append(width - digits.size(), '0');
    text += digits;
}

}  // namespace

std::string SavedReportName(const std::tm& localTime) {
    std::string name = "relatorio-lu-";
    AppendDigits(name, localTime.tm_year + 1900, 4);
    AppendDigits(name, localTime.tm_mon + 1, 2);
    AppendDigits(name, localTime.tm_mday, 2);
    name += '-';
    AppendDigits(name, localTime.tm_hour, 2);
    AppendDigits(name, localTime.tm_min, 2);
    AppendDigits(name, localTime.tm_sec, 2);
    return name + ".txt";
}

std::string SaveErrorText(std::string_view path, std::string_view reason) {
    return DisplayedErrorText("O relatório não foi salvo em " + std::string(path) + ":\n" +
                              std::string(reason));
}

std::string PrintErrorText(std::string_view reason) {
    return DisplayedErrorText("O relatório não foi impresso:\n" + std::string(reason));
}

}  // namespace shell
