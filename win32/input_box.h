#pragma once
// The prompt dialog of a run: a caption, a prompt, a one-line edit box, "OK" and "Cancel".

#include <windows.h>

#include <string_view>

#include "shell/run_session.h"

// Shows the modal prompt dialog owned by owner (texts in UTF-8); returns the typed text when the
// user confirms, defaultText when the user cancels or closes it, and the block when a block of
// answers is pasted into its edit box (which closes it).
shell::DialogAnswer InputBox(HWND owner, std::string_view caption, std::string_view prompt,
                             std::string_view defaultText);
