#pragma once
// The report area's context menu: the edit control's usual items (Undo, Cut, Copy, Paste,
// Delete, Select All), which it carries out itself, then "Salvar relatório…" (Ctrl+S),
// "Imprimir…" (Ctrl+P) and "Copiar respostas", which it hands to the window as a WM_COMMAND of
// the ids below; the window's keys for the first two come from ReportAccelerators.

#include <windows.h>

inline constexpr int kSaveReportId = 200;
inline constexpr int kPrintReportId = 201;
inline constexpr int kCopyAnswersId = 202;

// Shows the menu at the point of a WM_CONTEXTMENU (screen coordinates; from the keyboard, at
// the caret) and carries out the item chosen. "Copiar respostas" is enabled where hasAnswers.
void ShowReportMenu(HWND window, HWND report, LPARAM point, bool hasAnswers);

// Ctrl+S and Ctrl+P as WM_COMMAND of kSaveReportId and kPrintReportId (TranslateAccelerator).
HACCEL ReportAccelerators();
