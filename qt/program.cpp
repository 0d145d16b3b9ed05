/*
 * Starts the program: sets extended floating-point precision before anything computes, creates the
 * application, installs Qt's translations for the system locale, then builds and shows the main
 * window over the one shared workspace and runs the event loop until it ends.
 */
#include "qt/program.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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

// The "qt" catalog, which brings those of Qt's modules in one name.
void InstallToolkitTranslations(const QLocale& locale) {
    // Static, so the installed translator outlives this function; it is installed only when
    // loading succeeds.
    static QTranslator translator;
    if (translator.load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&translator);
    }
}

std::unique_ptr<TForm1> CreateMainWindow() {
    QApplication::setWindowIcon(ProgramIcon());
    // The main window gets the solve run, the input box and the error box as its handlers, and the
    // workspace's address.
    return std::make_unique<TForm1>(shell::SolveRunOn(workspace), InputBox, ShowErrorBox,
                                    &workspace);
}

int RunProgram(int argc, char* argv[], const std::function<void(TForm1&)>& whenShown) {
    numtext::SetExtendedPrecision();
    QApplication application(argc, argv);
    InstallToolkitTranslations(QLocale::system());
    const auto form1 = CreateMainWindow();
    form1->show();
    // Runs after the window is shown and before the event loop starts.
    if (whenShown) whenShown(*form1);
    return application.exec();
}
