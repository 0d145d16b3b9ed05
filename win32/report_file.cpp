/*
 * Saves the report in three steps. ChosenPath asks for a path through the save dialog.
 * ReportFileText turns the control's text into UTF-8 with CR LF line ends. WriteReplacing writes a
 * temporary file in the target's folder, flushes it and moves it over the target. A failing system
 * call's error is shown in a message box, together with the path.
 */
#include "win32/report_file.h"

#include <commdlg.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "shell/saved_report.h"
#include "shell/window_design.h"
#include "win32/error_box.h"
#include "win32/wide_text.h"

namespace {

// The name every window offers a saved report under, by the local time now.
std::wstring SavedReportName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_s(&local, &now);
    return ToWide(shell::SavedReportName(local));
}

// The path chosen in the save dialog; empty when it was cancelled.
std::wstring ChosenPath(HWND owner) {
    // The buffer is zero-filled, so the copied name is NUL-terminated; the dialog writes the
    // chosen path back into it.
    std::vector<wchar_t> path(32768, L'\0');
    const std::wstring name = SavedReportName();
    name.copy(path.data(), name.size());
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    // The filter is pairs of display text and pattern, each ended by NUL, and the list ends with a
    // second NUL, which c_str supplies after the last explicit one.
    const std::wstring filter = ToWide(shell::design::kTextFilesFilter) + L'\0' + L"*.txt" + L'\0' +
                                ToWide(shell::design::kAllFilesFilter) + L'\0' + L"*.*" + L'\0';
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    const std::wstring title = ToWide(shell::design::kSaveReportTitle);
    dialog.lpstrTitle = title.c_str();
    // lpstrDefExt adds .txt when the typed name has no extension.
    dialog.lpstrDefExt = L"txt";
    dialog.Flags =
        OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
    if (!GetSaveFileNameW(&dialog)) return {};
    return path.data();
}

// The folder part of a path, with its last separator.
std::wstring FolderOf(const std::wstring& path) {
    const std::size_t end = path.find_last_of(L"\\/");
    // A bare file name is saved in the current folder, written as ".\".
    return end == std::wstring::npos ? std::wstring(L".\\") : path.substr(0, end + 1);
}

bool WriteAll(HANDLE file, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        // Each chunk is at most 1 << 20 bytes, so its size fits a DWORD. A short write continues
        // from where it stopped.
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1 << 20));
        DWORD done = 0;
        if (!WriteFile(file, bytes.data() + written, chunk, &done, nullptr)) return false;
        written += done;
    }
    return true;
}

// Writes the bytes into a new file in the folder of path, then puts it in path's place. Returns
// the system's error, or ERROR_SUCCESS.
DWORD WriteReplacing(const std::wstring& path, const std::string& bytes) {
    wchar_t part[MAX_PATH + 1];
    // With 0 as the unique number, GetTempFileNameW creates an empty file under a fresh name,
    // which CREATE_ALWAYS then reopens.
    if (GetTempFileNameW(FolderOf(path).c_str(), L"lu", 0, part) == 0) return GetLastError();
    const HANDLE file =
        CreateFileW(part, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD error = ERROR_SUCCESS;
    if (file == INVALID_HANDLE_VALUE) {
        error = GetLastError();
    } else {
        // The flush makes the content reach the disk before the file takes the target's name.
        if (!WriteAll(file, bytes) || !FlushFileBuffers(file)) error = GetLastError();
        if (!CloseHandle(file) && error == ERROR_SUCCESS) error = GetLastError();
    }
    if (error == ERROR_SUCCESS &&
        !MoveFileExW(part, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = GetLastError();
    }
    // On any failure the temporary file is deleted.
    if (error != ERROR_SUCCESS) DeleteFileW(part);
    return error;
}

}  // namespace

std::string ReportFileText(std::wstring_view report) { return ToUtf8(WithCrLf(report)); }

void SaveReport(HWND owner, HWND report) {
    const std::wstring path = ChosenPath(owner);
    if (path.empty()) return;
    const DWORD error = WriteReplacing(path, ReportFileText(WindowText(report)));
    if (error == ERROR_SUCCESS) return;
    ShowErrorBox(owner, shell::SaveErrorText(ToUtf8(path), ToUtf8(SystemMessage(error))));
}
