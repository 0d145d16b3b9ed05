#pragma once
// "Imprimir…": the whole report printed through the system's print dialog, in the report's font
// (Tahoma 8 point), its lines wrapped at the printable width as the report area wraps them, and
// every page numbered at its foot ("Página 2 de 3").

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

void PrintReport(HWND owner, HWND report);

// The report's lines (ended by CR LF or LF) broken into rows: fitting(text) gives how many of
// text's first characters fit the width. A line that does not fit breaks at its last space that
// fits, the space dropped, or where it has none, after the characters that fit (at least one,
// never half a surrogate pair). An empty line is an empty row.
std::vector<std::wstring> WrappedRows(std::wstring_view report,
                                      const std::function<std::size_t(std::wstring_view)>& fitting);
