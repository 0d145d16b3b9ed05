// Program entry: the floating-point set-up, the application object, the main window and the
// message loop until the window closes.

#include <QApplication>

#include "qt/program.h"
#include "numtext/fpu_control.h"

int main(int argc, char* argv[]) {
    numtext::SetExtendedPrecision();
    QApplication application(argc, argv);
    const auto form1 = CreateMainWindow();
    form1->show();
    return application.exec();
}
