#pragma once
// The report area's edit control in the main window, which the dialog manager drives: Esc does
// nothing there (the multi-line edit would close the window), and the focus coming back to it by
// Tab or Shift+Tab keeps the caret where it was instead of selecting the whole report. Its
// context menu is asked of the window (WM_CONTEXTMENU).

#include <windows.h>

void MakeReportEdit(HWND edit);
