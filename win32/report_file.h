#pragma once
// "Salvar relatório…": the report saved through the system's save dialog as a UTF-8 text with
// CR LF line ends. The file is written beside its place and then put there, so that a failed
// write leaves an earlier file of that name as it was; a failure is told in a message box, and
// the report stays as it is.

#include <windows.h>

#include <string>
#include <string_view>

void SaveReport(HWND owner, HWND report);

// The report's text as the file holds it: UTF-8, every line break CR LF.
std::string ReportFileText(std::wstring_view report);
