#pragma once
// The name a saved report is offered under: relatorio-lu-YYYYMMDD-HHMMSS.txt in local time, so
// that saved reports sort by when they were saved; and what the error box says when the report
// could not be saved or printed, given the system's reason.

#include <ctime>
#include <string>
#include <string_view>

namespace shell {

std::string SavedReportName(const std::tm& localTime);

// "O relatório não foi salvo em PATH:\nREASON", as the error box shows it (DisplayedErrorText).
std::string SaveErrorText(std::string_view path, std::string_view reason);

// "O relatório não foi impresso:\nREASON", as the error box shows it.
std::string PrintErrorText(std::string_view reason);

}  // namespace shell
