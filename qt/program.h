#pragma once
// The program's start-up: the floating-point set-up, the application object, the main window
// with its solve run, and the message loop until the window closes.

#include <functional>
#include <memory>

#include "qt/unit1.h"

class QLocale;

// Qt's own texts (the report's edit menu, the file and print dialogs) in the user's language,
// where the system has Qt's translations for it; they live as long as the program.
void InstallToolkitTranslations(const QLocale& locale);

// Start-up once the application object exists: the locale's decimal separator, the program's
// icon and the main window.
std::unique_ptr<TForm1> CreateMainWindow();

// The whole program; whenShown, if given, is called with the main window once it is shown.
int RunProgram(int argc, char* argv[], const std::function<void(TForm1&)>& whenShown = {});
