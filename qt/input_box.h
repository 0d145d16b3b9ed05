#pragma once
// The one-line prompt dialog of a run.

#include <QDialog>
#include <optional>
#include <string>
#include <string_view>

#include "shell/prompt_keys.h"
#include "shell/run_session.h"

class AnswerEdit;
class QLabel;
class QPushButton;

// Prompt text, edit box and the buttons "OK" and "Cancel", laid out in dialog units of its font.
// A block of answers pasted into the edit box closes it as OK does, with the block as answer; so
// does the recall key F2 where there is a rest of the last run to recall. Its keys are the rule of
// shell/prompt_keys.h.
class TInputBoxDialog : public QDialog {
    Q_OBJECT
  public:
    TInputBoxDialog(QWidget* owner, const QString& caption, const QString& prompt,
                    const QString& defaultText);

    // What the recall keys give here: the last run's answer at this prompt (none where that run
    // ended before it), and whether F2 can answer from this prompt on.
    void SetRecall(std::optional<std::string_view> lastAnswer, bool canRecallRest);

    QString Text() const;
    // What the edit box tells beside what the dialog shows, from what the run knows of it: its
    // spoken name, the recall keys where the run tells them, and the tooltip.
    void Describe(const shell::PromptRequest& request);
    // Shown over the edit box, but kept from assistive technology, which would take it for the
    // edit box's description where it has none.
    const QString& Tooltip() const { return tooltip_; }
    // The block pasted, when a block closed the dialog.
    const QString& PastedBlock() const { return pastedBlock_; }
    bool WasClosedByABlock() const { return closedByABlock_; }
    bool WasClosedByRecall() const { return closedByRecall_; }

    QLabel* Prompt;
    AnswerEdit* Edit;
    QPushButton* OkButton;
    QPushButton* CancelButton;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Carries out what the rule gave a key pressed on the control watched; false for a key that
    // is the control's own.
    bool Act(shell::KeyAction action, QObject* watched);
    void LayOut();
    void PlaceOnOwnersScreen(QWidget* owner);
    void AcceptBlock(const QString& block);
    void AcceptRecall();

    shell::PromptKeys keys_;
    QString tooltip_;
    QString pastedBlock_;
    bool closedByABlock_ = false;
    bool closedByRecall_ = false;
};

// Shows the dialog modally; the text as typed after "OK" or Enter, the default text after
// "Cancel", Esc or closing, or the block of answers pasted into it.
shell::DialogAnswer InputBox(QWidget* owner, const shell::PromptRequest& request);
