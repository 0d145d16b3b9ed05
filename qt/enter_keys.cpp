/*
 * Maps Qt key events onto shell's dialog keys and modifiers. It also filters Enter and Return on
 * the widgets passed to Watch, so that shell::EnterOrEscapeAction decides them as if focus were on
 * a button.
 */
#include "qt/enter_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>

shell::DialogKey DialogKeyOf(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Up:
            return shell::DialogKey::kUp;
        case Qt::Key_Down:
            return shell::DialogKey::kDown;
        case Qt::Key_F2:
            return shell::DialogKey::kF2;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return shell::DialogKey::kEnter;
        case Qt::Key_Escape:
            return shell::DialogKey::kEscape;
        default:
            return shell::DialogKey::kOther;
    }
}

shell::KeyModifiers ModifiersOf(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers();
    // Qt's Meta modifier fills the system field.
    return {.shift = held.testFlag(Qt::ShiftModifier),
            .control = held.testFlag(Qt::ControlModifier),
            .alt = held.testFlag(Qt::AltModifier),
            .system = held.testFlag(Qt::MetaModifier)};
}

void EnterKeys::Watch(std::initializer_list<QWidget*> buttons) {
    for (QWidget* button : buttons) button->installEventFilter(this);
}

bool EnterKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (DialogKeyOf(key) != shell::DialogKey::kEnter) return false;
    // kPressButton clicks the watched widget when it is a QAbstractButton, and kNothing swallows
    // the key. Either way the button's own Enter handling never runs, while other actions pass the
    // event on.
    switch (
        shell::EnterOrEscapeAction(DialogKeyOf(key), ModifiersOf(key), shell::KeyFocus::kButton)) {
        case shell::KeyAction::kPressButton:
            if (auto* button = qobject_cast<QAbstractButton*>(watched)) button->click();
            return true;
        case shell::KeyAction::kNothing:
            return true;
        default:
            return false;
    }
}
