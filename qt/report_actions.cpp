/*
 * Creates four window-wide actions for the report and appends them to the report area's standard
 * context menu. Save asks for a path and writes the report through WriteWhole, showing an error
 * box on failure; Print runs the print dialog; copying puts the callback's answers on the
 * clipboard; viewing opens a non-modal MatricesDialog. The callbacks are called each time an
 * action runs, so each sees the run as it is then.
 */
#include "qt/report_actions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <ctime>
#include <memory>

#include "qt/error_box.h"
#include "qt/matrices_dialog.h"
#include "qt/report_file.h"
#include "qt/utf8_text.h"
#include "shell/saved_report.h"
#include "shell/window_design.h"

namespace {

QAction* AddAction(QWidget& window, const QString& text, const QKeySequence& keys) {
    auto* action = new QAction(text, &window);
    action->setShortcut(keys);
    // WindowShortcut lets the key work anywhere in the window, even while the menu is not open.
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    return action;
}

// The key sequence is parsed from the design's shortcut text for the item.
QAction* AddAction(QWidget& window, const shell::design::MenuItem& item) {
    return AddAction(window, ToQString(item.text),
                     QKeySequence(ToQString(shell::design::ShortcutText(item))));
}

QString SuggestedFileName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    // Both calls fill local from the same time; the platforms differ only in the name and argument
    // order.
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return QString::fromStdString(shell::SavedReportName(local));
}

}  // namespace

ReportActions::ReportActions(QWidget& window, QPlainTextEdit& report,
                             std::function<std::string()> lastAnswers,
                             std::function<shell::MatricesView()> matrices)
    : QObject(&window),
      Save(AddAction(window, shell::design::kSaveReportItem)),
      Print(AddAction(window, shell::design::kPrintReportItem)),
      CopyAnswers(AddAction(window, shell::design::kCopyAnswersItem)),
      ViewMatrices(AddAction(window, ToQString(shell::design::kMatricesItem),
                             QKeySequence(Qt::CTRL | Qt::Key_M))),
      window_(window),
      report_(report),
      lastAnswers_(std::move(lastAnswers)),
      matrices_(std::move(matrices)) {
    connect(Save, &QAction::triggered, this, &ReportActions::SaveReport);
    connect(Print, &QAction::triggered, this, &ReportActions::PrintReport);
    connect(CopyAnswers, &QAction::triggered, this, &ReportActions::CopyLastAnswers);
    connect(ViewMatrices, &QAction::triggered, this, &ReportActions::ShowMatrices);
    // Without a matrices callback the action stays disabled for the life of the window.
    ViewMatrices->setEnabled(matrices_ != nullptr);
    // A custom menu lets ShowMenu build the standard one and add the report's items under it.
    report.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&report, &QWidget::customContextMenuRequested, this, &ReportActions::ShowMenu);
}

void ReportActions::ShowMenu(const QPoint& position) {
    // The caller owns the menu createStandardContextMenu returns; the unique_ptr deletes it once
    // exec returns.
    const std::unique_ptr<QMenu> menu(report_.createStandardContextMenu(position));
    menu->addSeparator();
    menu->addAction(Save);
    menu->addAction(Print);
    // Checked each time the menu opens, so the item is enabled only while there are answers to
    // copy.
    CopyAnswers->setEnabled(!lastAnswers_().empty());
    menu->addAction(CopyAnswers);
    menu->addAction(ViewMatrices);
    // The position comes in the viewport's coordinates, hence the mapping from the viewport.
    menu->exec(report_.viewport()->mapToGlobal(position));
}

// Written whole or not at all: a failed write leaves an earlier file as it was, and the report
// stays in the window.
void ReportActions::SaveReport() {
    const QString path = QFileDialog::getSaveFileName(
        &window_, ToQString(shell::design::kSaveReportTitle),
        QDir::home().filePath(SuggestedFileName()), ToQString(shell::design::kTextFilesFilter));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty()) return;
    const QString error = WriteWhole(path, ReportFileBytes(*report_.document()));
    if (error.isEmpty()) return;
    // The path is shown with the platform's separators.
    ShowErrorBox(&window_, shell::SaveErrorText(QDir::toNativeSeparators(path).toStdString(),
                                                error.toStdString()));
}

// The whole report in its font (the report area's document has it), each page numbered at its
// foot.
void ReportActions::PrintReport() {
    QPrinter printer;
    // The document name is the suggested file name without its last four characters.
    printer.setDocName(SuggestedFileName().chopped(4));
    QPrintDialog dialog(&printer, &window_);
    dialog.setWindowTitle(ToQString(shell::design::kPrintReportTitle));
    if (dialog.exec() != QDialog::Accepted) return;
    report_.print(&printer);
}

void ReportActions::CopyLastAnswers() {
    const std::string answers = lastAnswers_();
    // With no answers the clipboard is left as it was.
    if (answers.empty()) return;
    QString text = QString::fromStdString(answers);
#ifdef _WIN32
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
#endif
    QGuiApplication::clipboard()->setText(text);
}

// A window of its own beside the report, closed and deleted by the user; a further one shows the
// run as it is then.
void ReportActions::ShowMatrices() {
    if (!matrices_) return;
    // The matrices are read now; the window owns the dialog, which is deleted when closed and does
    // not block the report.
    auto* dialog = new MatricesDialog(&window_, matrices_());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}
