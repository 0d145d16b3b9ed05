#pragma once
// Enter is the main Return key and the keypad's Enter alike, and acts only without Shift, Ctrl
// or Alt.

#include <QObject>
#include <initializer_list>

class QWidget;

// Watches the keys given to controls: plain Enter on a push button presses it, as Space does;
// Enter with Shift, Ctrl or Alt does nothing at all.
class EnterKeys : public QObject {
    Q_OBJECT
  public:
    explicit EnterKeys(QObject* parent) : QObject(parent) {}
    void Watch(std::initializer_list<QWidget*> controls);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
