// The program's start-up, ending when its window is shown and idle.

#include <QApplication>

#include "qt/program.h"
#include "bench/startup/quit_when_idle.h"
#include "numtext/fpu_control.h"

int main(int argc, char* argv[]) {
    numtext::SetExtendedPrecision();
    QApplication application(argc, argv);
    const auto form1 = CreateMainWindow();
    form1->show();
    QuitWhenShownAndIdle(*form1);
    return application.exec();
}
