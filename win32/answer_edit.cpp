/*
 * Subclasses the prompt's edit box so that every paste goes through Paste. The clipboard text is
 * first checked, in UTF-8, as an answer block against the locale's decimal separator. A block is
 * sent to the parent as kBlockPasted. Any other text is inserted, cut to the room the box's limit
 * leaves, and never ending on a high surrogate.
 */
#include "win32/answer_edit.h"

#include <optional>

#include "shell/answers.h"
#include "win32/clipboard_text.h"
#include "win32/locale_separator.h"
#include "win32/subclass.h"
#include "win32/wide_text.h"

namespace {

// The units the box can still take in place of its selection.
std::size_t Room(HWND edit) {
    DWORD selectionStart = 0, selectionEnd = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&selectionStart),
                 reinterpret_cast<LPARAM>(&selectionEnd));
    const auto limit = static_cast<std::size_t>(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0));
    // The selected units will be replaced, so they count as free: a limit of 10 with 8 units held
    // and 3 selected leaves 5.
    const auto kept =
        static_cast<std::size_t>(GetWindowTextLengthW(edit)) - (selectionEnd - selectionStart);
    return limit > kept ? limit - kept : 0;
}

void InsertFitting(HWND edit, std::wstring_view text) {
    const std::wstring fitting(FittingStart(text, Room(edit)));
    SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(fitting.c_str()));
}

void Paste(HWND edit) {
    // A read-only box takes no paste at all, whether a block or plain text.
    if (GetWindowLongW(edit, GWL_STYLE) & ES_READONLY) return;
    const std::optional<std::wstring> text = ClipboardText(edit);
    if (!text) return;
    const std::string utf8 = ToUtf8(*text);
    if (shell::IsAnswerBlock(utf8, NumberFormatFromLocale().Separator())) {
        // utf8 lives on this stack frame, and SendMessageW waits until the parent has handled the
        // message, so the pointer stays valid for that whole handling.
        SendMessageW(GetParent(edit), kBlockPasted, 0, reinterpret_cast<LPARAM>(&utf8));
    } else {
        InsertFitting(edit, *text);
    }
}

// Shift+Insert, which some edit controls paste with without a WM_PASTE.
bool IsShiftInsert(UINT message, WPARAM wParam) {
    return message == WM_KEYDOWN && wParam == VK_INSERT && (GetKeyState(VK_SHIFT) & 0x8000) != 0 &&
           (GetKeyState(VK_CONTROL) & 0x8000) == 0;
}

LRESULT CALLBACK AnswerEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PASTE || IsShiftInsert(message, wParam)) {
        Paste(edit);
        return 0;
    }
    return CallControlProcedure(edit, message, wParam, lParam);
}

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

}  // namespace

void MakeAnswerEdit(HWND edit) { Subclass(edit, AnswerEditProc); }

std::wstring_view FittingStart(std::wstring_view text, std::size_t room) {
    if (text.size() <= room) return text;
    // Cutting right after a high surrogate would leave half a pair. With "ab" followed by a pair
    // at units 2 and 3 and a room of 3, the room drops to 2 and "ab" is kept.
    if (room > 0 && IsHighSurrogate(text[room - 1])) --room;
    return text.substr(0, room);
}
