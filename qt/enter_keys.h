#pragma once
// Qt's key events told in the terms of the dialogs' key rule (shell/prompt_keys.h), and that rule's
// Enter on the main window's buttons. Enter is the main Return key and the keypad's Enter alike;
// the keypad's arrows are the arrows.

#include <QObject>
#include <initializer_list>

#include "shell/prompt_keys.h"

class QKeyEvent;
class QWidget;

shell::DialogKey DialogKeyOf(const QKeyEvent& key);
shell::KeyModifiers ModifiersOf(const QKeyEvent& key);

// Watches the keys given to push buttons: Enter presses the button, as Space does, or does
// nothing at all, as the rule says.
class EnterKeys : public QObject {
    Q_OBJECT
  public:
    explicit EnterKeys(QObject* parent) : QObject(parent) {}
    void Watch(std::initializer_list<QWidget*> buttons);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
