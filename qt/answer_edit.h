#pragma once
// The prompt dialog's edit box. A paste that is a block of answers (see shell::IsAnswerBlock)
// does not go into the box: the box hands it on whole, by every way of pasting (the paste
// keys, the context menu, the X11 selection with the middle button).

#include <QClipboard>
#include <QLineEdit>
#include <string>
#include <string_view>

class AnswerEdit : public QLineEdit {
    Q_OBJECT
  public:
    using QLineEdit::QLineEdit;

    // The decimal separator of the run's reals, on which the block rule depends.
    void SetDecimalSeparator(std::string_view separator) { decimalSeparator_ = separator; }

  signals:
    void blockPasted(const QString& block);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // Pastes the clipboard's text, or hands it on when it is a block; true when it was a block.
    bool PasteBlockFrom(QClipboard::Mode mode);
    std::string decimalSeparator_ = ".";
};
