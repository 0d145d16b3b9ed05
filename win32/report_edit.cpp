/*
 * Subclasses the report's edit control: it drops Esc, passes WM_CONTEXTMENU to the default
 * handling and clears DLGC_HASSETSEL from WM_GETDLGCODE's answer.
 */
#include "win32/report_edit.h"

#include "win32/subclass.h"

namespace {

bool IsEscape(UINT message, WPARAM wParam) {
    const bool key = message == WM_KEYDOWN || message == WM_KEYUP;
    // Key-down, key-up and the ESC character are all caught, so the control sees Esc in none of
    // its three forms.
    return (key && wParam == VK_ESCAPE) || (message == WM_CHAR && wParam == 0x1B);
}

LRESULT CALLBACK ReportEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    if (IsEscape(message, wParam)) return 0;
    // Not the control's own menu: the window shows the report's (report_menu.h).
    if (message == WM_CONTEXTMENU) return DefWindowProcW(edit, message, wParam, lParam);
    const LRESULT result = CallControlProcedure(edit, message, wParam, lParam);
    if (message == WM_GETDLGCODE) return result & ~static_cast<LRESULT>(DLGC_HASSETSEL);
    return result;
}

}  // namespace

void MakeReportEdit(HWND edit) { Subclass(edit, ReportEditProc); }
