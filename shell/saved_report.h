#pragma once
// The name a saved report is offered under: relatorio-lu-YYYYMMDD-HHMMSS.txt in local time, so
// that saved reports sort by when they were saved.

#include <ctime>
#include <string>

namespace shell {

std::string SavedReportName(const std::tm& localTime);

}  // namespace shell
