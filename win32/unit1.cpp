#include "win32/unit1.h"

#include "shell/window_design.h"
#include "shell/window_layout.h"
#include "win32/accessible_annotation.h"
#include "win32/appended_lines.h"
#include "win32/clipboard_text.h"
#include "win32/error_box.h"
#include "win32/input_box.h"
#include "win32/locale_separator.h"
#include "win32/report_edit.h"
#include "win32/report_file.h"
#include "win32/report_menu.h"
#include "win32/report_print.h"
#include "win32/wide_text.h"

namespace {

constexpr wchar_t kClassName[] = L"TForm1";
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;  // Tab and Enter through the dialog manager
constexpr int kMemo1Id = 100;
constexpr int kButton1Id = 101;
constexpr int kButton2Id = 102;

// The run's window: the report area and the prompt dialog owned by the main window.
class FormRunWindow : public shell::RunWindow {
  public:
    FormRunWindow(TForm1& form, const TForm1::PromptFunction& show) : form_(form), show_(show) {}
    void ShowLines(std::string_view lines) override { form_.AddLines(lines); }
    shell::DialogAnswer ShowPrompt(const shell::PromptRequest& request) override {
        return show_(form_.Handle(), request);
    }

  private:
    TForm1& form_;
    const TForm1::PromptFunction& show_;
};

// Announced by the system when the taskbar is created anew, e.g. after the shell restarted.
const UINT kTaskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");

HWND CreateControl(HWND parent, const wchar_t* windowClass, const wchar_t* text, DWORD style,
                   DWORD exStyle, int id) {
    return CreateWindowExW(exStyle, windowClass, text, style | WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                           0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
}

// A label never shown: the accessible name of the control created after it.
HWND CreateHiddenLabel(HWND parent, const wchar_t* text) {
    return CreateWindowExW(0, L"STATIC", text, WS_CHILD | SS_LEFT, 0, 0, 0, 0, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

void Place(HWND control, const shell::layout::Rect& place) {
    MoveWindow(control, place.left, place.top, place.width, place.height, TRUE);
}

bool RegisterWindowClass(HINSTANCE instance, WNDPROC windowProc) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

TForm1::TForm1(shell::RunFunction run) : TForm1(std::move(run), InputBox) {}

TForm1::TForm1(shell::RunFunction run, PromptFunction prompt)
    : run_(std::move(run)), prompt_(std::move(prompt)), format_(NumberFormatFromLocale()) {}

TForm1::~TForm1() {
    if (handle_ != nullptr) DestroyWindow(handle_);
    if (font_ != nullptr) DeleteObject(font_);
}

bool TForm1::Create(HINSTANCE instance, int showCommand) {
    if (!RegisterWindowClass(instance, WindowProc)) return false;
    // The size is set in OnCreate, once the font for the window's dpi is known.
    const std::wstring caption = ToWide(shell::design::kFormCaption);
    handle_ =
        CreateWindowExW(kExStyle, kClassName, caption.c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, this);
    if (handle_ == nullptr) return false;
    ShowWindow(handle_, showCommand);
    UpdateWindow(handle_);
    return true;
}

LRESULT CALLBACK TForm1::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        form->handle_ = nullptr;  // the window is gone: nothing left for the destructor
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return form->HandleMessage(message, wParam, lParam);
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            return OnCreate() ? 0 : -1;
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam));
            return 0;
        case DM_GETDEFID:
            return OnGetDefaultId();
        case WM_NEXTDLGCTL:
            OnNextDialogControl(wParam, LOWORD(lParam) != 0);
            return 0;
        case WM_ACTIVATE:
            OnActivate(LOWORD(wParam));
            return 0;
        case WM_CLOSE:
            OnClose();
            return 0;
        case WM_SETTINGCHANGE:
            format_ = NumberFormatFromLocale();
            break;
        case WM_CONTEXTMENU:
            if (reinterpret_cast<HWND>(wParam) != Memo1) break;
            ShowReportMenu(handle_, Memo1, lParam, !session_.LastAnswers().empty());
            return 0;
        case WM_SIZE:
            if (wParam != SIZE_MINIMIZED && Memo1 != nullptr) PlaceControls();
            return 0;
        case WM_DPICHANGED:
            OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_DESTROY:
            OnDestroy();
            return 0;
        default:
            if (message == kTaskbarCreated) format_ = NumberFormatFromLocale();
            break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

bool TForm1::OnCreate() {
    if (CreateHiddenLabel(handle_, ToWide(shell::design::kMemo1Name).c_str()) == nullptr) {
        return false;
    }
    Memo1 = CreateControl(handle_, L"EDIT", L"", ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL,
                          WS_EX_CLIENTEDGE, kMemo1Id);
    Button1 = CreateControl(handle_, L"BUTTON", ToWide(shell::design::kButton1Caption).c_str(),
                            BS_PUSHBUTTON | BS_NOTIFY, 0, kButton1Id);
    Button2 = CreateControl(handle_, L"BUTTON", ToWide(shell::design::kButton2Caption).c_str(),
                            BS_PUSHBUTTON | BS_NOTIFY, 0, kButton2Id);
    if (Memo1 == nullptr || Button1 == nullptr || Button2 == nullptr) return false;
    MakeReportEdit(Memo1);
    SendMessageW(Memo1, EM_SETLIMITTEXT, 0, 0);  // the largest the control allows
    CreateFontForDpi(GetDpiForWindow(handle_));
    LayOut();
    focusedControl_ = Memo1;
    SetFocus(Memo1);
    return true;
}

void TForm1::CreateFontForDpi(UINT dpi) {
    const HFONT previousFont = font_;
    const std::wstring face = ToWide(shell::design::kFontFace);
    font_ = CreateFontW(
        shell::layout::FontHeightForDpi(shell::design::kFontHeight, static_cast<int>(dpi)), 0, 0, 0,
        FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
        DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    HDC dc = GetDC(handle_);
    const HGDIOBJ previous = SelectObject(dc, font_);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(handle_, dc);
    lineHeight_ = static_cast<int>(metrics.tmHeight);
    for (HWND control : {Memo1, Button1, Button2}) {
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    }
    if (previousFont != nullptr) DeleteObject(previousFont);  // no control uses it any more
}

// The designed places scaled by the font's line height; the client size follows them, as far as
// the work area of the window's monitor leaves room, and the window is moved into it.
void TForm1::LayOut() {
    const shell::layout::MainWindowLayout place = shell::layout::MainWindowLayoutFor(lineHeight_);
    RECT frame{0, 0, place.client.width, place.client.height};
    AdjustWindowRectExForDpi(&frame, kStyle, FALSE, kExStyle, GetDpiForWindow(handle_));
    RECT window{};
    GetWindowRect(handle_, &window);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(handle_, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const shell::layout::Rect fitted = shell::layout::WithinWorkArea(
        {window.left, window.top, frame.right - frame.left, frame.bottom - frame.top},
        {work.left, work.top, work.right - work.left, work.bottom - work.top});
    SetWindowPos(handle_, nullptr, fitted.left, fitted.top, fitted.width, fitted.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    PlaceControls();
}

// The controls in their places for the client area (shell::layout::PlacesInClient), Memo1's view
// following the caret again.
void TForm1::PlaceControls() {
    RECT client{};
    GetClientRect(handle_, &client);
    const shell::layout::MainWindowLayout places = shell::layout::PlacesInClient(
        shell::layout::MainWindowLayoutFor(lineHeight_),
        {static_cast<int>(client.right), static_cast<int>(client.bottom)});
    Place(Memo1, places.memo1);
    Place(Button1, places.button1);
    Place(Button2, places.button2);
    SendMessageW(Memo1, EM_SCROLLCARET, 0, 0);
}

void TForm1::OnCommand(int id, HWND control, UINT code) {
    if (control == nullptr) {
        OnReportCommand(id);  // or IDOK and IDCANCEL from the dialog manager
    } else if (code == BN_SETFOCUS || code == BN_KILLFOCUS) {
        // The focused button is drawn as the default one (see OnGetDefaultId).
        SendMessageW(control, BM_SETSTYLE, code == BN_SETFOCUS ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON,
                     TRUE);
    } else if (code == BN_CLICKED && id == kButton1Id) {
        Button1Click();
    } else if (code == BN_CLICKED && id == kButton2Id) {
        Button2Click();
    }
}

// The report's menu items and their keys.
void TForm1::OnReportCommand(int id) {
    if (id == kSaveReportId) {
        SaveReport(handle_, Memo1);
    } else if (id == kPrintReportId) {
        PrintReport(handle_, Memo1);
    } else if (id == kCopyAnswersId) {
        PutOnClipboard(handle_, WithCrLf(ToWide(session_.LastAnswers())));
    }
}

// The dialog manager asks this on Enter: the focused button is the default, so Enter presses it.
LRESULT TForm1::OnGetDefaultId() const {
    const HWND focused = GetFocus();
    if (focused != Button1 && focused != Button2) return 0;
    return MAKELRESULT(GetDlgCtrlID(focused), DC_HASDEFID);
}

// The multi-line Memo1 asks for this on Tab and Shift+Tab, as it would of a dialog.
void TForm1::OnNextDialogControl(WPARAM target, bool isHandle) {
    HWND next = isHandle ? reinterpret_cast<HWND>(target)
                         : GetNextDlgTabItem(handle_, GetFocus(), target != 0);
    if (next != nullptr) SetFocus(next);
}

void TForm1::OnActivate(UINT state) {
    if (state == WA_INACTIVE) {
        HWND focused = GetFocus();
        if (focused != nullptr && IsChild(handle_, focused)) focusedControl_ = focused;
    } else if (focusedControl_ != nullptr) {
        SetFocus(focusedControl_);
    }
}

// The close box, Alt+F4, the system menu and other programs. A request during a run (a prompt
// or the error box open, their handler under way) closes the window once the run has ended. At
// the end of a session nothing is torn down either: with nothing to save, the default answer to
// WM_QUERYENDSESSION agrees, and after WM_ENDSESSION the system ends the process.
void TForm1::OnClose() {
    if (running_) {
        closeRequested_ = true;
    } else {
        DestroyWindow(handle_);
    }
}

void TForm1::OnDpiChanged(UINT dpi, const RECT& suggested) {
    CreateFontForDpi(dpi);
    SetWindowPos(handle_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    LayOut();
}

void TForm1::OnDestroy() { PostQuitMessage(0); }

// A text that ends with a line break (or is empty) has an empty last line.
bool TForm1::MemoEndsWithLineBreak() const {
    const auto lastLine = SendMessageW(Memo1, EM_GETLINECOUNT, 0, 0) - 1;
    const auto lastLineStart = SendMessageW(Memo1, EM_LINEINDEX, static_cast<WPARAM>(lastLine), 0);
    return SendMessageW(Memo1, EM_LINELENGTH, static_cast<WPARAM>(lastLineStart), 0) == 0;
}

void TForm1::AddLines(std::string_view lines) {
    if (lines.empty()) return;
    const std::wstring appended = AppendedLines(MemoEndsWithLineBreak(), lines);
    SendMessageW(Memo1, WM_SETREDRAW, FALSE, 0);
    const auto end = static_cast<WPARAM>(GetWindowTextLengthW(Memo1));
    SendMessageW(Memo1, EM_SETSEL, end, static_cast<LPARAM>(end));
    SendMessageW(Memo1, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(appended.c_str()));
    SendMessageW(Memo1, EM_EMPTYUNDOBUFFER, 0, 0);  // Ctrl+Z never takes back program lines
    SendMessageW(Memo1, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(Memo1, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE);
    SendMessageW(Memo1, EM_SCROLLCARET, 0, 0);
}

void TForm1::Button1Click() { SetWindowTextW(Memo1, L""); }

void TForm1::Button2Click() {
    running_ = true;
    SetAccessibleDescription(Button2, "");
    FormRunWindow window(*this, prompt_);
    // The run keeps the format it began with: a locale change at one of its prompts reassigns
    // format_, which the run's texts must not follow halfway.
    const numtext::NumberFormat format = format_;
    const shell::RunOutcome outcome = session_.Run(window, run_, format);
    // Read by a screen reader when the focus comes back to Executar, as the run's last dialog
    // closes; it stays until the next run.
    SetAccessibleDescription(Button2, outcome.announcement);
    if (!outcome.completed) ShowErrorBox(handle_, outcome.errorText);
    running_ = false;
    if (closeRequested_) PostMessageW(handle_, WM_CLOSE, 0, 0);  // closed from the message loop
}
