#pragma once
// The main window: the report area and the buttons "Limpar" and "Executar".

#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

#include "numtext/number_format.h"
#include "shell/run_session.h"
#include "shell/window_layout.h"

class QPlainTextEdit;
class QPushButton;
class ReportActions;

class TForm1 : public QWidget {
    Q_OBJECT
  public:
    // Shows a prompt dialog owned by owner; returns the text as typed, the default text when
    // cancelled, a block pasted into it, or the recall key.
    using PromptFunction =
        std::function<shell::DialogAnswer(QWidget* owner, const shell::PromptRequest& request)>;
    // Shows the text of an error that ended a run; returns when the user has closed it.
    using ErrorDisplay = std::function<void(QWidget* owner, const std::string& text)>;

    // "Executar" starts run, in the number format of the user's locale; "Ver matrizes…" shows
    // the last run of workspace, the one run works on (none: the item is disabled).
    TForm1(shell::RunFunction run, PromptFunction prompt, ErrorDisplay showError,
           const solver::SolverWorkspace* workspace = nullptr);

    // Appends the lines (each ended by '\n') at the end of Memo1, each as a line of its own
    // (shell::AppendedText), with one change of Memo1 and the caret after them.
    void AddLines(std::string_view lines);
    // The number format the next run reads and writes its reals in.
    const numtext::NumberFormat& Format() const { return format_; }

    QPlainTextEdit* Memo1;
    QPushButton* Button1;
    QPushButton* Button2;
    ReportActions* Actions;  // the report's context menu and keys

  public slots:
    void Button1Click();
    void Button2Click();

  protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    void LayOut();
    void PlaceWithinWorkArea();
    void AnnounceEnd(const std::string& announcement);

    shell::RunFunction run_;
    PromptFunction prompt_;
    ErrorDisplay showError_;
    numtext::NumberFormat format_;
    shell::RunSession session_;  // the last run's answers, as long as the window lives
    shell::layout::MainWindowLayout designed_{};
    bool placedInFrame_ = false;  // placed within the work area once its frame was known
};

// The number format of the user's locale: its decimal separator.
numtext::NumberFormat NumberFormatFromLocale();
