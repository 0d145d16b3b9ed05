// Program entry: the window, its solve run and the message loop.

#include <QApplication>
#include <QIcon>

#include "app/error_box.h"
#include "app/unit1.h"
#include "numtext/fpu_control.h"
#include "solver/solve_run.h"

namespace {

// The one workspace of the program: zero at start, never cleared.
solver::SolverWorkspace workspace;

}  // namespace

int main(int argc, char* argv[]) {
    numtext::SetExtendedPrecision();
    QApplication application(argc, argv);
    QIcon icon;
    for (int size : {16, 32, 48, 64, 256})
        icon.addFile(QStringLiteral(":/icons/lu-%1.png").arg(size));
    application.setWindowIcon(icon);
    ReadDecimalSeparatorFromLocale();
    TForm1 form1([](solver::Prompter& prompter,
                    solver::Report& report) { solver::RunSolve(workspace, prompter, report); },
                 ShowErrorBox);
    form1.show();
    return application.exec();
}
