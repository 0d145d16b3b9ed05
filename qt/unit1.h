#pragma once
// The main window: the report area and the buttons "Limpar" and "Executar".

#include <QWidget>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "solver/dialogs.h"

class QPlainTextEdit;
class QPushButton;

class TForm1 : public QWidget {
    Q_OBJECT
  public:
    // The solve run that "Executar" starts, given the prompt dialog and the report to use.
    using RunFunction = std::function<void(solver::Prompter&, solver::Report&)>;
    // Shows a prompt dialog owned by owner; returns the text as typed, or defaultText when
    // cancelled.
    using PromptFunction =
        std::function<std::string(QWidget* owner, std::string_view caption, std::string_view prompt,
                                  std::string_view defaultText)>;
    // Shows the message of an error that ended a run; returns when the user has closed it.
    using ErrorDisplay = std::function<void(QWidget* owner, const std::string& message)>;

    TForm1(RunFunction run, PromptFunction prompt, ErrorDisplay showError);

    // Appends text as a line of its own at the end of Memo1, with the caret after it.
    void AddLine(std::string_view text);
    // The same as AddLine for each of the lines in turn, with one change of Memo1.
    void AddLines(std::span<const std::string> lines);

    QPlainTextEdit* Memo1;
    QPushButton* Button1;
    QPushButton* Button2;

  public slots:
    void Button1Click();
    void Button2Click();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void LayOut();

    RunFunction run_;
    PromptFunction prompt_;
    ErrorDisplay showError_;
};

// The decimal separator of the user's locale, held where the number texts read it.
void ReadDecimalSeparatorFromLocale();
