#include "qt/enter_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {

bool IsEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// Shift, Ctrl, Alt or Meta; the keypad's own flag is no modifier of the user's.
bool HasModifier(const QKeyEvent& key) {
    return (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier;
}

}  // namespace

void EnterKeys::Watch(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) control->installEventFilter(this);
}

bool EnterKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!IsEnter(key)) return false;
    if (HasModifier(key)) return true;
    if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
        button->click();
        return true;
    }
    return false;
}
