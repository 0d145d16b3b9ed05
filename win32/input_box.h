#pragma once
// The prompt dialog of a run: a caption, a prompt, a one-line edit box, "OK" and "Cancel".

#include <windows.h>

#include <string>
#include <string_view>

// The edit box holds at most this many characters.
inline constexpr int kInputBoxMaxLength = 255;

// Shows the modal prompt dialog owned by owner (texts in UTF-8); returns the typed text when the
// user confirms and defaultText when the user cancels or closes it.
std::string InputBox(HWND owner, std::string_view caption, std::string_view prompt,
                     std::string_view defaultText);
