/*
 * Prints the report. PrintReport gets a printer device context from the print dialog. PrintOn
 * selects a Tahoma font sized for the printer's dpi and measures the page with PageOf. It then
 * wraps the text through WrappedRows, using a fitting function built on GetTextExtentExPointW, and
 * PrintPages writes the rows page by page with a centred footer. WrappedRows cuts the text into
 * lines and hands each non-empty one to AppendRowsOfLine, which takes rows off the line until none
 * of it is left. Failures reach the user through ShowPrintError; a cancelled dialog shows nothing.
 */
#include "win32/report_print.h"

#include <commdlg.h>

#include <algorithm>

#include "shell/saved_report.h"
#include "win32/error_box.h"
#include "win32/wide_text.h"

namespace {

constexpr int kFontPoints = 8;  // the report's font, Tahoma 8 point
// A row never holds more characters than this on paper, so a long line is measured a piece at a
// time.
constexpr std::size_t kLongestRow = 1024;

// UTF-16 high surrogates; a row must never end on one, or the pair would be split across two rows.
bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// Each pass measures at most kLongestRow characters, so a line longer than that never ends at the
// first check and is taken a row at a time.
void AppendRowsOfLine(std::wstring_view line,
                      const std::function<std::size_t(std::wstring_view)>& fitting,
                      std::vector<std::wstring>& rows) {
    do {
        const std::size_t fit = fitting(line.substr(0, kLongestRow));
        if (fit >= line.size()) {
            rows.emplace_back(line);
            return;
        }
        // The fit+1 characters include the one just after the fitting text, so a space there still
        // counts: "ab cd ef" at width 5 gives fit 5, last space 5, row "ab cd", rest "ef". A space
        // at index 0 is not a break.
        const std::size_t space = line.substr(0, fit + 1).find_last_of(L' ');
        if (space != std::wstring_view::npos && space > 0) {
            rows.emplace_back(line.substr(0, space));
            line.remove_prefix(space + 1);
        } else {
            // At least one character is cut, so the loop always advances, even when nothing fits
            // ("abc" at width 0 gives "a", "b", "c"). Stepping back off a high surrogate keeps a
            // pair whole: "ab" plus a pair at width 3 gives fit 3 and cut 2.
            std::size_t cut = std::max<std::size_t>(fit, 1);
            if (cut > 1 && IsHighSurrogate(line[cut - 1])) --cut;
            rows.emplace_back(line.substr(0, cut));
            line.remove_prefix(cut);
        }
    } while (!line.empty());
}

void ShowPrintError(HWND owner, const std::wstring& reason) {
    ShowErrorBox(owner, shell::PrintErrorText(ToUtf8(reason)));
}

// The printer the user chose, as a device context; none when the dialog was cancelled.
HDC ChosenPrinter(HWND owner) {
    // PD_RETURNDC makes the dialog return the device context. The devmode and devnames blocks the
    // dialog allocates are freed here, since only the context is kept. The caller deletes it.
    PRINTDLGW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.Flags = PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE;
    if (!PrintDlgW(&dialog)) return nullptr;
    if (dialog.hDevMode != nullptr) GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames != nullptr) GlobalFree(dialog.hDevNames);
    return dialog.hDC;
}

struct Page {
    int left, top, width, rows, lineHeight, footerTop;
};

Page PageOf(HDC dc) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // Rows are spaced by height plus external leading, in printer pixels.
    const int lineHeight = static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading);
    const int marginX =
        GetDeviceCaps(dc, LOGPIXELSX) / 2;  // half an inch inside the printable area
    const int marginY = GetDeviceCaps(dc, LOGPIXELSY) / 2;
    const int width = std::max(GetDeviceCaps(dc, HORZRES) - 2 * marginX, 1);
    const int footerTop = GetDeviceCaps(dc, VERTRES) - marginY - lineHeight;
    // The footer sits one line above the bottom margin, with a blank line between it and the text.
    // At 600 dpi with lineHeight 100 and VERTRES 6600: marginY 300, footerTop 6200, rows
    // (6200-100-300)/100 = 58.
    const int rows = std::max((footerTop - lineHeight - marginY) / lineHeight, 1);
    return {marginX, marginY, width, rows, lineHeight, footerTop};
}

bool PrintPages(HDC dc, const Page& page, const std::vector<std::wstring>& rows) {
    const std::size_t perPage = static_cast<std::size_t>(page.rows);
    // Rounds up, with at least one page so an empty report still prints a numbered page. 120 rows
    // at 58 per page give 3 pages, the last holding rows 116 to 119.
    const std::size_t pages = std::max<std::size_t>((rows.size() + perPage - 1) / perPage, 1);
    for (std::size_t number = 1; number <= pages; ++number) {
        // A failed StartPage or EndPage stops at once, and PrintOn then aborts the document.
        if (StartPage(dc) <= 0) return false;
        const std::size_t first = (number - 1) * perPage;
        const std::size_t end = std::min(first + perPage, rows.size());
        for (std::size_t row = first; row < end; ++row) {
            const int top = page.top + static_cast<int>(row - first) * page.lineHeight;
            TextOutW(dc, page.left, top, rows[row].c_str(), static_cast<int>(rows[row].size()));
        }
        const std::wstring footer =
            L"Página " + std::to_wstring(number) + L" de " + std::to_wstring(pages);
        SIZE footerSize{};
        GetTextExtentPoint32W(dc, footer.c_str(), static_cast<int>(footer.size()), &footerSize);
        // Centred within the printable width, measured from the left margin.
        TextOutW(dc, page.left + (page.width - footerSize.cx) / 2, page.footerTop, footer.c_str(),
                 static_cast<int>(footer.size()));
        if (EndPage(dc) <= 0) return false;
    }
    return true;
}

bool PrintOn(HDC dc, const std::wstring& report) {
    // A negative height asks for the character height: 8 × 600 / 72 rounds to 67 at 600 dpi.
    const HFONT font =
        CreateFontW(-MulDiv(kFontPoints, GetDeviceCaps(dc, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL,
                    FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
    // Selected before PageOf and before any measuring, so the metrics are this font's. It is
    // restored and deleted on every path below.
    const HGDIOBJ previous = SelectObject(dc, font);
    const Page page = PageOf(dc);
    const auto fitting = [dc, &page](std::wstring_view text) {
        int fit = 0;
        SIZE size{};
        GetTextExtentExPointW(dc, text.data(), static_cast<int>(text.size()), page.width, &fit,
                              nullptr, &size);
        // GetTextExtentExPointW counts how many characters fit within page.width; a negative count
        // is taken as zero.
        return static_cast<std::size_t>(std::max(fit, 0));
    };
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = L"Relatório Lu";
    // A failed page aborts the document instead of ending it. PrintReport then reads GetLastError
    // for the message.
    bool printed = StartDocW(dc, &document) > 0;
    if (printed) {
        printed = PrintPages(dc, page, WrappedRows(report, fitting));
        if (printed) {
            printed = EndDoc(dc) > 0;
        } else {
            AbortDoc(dc);
        }
    }
    SelectObject(dc, previous);
    DeleteObject(font);
    return printed;
}

}  // namespace

// The text is split at LF, and a CR just before the LF or at the text's end is dropped. A final
// line break adds no empty row: "abc\r\n\r\nde" gives "abc", "", "de", and "\r\n" gives one empty
// row.
std::vector<std::wstring> WrappedRows(
    std::wstring_view report, const std::function<std::size_t(std::wstring_view)>& fitting) {
    std::vector<std::wstring> rows;
    while (!report.empty()) {
        std::size_t end = report.find(L'\n');
        std::wstring_view line = report.substr(0, end);
        if (!line.empty() && line.back() == L'\r') line.remove_suffix(1);
        if (line.empty()) {
            rows.emplace_back();
        } else {
            AppendRowsOfLine(line, fitting, rows);
        }
        // npos marks a last line without a break, so the rest of the text is consumed.
        report.remove_prefix(end == std::wstring_view::npos ? report.size() : end + 1);
    }
    return rows;
}

void PrintReport(HWND owner, HWND report) {
    const HDC dc = ChosenPrinter(owner);
    if (dc == nullptr) {
        // Without a printer the dialog has said so itself.
        const DWORD error = CommDlgExtendedError();
        if (error != 0 && error != PDERR_NODEFAULTPRN && error != PDERR_NODEVICES) {
            ShowPrintError(
                owner, L"o diálogo de impressão falhou (erro " + std::to_wstring(error) + L").");
        }
        return;
    }
    // The device context is deleted whether or not printing succeeded.
    if (!PrintOn(dc, WindowText(report))) ShowPrintError(owner, SystemMessage(GetLastError()));
    DeleteDC(dc);
}
