/*
 * Lets a pasted block of answers leave the edit box whole. Each way of pasting reads the matching
 * clipboard mode through PasteBlockFrom, which emits blockPasted and reports true only when
 * shell::IsAnswerBlock accepts the text under the set decimal separator. Any other text falls
 * through to QLineEdit's own paste.
 */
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

void AnswerEdit::keyPressEvent(QKeyEvent* event) {
    // The short-circuit order keeps a read-only box from reading the clipboard or emitting the
    // signal.
    const bool pastedABlock =
        event == QKeySequence::Paste && !isReadOnly() && PasteBlockFrom(QClipboard::Clipboard);
    if (pastedABlock) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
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
    // The standard menu is the caller's to delete, so the pointer deletes it after exec returns.
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (QAction* pasteAction = PasteActionOf(*menu)) {
        // Dropping every slot on triggered keeps QLineEdit's own paste from running alongside the
        // lambda.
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
