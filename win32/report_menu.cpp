/*
 * Builds and shows the report's context menu, and the Ctrl shortcuts for saving and printing. Each
 * edit item's id is the message that performs it, so a chosen edit item is sent straight to the
 * control. The save, print and copy-answers ids go to the window as WM_COMMAND. Every item's
 * enabled state is read when the menu opens, from the control's selection, read-only style and
 * undo state and from the clipboard.
 */
#include "win32/report_menu.h"

#include <iterator>
#include <string>

#include "shell/window_design.h"
#include "win32/wide_text.h"

namespace {

// The edit control's own items: each id is the message that carries it out.
struct EditItem {
    UINT message;
    const wchar_t* text;
};
constexpr EditItem kUndo{WM_UNDO, L"&Undo"};
constexpr EditItem kEditItems[] = {
    {WM_CUT, L"Cu&t"}, {WM_COPY, L"&Copy"}, {WM_PASTE, L"&Paste"}, {WM_CLEAR, L"&Delete"}};
// EM_SETSEL serves only as Select All's id; ShowReportMenu sends it with 0 and -1 rather than
// passing it on bare.
constexpr EditItem kSelectAll{static_cast<UINT>(EM_SETSEL), L"Select &All"};

UINT EnabledIf(bool enabled) {
    return static_cast<UINT>(MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED));
}

bool IsEnabled(HWND report, UINT message) {
    DWORD start = 0, end = 0;
    SendMessageW(report, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    // An empty selection has start equal to end, at the caret.
    const bool selection = start != end;
    const bool editable = (GetWindowLongW(report, GWL_STYLE) & ES_READONLY) == 0;
    switch (message) {
        case WM_UNDO:
            return editable && SendMessageW(report, EM_CANUNDO, 0, 0) != 0;
        case WM_CUT:
        case WM_CLEAR:
            return editable && selection;
        case WM_COPY:
            return selection;
        case WM_PASTE:
            return editable && IsClipboardFormatAvailable(CF_UNICODETEXT);
        default:  // Select All, unless everything is selected already
            const auto length = static_cast<DWORD>(GetWindowTextLengthW(report));
            // Enabled unless the text is empty or the selection already spans all of it, such as 0
            // to 12 in a 12-unit report.
            return length > 0 && (start != 0 || end != length);
    }
}

// The item's text, a tab and its shortcut, as menus show a shortcut.
void AppendItem(HMENU menu, UINT flags, UINT id, const shell::design::MenuItem& item) {
    const std::string shortcut = shell::design::ShortcutText(item);
    const std::string text =
        shortcut.empty() ? std::string(item.text) : std::string(item.text) + '\t' + shortcut;
    AppendMenuW(menu, flags, id, ToWide(text).c_str());
}

HMENU ReportMenu(HWND report, bool hasAnswers) {
    const HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, EnabledIf(IsEnabled(report, kUndo.message)), kUndo.message, kUndo.text);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    for (const EditItem& item : kEditItems) {
        AppendMenuW(menu, EnabledIf(IsEnabled(report, item.message)), item.message, item.text);
    }
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, EnabledIf(IsEnabled(report, kSelectAll.message)), kSelectAll.message,
                kSelectAll.text);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendItem(menu, MF_STRING, kSaveReportId, shell::design::kSaveReportItem);
    AppendItem(menu, MF_STRING, kPrintReportId, shell::design::kPrintReportItem);
    AppendItem(menu, EnabledIf(hasAnswers), kCopyAnswersId, shell::design::kCopyAnswersItem);
    return menu;
}

// The menu's place: the clicked point, or from the keyboard (-1, -1) below the caret.
POINT MenuPoint(HWND report, LPARAM point) {
    // The casts keep the coordinates signed: a monitor left of or above the primary one gives
    // negative values, and (-1, -1) marks a menu opened from the keyboard.
    POINT at{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    if (at.x != -1 || at.y != -1) return at;
    GetCaretPos(&at);
    at.y += 16;
    ClientToScreen(report, &at);
    return at;
}

}  // namespace

void ShowReportMenu(HWND window, HWND report, LPARAM point, bool hasAnswers) {
    const HMENU menu = ReportMenu(report, hasAnswers);
    const POINT at = MenuPoint(report, point);
    SetFocus(report);
    // TPM_RETURNCMD returns the chosen id, or 0 when the menu is dismissed. TPM_NONOTIFY sends no
    // WM_COMMAND, so the code below routes each id itself.
    const auto chosen = static_cast<UINT>(TrackPopupMenu(
        menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, window, nullptr));
    DestroyMenu(menu);
    if (chosen == kSelectAll.message) {
        SendMessageW(report, EM_SETSEL, 0, -1);
    } else if (chosen >= kSaveReportId && chosen <= kCopyAnswersId) {
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    } else if (chosen != 0) {
        // The remaining ids are the edit messages WM_UNDO, WM_CUT, WM_COPY, WM_PASTE and WM_CLEAR,
        // which take no parameters.
        SendMessageW(report, chosen, 0, 0);
    }
}

HACCEL ReportAccelerators() {
    ACCEL keys[] = {
        {FCONTROL | FVIRTKEY, shell::design::kSaveReportItem.controlKey, kSaveReportId},
        {FCONTROL | FVIRTKEY, shell::design::kPrintReportItem.controlKey, kPrintReportId}};
    // A new table is created on each call; both keys are virtual keys with Ctrl, taken from the
    // design's items.
    return CreateAcceleratorTableW(keys, static_cast<int>(std::size(keys)));
}
