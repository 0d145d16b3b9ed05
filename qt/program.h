#pragma once
// Start-up once the application object exists: the locale's decimal separator, the program's
// icon and the main window with its solve run.

#include <memory>

#include "qt/unit1.h"

std::unique_ptr<TForm1> CreateMainWindow();
