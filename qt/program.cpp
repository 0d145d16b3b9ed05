#include "qt/program.h"

#include <QApplication>
#include <QIcon>

#include "numtext/fpu_control.h"
#include "qt/error_box.h"
#include "qt/input_box.h"
#include "shell/run_session.h"

namespace {

// The one workspace of the program: zero at start, never cleared.
solver::SolverWorkspace workspace;

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) icon.addFile(QStringLiteral(":/icons/lu-%1.png").arg(size));
    return icon;
}

}  // namespace

std::unique_ptr<TForm1> CreateMainWindow() {
    QApplication::setWindowIcon(ProgramIcon());
    return std::make_unique<TForm1>(shell::SolveRunOn(workspace), InputBox, ShowErrorBox,
                                    &workspace);
}

int RunProgram(int argc, char* argv[], const std::function<void(TForm1&)>& whenShown) {
    numtext::SetExtendedPrecision();
    QApplication application(argc, argv);
    const auto form1 = CreateMainWindow();
    form1->show();
    if (whenShown) whenShown(*form1);
    return application.exec();
}
