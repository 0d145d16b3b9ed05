#pragma once
// The prompt dialog of a run: a caption, a prompt, a one-line edit box, "OK" and "Cancel".

#include <windows.h>

#include "shell/run_session.h"

// Shows the modal prompt dialog owned by owner (texts in UTF-8); returns the typed text when the
// user confirms, the default text when the user cancels or closes it, the block when a block of
// answers is pasted into its edit box (which closes it), and the recall of the rest when F2 is
// pressed where there is a rest to recall. Up arrow in the edit box puts the request's last
// answer there, selected, and Down arrow what the box held before; the edit box's tooltip tells
// these keys.
shell::DialogAnswer InputBox(HWND owner, const shell::PromptRequest& request);
