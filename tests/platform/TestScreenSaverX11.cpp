#include "platform/ScreenSaverInhibitor.h"

#include <QGuiApplication>
#include <QTest>

// The X11 half of the inhibitor, run by tests/support/with-xvfb.sh under an X server of its own
// (Xvfb has the screen saver extension but no DPMS, so only the suspension can be seen here).
class TestScreenSaverX11 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QString("xcb")); }

    void suspendsWhileHeld_data()
    {
        QTest::addColumn<bool>("byRelease");
        QTest::newRow("until release") << true;
        QTest::newRow("until destruction") << false;
    }
    void suspendsWhileHeld()
    {
        QFETCH(bool, byRelease);
        // No session bus at all: the X server alone must still be used.
        auto inhibitor = std::make_unique<ScreenSaverInhibitor>(QDBusConnection(QString()), "Tocsin", "test");
        QVERIFY(!inhibitor->x11Suspended());
        inhibitor->inhibit();
        QVERIFY(inhibitor->x11Suspended());
        if (byRelease) {
            inhibitor->release();
            QVERIFY(!inhibitor->x11Suspended());
            inhibitor->inhibit(); // held again after a release
            QVERIFY(inhibitor->x11Suspended());
        }
        inhibitor.reset();
    }
};

QTEST_MAIN(TestScreenSaverX11)
#include "TestScreenSaverX11.moc"
