#pragma once
// The prompt dialog's edit box takes every paste itself (Ctrl+V and the context menu's Paste,
// each a WM_PASTE, and Shift+Insert). A block of answers (see shell::IsAnswerBlock) does not go
// into the box: it goes to the dialog. Any other text goes in as far as the box's limit leaves
// room, never up to half a surrogate pair.

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

// Sent to the edit box's parent when a block is pasted; lParam points to the block (UTF-8,
// a const std::string).
inline constexpr UINT kBlockPasted = WM_APP + 1;

void MakeAnswerEdit(HWND edit);

// The longest start of text that takes at most room UTF-16 units and does not end between the
// two halves of a surrogate pair.
std::wstring_view FittingStart(std::wstring_view text, std::size_t room);
