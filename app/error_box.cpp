/*
 * Builds the program's critical error box, titled from the executable's file name, and shows it
 * modally.
 */
#include "app/error_box.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "solver/error_text.h"

QString ApplicationTitle(const QString& executableFileName) {
    // Keeps the text before the first dot, then lowercases all but its first character: "LU.exe"
    // gives "LU", then "Lu".
    const QString name = executableFileName.section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle() {
    return ApplicationTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

std::unique_ptr<QMessageBox> MakeErrorBox(QWidget* owner, const std::string& message) {
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Critical, ApplicationTitle(),
        QString::fromStdString(solver::DisplayedErrorText(message)), QMessageBox::Ok, owner);
    box->setTextFormat(Qt::PlainText);  // typed text is shown as typed, never as markup
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

void ShowErrorBox(QWidget* owner, const std::string& message) {
    // exec blocks until the box is closed, and the box is destroyed when this statement ends.
    MakeErrorBox(owner, message)->exec();
}
