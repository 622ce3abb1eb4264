#include "app/CMainFrame.h"
#include "platform/FakeDialogs.h"

#include <QApplication>
#include <QSystemTrayIcon>

#include <cstdlib>

// Start-up until the composition root lands: the bare frame.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FakeMessageBoxes boxes;
    boxes.answers = {MessageBoxes::Answer::Yes};
    CMainFrame frame(CMainFrame::Services{boxes, [] { return QSystemTrayIcon::isSystemTrayAvailable(); },
                                          [](int code) { std::_Exit(code); }});
    frame.show();
    return app.exec();
}
