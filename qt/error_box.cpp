#include "qt/error_box.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QShortcut>

QString ApplicationTitle(const QString& executableFileName) {
    const QString name = executableFileName.section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle() {
    return ApplicationTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

namespace {

// Ctrl+C puts the caption, the text and the button on the clipboard, so the message can be
// pasted into a note or a bug report.
void AddCopyShortcut(QMessageBox& box) {
    auto* copy = new QShortcut(QKeySequence::Copy, &box);
    QObject::connect(copy, &QShortcut::activated, &box, [&box] {
        const QString rule = QStringLiteral("---------------------------\n");
        QGuiApplication::clipboard()->setText(rule + box.windowTitle() + '\n' + rule + box.text() +
                                              '\n' + rule + QStringLiteral("OK\n") + rule);
    });
}

}  // namespace

std::unique_ptr<QMessageBox> MakeErrorBox(QWidget* owner, const std::string& text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, ApplicationTitle(),
                                             QString::fromStdString(text), QMessageBox::Ok, owner);
    box->setTextFormat(Qt::PlainText);  // typed text is shown as typed, never as markup
    box->setWindowModality(Qt::ApplicationModal);
    AddCopyShortcut(*box);
    return box;
}

void ShowErrorBox(QWidget* owner, const std::string& text) { MakeErrorBox(owner, text)->exec(); }
