/*
 * AddTooltip initialises the common controls once per process and creates a topmost tooltip window
 * owned by the control's root window. It registers the control as a tool identified by its handle,
 * and TTF_SUBCLASS lets the tooltip watch the control's mouse messages itself.
 */
#include "win32/tooltip.h"

#include <commctrl.h>

namespace {

constexpr int kTipWidthPoints = 240;  // wider texts wrap

}  // namespace

void AddTooltip(HWND control, const std::wstring& text) {
    // Runs once per process; if initialisation fails, every call returns without a tooltip.
    static const bool initialised = [] {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
        return InitCommonControlsEx(&controls) != FALSE;
    }();
    if (!initialised) return;
    const HWND owner = GetAncestor(control, GA_ROOT);
    const HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                     WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
    if (tip == nullptr) return;
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = owner;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = const_cast<wchar_t*>(text.c_str());  // copied by the tooltip
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // The width converted from points to pixels at the window's dpi: 320 at 96 dpi, 480 at 144.
    SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0,
                 MulDiv(kTipWidthPoints, static_cast<int>(GetDpiForWindow(owner)), 72));
}
