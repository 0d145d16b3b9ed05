// The floor for this toolkit: a Qt Widgets program that shows one empty window.

#include <QApplication>
#include <QWidget>

#include "bench/startup/quit_when_idle.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(806, 597);
    window.show();
    QuitWhenShownAndIdle(window);
    return application.exec();
}
