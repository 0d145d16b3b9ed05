#pragma once
// The one-line prompt dialog of a run.

#include <QDialog>
#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QPushButton;

// Prompt text, edit box and the buttons "OK" and "Cancel", laid out in dialog units of its font.
class TInputBoxDialog : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kMaxLength = 255;

    TInputBoxDialog(QWidget* owner, const QString& caption, const QString& prompt,
                    const QString& defaultText);

    QString Text() const;
    QLabel* Prompt;
    QLineEdit* Edit;
    QPushButton* OkButton;
    QPushButton* CancelButton;

  private:
    void LayOut();
    void PlaceOnOwnersScreen(QWidget* owner);
};

// Shows the dialog modally; the text as typed after "OK" or Enter, defaultText after "Cancel",
// Esc or closing.
std::string InputBox(QWidget* owner, std::string_view caption, std::string_view prompt,
                     std::string_view defaultText);
