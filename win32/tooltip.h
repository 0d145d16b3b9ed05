#pragma once
// A tooltip that shows a text while the mouse rests on a control; it goes with the control's
// top-level window.

#include <windows.h>

#include <string>

void AddTooltip(HWND control, const std::wstring& text);
