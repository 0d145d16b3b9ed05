#pragma once
// The one-line prompt dialog of a run.

#include <QDialog>
#include <string>
#include <string_view>

#include "shell/run_session.h"

class AnswerEdit;
class QLabel;
class QPushButton;

// Prompt text, edit box and the buttons "OK" and "Cancel", laid out in dialog units of its font.
// A block of answers pasted into the edit box closes it as OK does, with the block as answer; so
// does the recall key F2 where there is a rest of the last run to recall.
class TInputBoxDialog : public QDialog {
    Q_OBJECT
  public:
    TInputBoxDialog(QWidget* owner, const QString& caption, const QString& prompt,
                    const QString& defaultText);

    QString Text() const;
    // The block pasted, when a block closed the dialog.
    const QString& PastedBlock() const { return pastedBlock_; }
    bool WasClosedByABlock() const { return closedByABlock_; }
    bool WasClosedByRecall() const { return closedByRecall_; }

    QLabel* Prompt;
    AnswerEdit* Edit;
    QPushButton* OkButton;
    QPushButton* CancelButton;

  private:
    void LayOut();
    void PlaceOnOwnersScreen(QWidget* owner);
    void AcceptBlock(const QString& block);
    void AcceptRecall();

    QString pastedBlock_;
    bool closedByABlock_ = false;
    bool closedByRecall_ = false;
};

// Shows the dialog modally; the text as typed after "OK" or Enter, the default text after
// "Cancel", Esc or closing, or the block of answers pasted into it.
shell::DialogAnswer InputBox(QWidget* owner, const shell::PromptRequest& request);
