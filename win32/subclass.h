#pragma once
// A control's messages seen first by a procedure of the program's own, which hands on what it
// does not handle to the control's own procedure.

#include <windows.h>

// Puts procedure in front of the control's own (kept in the control's GWLP_USERDATA).
void Subclass(HWND control, WNDPROC procedure);

// The message handled by the control's own procedure.
LRESULT CallControlProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
