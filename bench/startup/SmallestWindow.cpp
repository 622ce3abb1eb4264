// The peer of the start-up benchmark: the smallest Qt Widgets program that shows a window, with
// the same window-system settings as Tocsin.
#include "app/WindowSystem.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    PrepareWindowSystem();
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Smallest window"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
