#pragma once
// The report out of the window: the report area's context menu keeps the toolkit's items and
// adds "Salvar relatório…" (Ctrl+S), "Imprimir…" (Ctrl+P), "Copiar respostas" (the last
// run's answers as a block, see shell::RunSession::LastAnswers) and "Ver matrizes…" (Ctrl+M,
// the last run's matrices, see qt/matrices_dialog.h); the keys act anywhere in the window.

#include <QObject>
#include <functional>
#include <string>

#include "shell/matrices_view.h"

class QAction;
class QPlainTextEdit;
class QPoint;
class QWidget;

class ReportActions : public QObject {
    Q_OBJECT
  public:
    // The report is window's report area; lastAnswers gives the block to copy, matrices the view
    // of the last run (none where the window has no workspace to show).
    ReportActions(QWidget& window, QPlainTextEdit& report, std::function<std::string()> lastAnswers,
                  std::function<shell::MatricesView()> matrices = nullptr);

    QAction* Save;
    QAction* Print;
    QAction* CopyAnswers;
    QAction* ViewMatrices;

  private:
    void ShowMenu(const QPoint& position);
    void SaveReport();
    void PrintReport();
    void CopyLastAnswers();
    void ShowMatrices();

    QWidget& window_;
    QPlainTextEdit& report_;
    std::function<std::string()> lastAnswers_;
    std::function<shell::MatricesView()> matrices_;
};
