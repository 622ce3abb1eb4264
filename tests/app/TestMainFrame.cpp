#include "app/CMainFrame.h"

#include <QtTest>

class TestMainFrame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void titleIsProductTwoBlanksVersion()
    {
        CMainFrame frame;
        QCOMPARE(frame.windowTitle(), QStringLiteral("Tocsin  " TOCSIN_VERSION));
    }
};

QTEST_MAIN(TestMainFrame)
#include "TestMainFrame.moc"
