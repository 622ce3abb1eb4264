#include "app/CMainFrame.h"

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(Title());
}

QString CMainFrame::Title()
{
    return QStringLiteral("Tocsin  ") + QStringLiteral(TOCSIN_VERSION);
}
