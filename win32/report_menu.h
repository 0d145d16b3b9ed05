#pragma once
// The report area's context menu: the edit control's usual items (Undo, Cut, Copy, Paste,
// Delete, Select All), which it carries out itself, then "Salvar relatório…" (Ctrl+S) and
// "Imprimir…" (Ctrl+P), which it hands to the window as a WM_COMMAND of the ids below; the
// window's keys for them come from ReportAccelerators.

#include <windows.h>

inline constexpr int kSaveReportId = 200;
inline constexpr int kPrintReportId = 201;

// Shows the menu at the point of a WM_CONTEXTMENU (screen coordinates; from the keyboard, at
// the caret) and carries out the item chosen.
void ShowReportMenu(HWND window, HWND report, LPARAM point);

// Ctrl+S and Ctrl+P as WM_COMMAND of kSaveReportId and kPrintReportId (TranslateAccelerator).
HACCEL ReportAccelerators();
