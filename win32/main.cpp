// Program entry: the floating-point set-up, the locale's decimal separator, the main window and
// the message loop until the window closes.

#include <windows.h>

#include "numtext/fpu_control.h"
#include "shell/run_session.h"
#include "win32/report_menu.h"
#include "win32/unit1.h"

namespace {

// The one workspace of the program: zero at start, never cleared.
solver::SolverWorkspace workspace;

int RunMessageLoop(HWND mainWindow) {
    const HACCEL keys = ReportAccelerators();
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (!TranslateAcceleratorW(mainWindow, keys, &msg) && !IsDialogMessageW(mainWindow, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    return static_cast<int>(msg.wParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    numtext::SetExtendedPrecision();
    TForm1 form1(shell::SolveRunOn(workspace));
    if (!form1.Create(instance, showCommand)) return 1;
    return RunMessageLoop(form1.Handle());
}
