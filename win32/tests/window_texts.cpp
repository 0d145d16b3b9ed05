// window_texts: what the visible top-level windows show, read from outside the program.
//
//   window_texts            one JSON object per window on standard output (UTF-8): handle,
//                           class, caption, screen rectangle, client rectangle and its origin on
//                           the screen, enabled, style, the work area of its monitor, the focused
//                           and the active window of its thread, the window with the caret and
//                           the caret's rectangle in that window's client area, its owner, and
//                           every child with its class, id, text, screen rectangle, style and
//                           (for edit boxes) text limit, selection and client rectangle; for
//                           each, the name, description and role an assistive program reads
//                           (MSAA, its client object).
//   window_texts clipboard  the clipboard's text (CF_UNICODETEXT) as a JSON string, null when it
//                           holds none.
//   window_texts close HWND
//                           posts WM_CLOSE to the window, as another program asking it to close
//                           would (a task manager, a script).

#include <oleacc.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "win32/wide_text.h"

namespace {

std::string Json(std::wstring_view text) {
    std::string out(1, '"');
    for (char c : ToUtf8(text)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

std::string Handle(HWND window) { return std::to_string(reinterpret_cast<std::uintptr_t>(window)); }

std::string Rectangle(const RECT& r) {
    std::string out = "[";
    for (LONG value : {r.left, r.top, r.right, r.bottom}) {
        if (out.size() > 1) out += ',';
        out += std::to_string(value);
    }
    return out + "]";
}

// The text through WM_GETTEXT, which the system carries across processes (edit boxes too).
std::wstring TextThroughMessages(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) {
        return L"";
    }
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                        SMTO_ABORTIFHUNG, 2000, &copied);
    text.resize(copied);
    return text;
}

std::wstring ClassName(HWND window) {
    wchar_t name[256] = {};
    return {name, static_cast<std::size_t>(GetClassNameW(window, name, 256))};
}

// Appends "name":value to a JSON object under way.
void Field(std::string& out, std::string_view name, const std::string& value) {
    if (out.back() != '{') out += ',';
    out += '"';
    out += name;
    out += "\":";
    out += value;
}

// The name, description and role (as the role's text) of the window's client object, empty where
// there is none.
void AccessibleFields(std::string& out, HWND window) {
    IAccessible* object = nullptr;
    std::wstring name, description, role;
    if (SUCCEEDED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                             __uuidof(IAccessible),
                                             reinterpret_cast<void**>(&object)))) {
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR text = nullptr;
        if (object->get_accName(self, &text) == S_OK && text != nullptr) name = text;
        SysFreeString(text);
        text = nullptr;
        if (object->get_accDescription(self, &text) == S_OK && text != nullptr) description = text;
        SysFreeString(text);
        VARIANT roleId{};
        if (object->get_accRole(self, &roleId) == S_OK && roleId.vt == VT_I4) {
            wchar_t roleText[128] = {};
            role.assign(roleText, GetRoleTextW(static_cast<DWORD>(roleId.lVal), roleText, 128));
        }
        object->Release();
    }
    Field(out, "name", Json(name));
    Field(out, "description", Json(description));
    Field(out, "role", Json(role));
}

void CommonFields(std::string& out, HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    Field(out, "hwnd", Handle(window));
    Field(out, "class", Json(ClassName(window)));
    Field(out, "text", Json(TextThroughMessages(window)));
    Field(out, "rect", Rectangle(r));
    Field(out, "enabled", IsWindowEnabled(window) ? "true" : "false");
    Field(out, "style", std::to_string(GetWindowLongW(window, GWL_STYLE)));
}

// The edit box's selection as [start, end] (its return value: both below 65536).
std::string Selection(HWND edit) {
    DWORD_PTR selection = 0;
    SendMessageTimeoutW(edit, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, 2000, &selection);
    std::string out = "[";
    out += std::to_string(LOWORD(selection));
    out += ',';
    out += std::to_string(HIWORD(selection));
    return out + "]";
}

BOOL CALLBACK PrintChild(HWND child, LPARAM lParam) {
    auto& out = *reinterpret_cast<std::string*>(lParam);
    if (out.back() != '[') out += ',';
    out += '{';
    CommonFields(out, child);
    Field(out, "id", std::to_string(GetDlgCtrlID(child)));
    AccessibleFields(out, child);
    if (ClassName(child) == L"Edit") {
        DWORD_PTR limit = 0;
        SendMessageTimeoutW(child, EM_GETLIMITTEXT, 0, 0, SMTO_ABORTIFHUNG, 2000, &limit);
        Field(out, "limit", std::to_string(limit));
        Field(out, "selection", Selection(child));
        RECT client{};
        GetClientRect(child, &client);
        Field(out, "client", Rectangle(client));
    }
    out += '}';
    return TRUE;
}

BOOL CALLBACK PrintTopLevel(HWND window, LPARAM) {
    if (!IsWindowVisible(window)) return TRUE;
    RECT client{};
    GetClientRect(window, &client);
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
    std::string out = "{";
    CommonFields(out, window);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    Field(out, "client", Rectangle(client));
    Field(out, "origin", Rectangle({origin.x, origin.y, origin.x, origin.y}));
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    Field(out, "work", Rectangle(monitor.rcWork));
    Field(out, "focus", Handle(thread.hwndFocus));
    Field(out, "caretWindow", Handle(thread.hwndCaret));
    Field(out, "caret", Rectangle(thread.rcCaret));
    Field(out, "active", Handle(thread.hwndActive));
    Field(out, "owner", Handle(GetWindow(window, GW_OWNER)));
    AccessibleFields(out, window);
    Field(out, "children", "[");
    EnumChildWindows(window, PrintChild, reinterpret_cast<LPARAM>(&out));
    out += "]}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return TRUE;
}

int PrintClipboardText() {
    std::string out = "null";
    if (OpenClipboard(nullptr)) {
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
                out = Json(text);
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
    }
    out += '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc == 3 && std::wstring_view(argv[1]) == L"close") {
        const auto window = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(_wtoi64(argv[2])));
        return PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
    }
    if (argc == 2 && std::wstring_view(argv[1]) == L"clipboard") return PrintClipboardText();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    EnumWindows(PrintTopLevel, 0);
    std::fflush(stdout);
    return 0;
}
