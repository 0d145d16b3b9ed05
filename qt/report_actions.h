#pragma once
// The report out of the window: the report area's context menu keeps the toolkit's items and
// adds "Salvar relatório…" (Ctrl+S), "Imprimir…" (Ctrl+P) and "Copiar respostas" (the last
// run's answers as a block, see shell::RunSession::LastAnswers); the keys act anywhere in the
// window.

#include <QObject>
#include <functional>
#include <string>

class QAction;
class QPlainTextEdit;
class QPoint;
class QWidget;

class ReportActions : public QObject {
    Q_OBJECT
  public:
    // The report is window's report area; lastAnswers gives the block to copy.
    ReportActions(QWidget& window, QPlainTextEdit& report,
                  std::function<std::string()> lastAnswers);

    QAction* Save;
    QAction* Print;
    QAction* CopyAnswers;

  private:
    void ShowMenu(const QPoint& position);
    void SaveReport();
    void PrintReport();
    void CopyLastAnswers();

    QWidget& window_;
    QPlainTextEdit& report_;
    std::function<std::string()> lastAnswers_;
};
