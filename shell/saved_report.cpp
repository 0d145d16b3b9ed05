#include "shell/saved_report.h"

#include <cstdio>

#include "shell/error_text.h"

namespace shell {

std::string SavedReportName(const std::tm& localTime) {
    char name[64];
    std::snprintf(name, sizeof name, "relatorio-lu-%04d%02d%02d-%02d%02d%02d.txt",
                  localTime.tm_year + 1900, localTime.tm_mon + 1, localTime.tm_mday,
                  localTime.tm_hour, localTime.tm_min, localTime.tm_sec);
    return name;
}

std::string SaveErrorText(std::string_view path, std::string_view reason) {
    return DisplayedErrorText("O relatório não foi salvo em " + std::string(path) + ":\n" +
                              std::string(reason));
}

std::string PrintErrorText(std::string_view reason) {
    return DisplayedErrorText("O relatório não foi impresso:\n" + std::string(reason));
}

}  // namespace shell
