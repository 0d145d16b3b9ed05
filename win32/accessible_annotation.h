#pragma once
// What a control tells assistive technology beside what it shows, as a dynamic annotation of
// its accessible object (IAccPropServices), which screen readers read through MSAA and UI
// Automation.

#include <windows.h>

#include <string_view>

// The control's accessible description; the empty text takes it back.
void SetAccessibleDescription(HWND control, std::string_view utf8);
