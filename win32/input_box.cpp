/*
 * Builds the prompt dialog from an in-memory template and runs it in its own modal loop. InputBox
 * fills an InputBoxState and creates the dialog with that state's address, which InputBoxProc
 * keeps in DWLP_USER. OnInitDialog lays the controls out from the font's measurements and prepares
 * the edit box. RunModal offers each key-down first to shell::PromptKeys through HandleKey, and
 * only then to the dialog manager. OK, Cancel, WM_CLOSE, a pasted block or a recall sets
 * state.closed, which ends the loop. InputBox then re-enables the owner, destroys the dialog and
 * picks the answer from the state's flags.
 */
#include "win32/input_box.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/answers.h"
#include "shell/prompt_keys.h"
#include "shell/prompt_tooltip.h"
#include "shell/spoken_run.h"
#include "shell/window_design.h"
#include "shell/window_layout.h"
#include "win32/answer_edit.h"
#include "win32/tooltip.h"
#include "win32/wide_text.h"

namespace {

constexpr int kPromptId = 100;
constexpr int kEditId = 101;
constexpr int kEditNameId = 102;
// These are the predefined class ordinals that a template item gives after 0xFFFF, in place of a
// class name.
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kEditClass = 0x0081;
constexpr WORD kStaticClass = 0x0082;
// These same style values go to AdjustWindowRectExForDpi, so the computed frame matches the
// created window.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SHELLFONT;
constexpr DWORD kDialogExStyle = WS_EX_DLGMODALFRAME;  // a dialog frame without an icon

// An extended dialog template in memory. It places nothing: the dialog and its controls are
// placed in pixels once the dialog's font is known (LayOutInputBox).
class DialogTemplate {
  public:
    // Writes the extended template header in field order: the version 1 and the 0xFFFF words mark
    // the extended form, and itemCount must equal the number of Item calls that follow.
    DialogTemplate(std::wstring_view caption, WORD itemCount) {
        Word(1);  // version
        Word(0xFFFF);
        DoubleWord(0);  // help id
        DoubleWord(kDialogExStyle);
        DoubleWord(kDialogStyle);
        Word(itemCount);
        NoPlace();
        Word(0);  // no menu
        Word(0);  // the standard dialog class
        Text(caption);
        Word(8);  // points
        Word(FW_NORMAL);
        Word(DEFAULT_CHARSET << 8);  // not italic; the character set in the high byte
        Text(L"MS Shell Dlg");       // with DS_SHELLFONT: the system's shell dialog font
    }

    void Item(WORD windowClass, int id, DWORD style, DWORD exStyle, std::wstring_view text) {
        // data_ holds WORDs, so an odd count means the end sits two bytes past a double-word
        // boundary.
        if (data_.size() % 2 != 0) Word(0);  // items start on a double word
        DoubleWord(0);                       // help id
        DoubleWord(exStyle);
        DoubleWord(style | WS_CHILD);
        NoPlace();
        // In the extended item the id is a full DWORD.
        DoubleWord(static_cast<DWORD>(id));
        Word(0xFFFF);
        Word(windowClass);
        Text(text);
        Word(0);  // no creation data
    }

    // The pointer points into data_, so the DialogTemplate must outlive
    // CreateDialogIndirectParamW's use of it.
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(data_.data()); }

  private:
    void Word(WORD value) { data_.push_back(value); }
    void DoubleWord(DWORD value) {
        Word(LOWORD(value));
        Word(HIWORD(value));
    }
    void NoPlace() {  // x, y, width and height
        for (int i = 0; i < 4; ++i) Word(0);
    }
    void Text(std::wstring_view text) {
        data_.insert(data_.end(), text.begin(), text.end());
        Word(0);
    }

    std::vector<WORD> data_;  // WORD elements keep the template aligned as the system needs
};

// The edit box's accessible name is the text of the label before it: a hidden one with the
// prompt's spoken name.
DialogTemplate InputBoxTemplate(std::wstring_view caption, std::wstring_view prompt,
                                std::wstring_view spokenName) {
    // The count 5 matches the five Item calls below. Their order is also the Tab order among the
    // WS_TABSTOP items.
    DialogTemplate dialog(caption, 5);
    dialog.Item(kStaticClass, kPromptId, SS_LEFT | WS_VISIBLE, 0, prompt);
    // This label has no WS_VISIBLE, so it stays hidden, and LayOutInputBox never moves it.
    dialog.Item(kStaticClass, kEditNameId, SS_LEFT, 0, spokenName);
    dialog.Item(kEditClass, kEditId, ES_AUTOHSCROLL | WS_TABSTOP | WS_VISIBLE, WS_EX_CLIENTEDGE,
                L"");
    dialog.Item(kButtonClass, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0,
                ToWide(shell::design::kOkCaption));
    dialog.Item(kButtonClass, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0,
                ToWide(shell::design::kCancelCaption));
    return dialog;
}

// Shared through DWLP_USER by InputBox, InputBoxProc and the key handling. closed ends RunModal.
// The other flags choose InputBox's answer in this order: recallsRest, then closedByABlock, then
// confirmed.
struct InputBoxState {
    std::wstring prompt;
    std::wstring tooltip;
    std::wstring defaultText;
    shell::PromptKeys keys;
    std::wstring typed;
    std::string pastedBlock;
    bool confirmed = false;
    bool closedByABlock = false;
    bool recallsRest = false;
    bool closed = false;
};

// FALSE skips repainting, since the template gives the dialog no WS_VISIBLE and it is not yet
// shown here.
void MoveControl(HWND dialog, int id, const shell::layout::Rect& place) {
    MoveWindow(GetDlgItem(dialog, id), place.left, place.top, place.width, place.height, FALSE);
}

// The prompt's size as drawn: wrapped at word boundaries within its widest, "&" as access key.
shell::layout::Size PromptTextSize(HDC dc, const std::wstring& prompt, int widest) {
    if (prompt.empty()) return {0, 0};
    // With DT_CALCRECT the call only measures: right narrows to the widest wrapped line, and
    // bottom grows to the wrapped height.
    RECT bounds{0, 0, widest, 0};
    DrawTextW(dc, prompt.c_str(), static_cast<int>(prompt.size()), &bounds,
              DT_CALCRECT | DT_WORDBREAK);
    return {static_cast<int>(bounds.right), static_cast<int>(bounds.bottom)};
}

shell::layout::InputBoxLayout MeasureInputBox(HWND dialog, const std::wstring& prompt) {
    // The summed width of these 52 letters, together with the font height, goes to
    // shell::layout::DialogUnits.
    constexpr std::wstring_view kLetters = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    HDC dc = GetDC(dialog);
    // The dialog's font must be selected before measuring; the previous font is put back before
    // the DC is released.
    const HGDIOBJ previousFont =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)));
    SIZE letters{};
    GetTextExtentPoint32W(dc, kLetters.data(), static_cast<int>(kLetters.size()), &letters);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const shell::layout::DialogUnits units(static_cast<int>(letters.cx),
                                           static_cast<int>(metrics.tmHeight));
    const shell::layout::Size promptText =
        PromptTextSize(dc, prompt, shell::layout::PromptWidth(units));
    SelectObject(dc, previousFont);
    ReleaseDC(dialog, dc);
    return shell::layout::InputBoxLayoutFor(units, promptText);
}

// Centred in the work area of the owner's monitor, never left of or above the desktop.
POINT CentredPosition(HWND owner, SIZE windowSize) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    // Centring goes negative when the window is larger than the work area. A 1200-wide window in a
    // 1000-wide area starting at 0 gives x = -100, which is then raised to SM_XVIRTUALSCREEN if
    // that is greater.
    const LONG x = work.left + (work.right - work.left - windowSize.cx) / 2;
    const LONG y = work.top + (work.bottom - work.top - windowSize.cy) / 2;
    return {std::max<LONG>(x, GetSystemMetrics(SM_XVIRTUALSCREEN)),
            std::max<LONG>(y, GetSystemMetrics(SM_YVIRTUALSCREEN))};
}

void LayOutInputBox(HWND dialog, const std::wstring& prompt) {
    const shell::layout::InputBoxLayout place = MeasureInputBox(dialog, prompt);
    MoveControl(dialog, kPromptId, place.prompt);
    MoveControl(dialog, kEditId, place.edit);
    MoveControl(dialog, IDOK, place.ok);
    MoveControl(dialog, IDCANCEL, place.cancel);
    // The layout gives the client size; this rectangle is grown to the full window size at the
    // window's DPI.
    RECT frame{0, 0, place.client.width, place.client.height};
    AdjustWindowRectExForDpi(&frame, kDialogStyle, FALSE, kDialogExStyle, GetDpiForWindow(dialog));
    const SIZE size{frame.right - frame.left, frame.bottom - frame.top};
    // The dialog's owner is the window passed to InputBox, so the box centres on that window's
    // monitor.
    const POINT origin = CentredPosition(GetWindow(dialog, GW_OWNER), size);
    SetWindowPos(dialog, nullptr, origin.x, origin.y, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void OnInitDialog(HWND dialog, const InputBoxState& state) {
    LayOutInputBox(dialog, state.prompt);
    HWND edit = GetDlgItem(dialog, kEditId);
    MakeAnswerEdit(edit);
    // This limit caps both what the user types and what InsertFitting lets in on a paste.
    SendMessageW(edit, EM_SETLIMITTEXT, shell::kMaxAnswerLength, 0);
    SetWindowTextW(edit, state.defaultText.c_str());
    // Selecting from 0 to -1 selects the whole default text, so typing replaces it.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    if (!state.tooltip.empty()) AddTooltip(edit, state.tooltip);
    SetFocus(edit);
}

// Only OK reads the box. Cancel leaves typed empty and confirmed false, so InputBox returns the
// default text.
void OnCommand(HWND dialog, InputBoxState& state, int id) {
    if (id == IDOK) {
        state.typed = WindowText(GetDlgItem(dialog, kEditId));
        state.confirmed = true;
        state.closed = true;
    } else if (id == IDCANCEL) {
        state.closed = true;
    }
}

INT_PTR CALLBACK InputBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // lParam is the InputBoxState address passed to CreateDialogIndirectParamW. Messages that
        // arrive before this one find no state and return FALSE.
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        OnInitDialog(dialog, *reinterpret_cast<InputBoxState*>(lParam));
        return FALSE;  // the focus is set
    }
    auto* state = reinterpret_cast<InputBoxState*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (state == nullptr) return FALSE;
    switch (message) {
        case WM_COMMAND:
            OnCommand(dialog, *state, LOWORD(wParam));
            return TRUE;
        case WM_CLOSE:  // the close box, Alt+F4 and the system menu's Close
            state->closed = true;
            return TRUE;
        case kBlockPasted:
            // The block is copied now, because lParam points at a string on Paste's stack that is
            // gone once SendMessageW returns.
            state->pastedBlock = *reinterpret_cast<const std::string*>(lParam);
            state->closedByABlock = true;
            state->closed = true;
            return TRUE;
        default:
            return FALSE;
    }
}

bool IsKeyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

shell::DialogKey DialogKeyOf(WPARAM virtualKey) {
    switch (virtualKey) {
        case VK_UP:
            return shell::DialogKey::kUp;
        case VK_DOWN:
            return shell::DialogKey::kDown;
        case VK_F2:
            return shell::DialogKey::kF2;
        case VK_RETURN:  // the keypad's Enter too
            return shell::DialogKey::kEnter;
        case VK_ESCAPE:
            return shell::DialogKey::kEscape;
        default:
            return shell::DialogKey::kOther;
    }
}

shell::KeyModifiers HeldModifiers() {
    return {.shift = IsKeyDown(VK_SHIFT),
            .control = IsKeyDown(VK_CONTROL),
            .alt = IsKeyDown(VK_MENU),
            .system = IsKeyDown(VK_LWIN) || IsKeyDown(VK_RWIN)};
}

// target is the window that got the key, so it tells where the focus was when the key was pressed.
shell::KeyFocus FocusOf(HWND dialog, HWND target) {
    if (target == GetDlgItem(dialog, kEditId)) return shell::KeyFocus::kEditBox;
    if (target == GetDlgItem(dialog, IDOK) || target == GetDlgItem(dialog, IDCANCEL)) {
        return shell::KeyFocus::kButton;
    }
    return shell::KeyFocus::kDialog;
}

shell::EditBoxState EditBoxStateOf(HWND edit) {
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {ToUtf8(WindowText(edit)), start, end};
}

void ShowInEditBox(HWND edit, const shell::EditBoxState& box) {
    SetWindowTextW(edit, ToWide(box.text).c_str());
    SendMessageW(edit, EM_SETSEL, box.anchor, static_cast<LPARAM>(box.caret));
}

// A key pressed in the dialog, by the dialogs' key rule; false for a key that is the control's
// own, which the dialog's message handling then gets.
bool HandleKey(HWND dialog, const MSG& msg, InputBoxState& state) {
    // Anything but a key-down, or a key for a window outside this dialog, goes on to the normal
    // handling.
    const bool keyDown = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    if (!keyDown || (msg.hwnd != dialog && !IsChild(dialog, msg.hwnd))) return false;
    const HWND edit = GetDlgItem(dialog, kEditId);
    // Each press hands PromptKeys the key, the held modifiers, the focus and the box's text and
    // selection, and PromptKeys picks the action from these.
    switch (state.keys.Press(DialogKeyOf(msg.wParam), HeldModifiers(), FocusOf(dialog, msg.hwnd),
                             EditBoxStateOf(edit))) {
        case shell::KeyAction::kToolkit:
            return false;
        case shell::KeyAction::kNothing:
            break;
        case shell::KeyAction::kShowInBox:
            ShowInEditBox(edit, state.keys.Shown());
            break;
        case shell::KeyAction::kPressButton:
            // msg.hwnd is the focused control; OnCommand acts only on IDOK and IDCANCEL.
            OnCommand(dialog, state, GetDlgCtrlID(msg.hwnd));
            break;
        case shell::KeyAction::kConfirm:
            OnCommand(dialog, state, IDOK);
            break;
        case shell::KeyAction::kCancel:
            OnCommand(dialog, state, IDCANCEL);
            break;
        case shell::KeyAction::kRecallRest:
            state.recallsRest = true;
            state.closed = true;
            break;
    }
    // Every action other than kToolkit swallows the key, so neither the dialog manager nor the
    // control sees it.
    return true;
}

// The dialog's own modal loop, until it is answered or closed; a quit request is passed on.
void RunModal(HWND dialog, InputBoxState& state) {
    MSG msg;
    while (!state.closed) {
        // Messages for every window of the thread are read here, so the disabled owner still gets
        // its messages.
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got <= 0) {
            // WM_QUIT is posted again so the outer loop ends as well; -1 is an error and only ends
            // this loop.
            if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (HandleKey(dialog, msg, state)) continue;
        // IsDialogMessageW gives the dialog's keyboard navigation to the keys that HandleKey
        // passed on.
        if (!IsDialogMessageW(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}

}  // namespace

shell::DialogAnswer InputBox(HWND owner, const shell::PromptRequest& request) {
    InputBoxState state;
    state.prompt = ToWide(request.prompt);
    state.defaultText = ToWide(request.defaultText);
    state.keys = shell::PromptKeys(request.lastAnswer, request.canRecallRest);
    // The active and focused windows are saved before the dialog takes the focus, so they can be
    // restored afterwards.
    const HWND previouslyActive = GetActiveWindow();
    const HWND previouslyFocused = GetFocus();
    for (std::string_view paragraph : shell::PromptTooltip(request)) {
        // The paragraphs are joined with CR LF, with no separator before the first.
        state.tooltip += (state.tooltip.empty() ? L"" : L"\r\n") + ToWide(paragraph);
    }
    const DialogTemplate dialogTemplate = InputBoxTemplate(
        ToWide(request.caption), state.prompt,
        ToWide(shell::SpokenName(request.subject, request.caption, request.prompt)));
    HWND dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), dialogTemplate.Get(), owner,
                                             InputBoxProc, reinterpret_cast<LPARAM>(&state));
    // If the dialog cannot be created, the default text is the answer, as on Cancel.
    if (dialog == nullptr) return {std::string(request.defaultText)};
    // Disabling the owner makes this modeless dialog behave modally toward it.
    EnableWindow(owner, FALSE);
    ShowWindow(dialog, SW_SHOW);
    RunModal(dialog, state);
    // The owner is enabled before the dialog goes, so that the system activates it again.
    EnableWindow(owner, TRUE);
    DestroyWindow(dialog);
    // Activation and focus go back to where they were; each step is skipped when there was no such
    // window.
    if (previouslyActive != nullptr) SetActiveWindow(previouslyActive);
    if (previouslyFocused != nullptr) SetFocus(previouslyFocused);
    if (state.recallsRest) return shell::DialogAnswer::RecallRest();
    if (state.closedByABlock) return {std::move(state.pastedBlock), true};
    return {state.confirmed ? ToUtf8(state.typed) : std::string(request.defaultText)};
}
