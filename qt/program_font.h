#pragma once
// The font of the window and of its dialogs.

#include <QFont>

// Tahoma 8 pt where installed, else the nearest sans-serif face at the same size.
QFont ProgramFont();
