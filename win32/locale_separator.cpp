/*
 * Reads the user's decimal separator and pairs it with ThroughAnsiCodePage in one NumberFormat.
 */
#include "win32/locale_separator.h"

#include <windows.h>

#include "numtext/decimal_separator.h"
#include "win32/ansi_answers.h"
#include "win32/wide_text.h"

numtext::NumberFormat NumberFormatFromLocale() {
    wchar_t setting[LOCALE_NAME_MAX_LENGTH] = {};
    const int length =
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, setting, LOCALE_NAME_MAX_LENGTH);
    // length counts the terminating NUL; 0 means the setting could not be read.
    const std::wstring_view text(setting, length > 0 ? static_cast<std::size_t>(length - 1) : 0);
    return numtext::NumberFormat(numtext::SeparatorFromLocaleSetting(ToUtf8(text)),
                                 ThroughAnsiCodePage);
}
