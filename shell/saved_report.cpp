#include "shell/saved_report.h"

#include <cstdio>

namespace shell {

std::string SavedReportName(const std::tm& localTime) {
    char name[64];
    std::snprintf(name, sizeof name, "relatorio-lu-%04d%02d%02d-%02d%02d%02d.txt",
                  localTime.tm_year + 1900, localTime.tm_mon + 1, localTime.tm_mday,
                  localTime.tm_hour, localTime.tm_min, localTime.tm_sec);
    return name;
}

}  // namespace shell
