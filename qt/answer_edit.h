#pragma once
// The prompt dialog's edit box. A paste that is a block of answers (see shell::IsAnswerBlock)
// does not go into the box: the box hands it on whole, by every way of pasting (the paste
// keys, the context menu, the X11 selection with the middle button). Its keys recall the last
// run (see shell::RunSession): Up arrow puts the answer given here in the last run into the box,
// selected, Down arrow puts back what the box held before, and F2 asks for the rest of the last
// run's answers where there is a rest to give.

#include <QClipboard>
#include <QLineEdit>
#include <optional>
#include <string>
#include <string_view>

class AnswerEdit : public QLineEdit {
    Q_OBJECT
  public:
    using QLineEdit::QLineEdit;

    // The decimal separator of the run's reals, on which the block rule depends.
    void SetDecimalSeparator(std::string_view separator) { decimalSeparator_ = separator; }
    // What the recall keys give here: the last run's answer at this prompt (none where that
    // run ended before it), and whether F2 can answer from this prompt on.
    void SetRecall(std::optional<QString> lastAnswer, bool canRecallRest);

  signals:
    void blockPasted(const QString& block);
    void recallRestRequested();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // Pastes the clipboard's text, or hands it on when it is a block; true when it was a block.
    bool PasteBlockFrom(QClipboard::Mode mode);
    // True when the key was one of the recall keys, which it then handled.
    bool Recalled(const QKeyEvent& event);
    void ShowLastAnswer();
    void ShowTextBeforeRecall();

    // The box as it was before Up arrow recalled, to go back to with Down arrow.
    struct Shown {
        QString text;
        int cursor;
        int selectionStart;
        int selectionLength;
    };

    std::string decimalSeparator_ = ".";
    std::optional<QString> lastAnswer_;
    bool canRecallRest_ = false;
    std::optional<Shown> beforeRecall_;
};
