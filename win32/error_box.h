#pragma once
// The message box that shows an error which ended a run, or a save or a print that failed.

#include <windows.h>

#include <string>

// The application title: the file name cut at its first full stop, every character after the
// first in lower case ("LU.EXE" gives "Lu").
std::wstring ApplicationTitle(std::wstring_view executableFileName);

// The title from this program's own file name.
std::wstring ApplicationTitle();

// Shows the text (UTF-8) with the error icon and one OK button, owned by owner; returns when
// the user has closed it.
void ShowErrorBox(HWND owner, const std::string& text);
void ShowErrorBox(HWND owner, const std::wstring& text);

// The system's message for an error code (GetLastError), without its line break.
std::wstring SystemMessage(DWORD error);
