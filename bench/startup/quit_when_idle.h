#pragma once
// Ends the message loop once the window is shown (exposed) and no event is waiting: the moment
// a start-up is over.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

inline void QuitWhenShownAndIdle(QWidget& window) {
    auto* poll = new QTimer(&window);
    QObject::connect(poll, &QTimer::timeout, &window, [&window, poll] {
        if (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) return;
        poll->stop();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);  // after the pending paint
    });
    poll->start(0);
}
