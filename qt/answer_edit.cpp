#include "qt/answer_edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <memory>

#include "shell/answers.h"

bool AnswerEdit::PasteBlockFrom(QClipboard::Mode mode) {
    const QString text = QGuiApplication::clipboard()->text(mode);
    if (!shell::IsAnswerBlock(text.toStdString(), decimalSeparator_)) return false;
    emit blockPasted(text);
    return true;
}

void AnswerEdit::SetRecall(std::optional<QString> lastAnswer, bool canRecallRest) {
    lastAnswer_ = std::move(lastAnswer);
    canRecallRest_ = canRecallRest;
}

void AnswerEdit::keyPressEvent(QKeyEvent* event) {
    const bool pastedABlock =
        event == QKeySequence::Paste && !isReadOnly() && PasteBlockFrom(QClipboard::Clipboard);
    if (pastedABlock || Recalled(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// Up and Down arrow (the keypad's too) and F2, without Shift, Ctrl or Alt. F2 with nothing to
// recall leaves the box as it is.
bool AnswerEdit::Recalled(const QKeyEvent& event) {
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || isReadOnly()) return false;
    switch (event.key()) {
        case Qt::Key_Up:
            if (!lastAnswer_) return false;
            ShowLastAnswer();
            return true;
        case Qt::Key_Down:
            if (!beforeRecall_) return false;
            ShowTextBeforeRecall();
            return true;
        case Qt::Key_F2:
            if (canRecallRest_) emit recallRestRequested();
            return true;
        default:
            return false;
    }
}

void AnswerEdit::ShowLastAnswer() {
    if (!beforeRecall_) {
        beforeRecall_ = Shown{text(), cursorPosition(), selectionStart(), selectionLength()};
    }
    setText(*lastAnswer_);
    selectAll();
}

void AnswerEdit::ShowTextBeforeRecall() {
    const Shown before = *beforeRecall_;
    beforeRecall_.reset();
    setText(before.text);
    if (before.selectionStart >= 0) {
        setSelection(before.selectionStart, before.selectionLength);
    } else {
        setCursorPosition(before.cursor);
    }
}

namespace {

// The standard menu's Paste. Its actions carry no names, so it is known by its text (before the
// shortcut), translated as the menu translates it.
QAction* PasteActionOf(const QMenu& menu) {
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction* action : menu.actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == pasteText) return action;
    }
    return nullptr;
}

}  // namespace

// The standard menu, its Paste handing a block on.
void AnswerEdit::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (QAction* pasteAction = PasteActionOf(*menu)) {
        disconnect(pasteAction, &QAction::triggered, nullptr, nullptr);
        connect(pasteAction, &QAction::triggered, this, [this] {
            if (!PasteBlockFrom(QClipboard::Clipboard)) paste();
        });
    }
    menu->exec(event->globalPos());
}

void AnswerEdit::mouseReleaseEvent(QMouseEvent* event) {
    const bool pastesSelection = event->button() == Qt::MiddleButton && !isReadOnly() &&
                                 QGuiApplication::clipboard()->supportsSelection();
    if (pastesSelection && PasteBlockFrom(QClipboard::Selection)) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}
