#include "platform/ScreenSaverInhibitor.h"

#include <QGuiApplication>
#include <QTest>

// X headers last: they define macros (None, Bool, True, ...) that clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace {

// The saver's state as the X server reports it: ScreenSaverOn, ScreenSaverOff or ScreenSaverDisabled.
int SaverState(Display* display)
{
    XScreenSaverInfo* info = XScreenSaverAllocInfo();
    XScreenSaverQueryInfo(display, DefaultRootWindow(display), info);
    const int state = info->state;
    XFree(info);
    return state;
}

} // namespace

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

    void showingSaverGoesAway()
    {
        Display* display = XOpenDisplay(nullptr);
        QVERIFY(display);
        XForceScreenSaver(display, ScreenSaverActive);
        QCOMPARE(SaverState(display), ScreenSaverOn);
        ScreenSaverInhibitor inhibitor(QDBusConnection(QString()), "Tocsin", "test");
        inhibitor.inhibit();
        QCOMPARE(SaverState(display), ScreenSaverOff);
        XCloseDisplay(display);
    }
};

QTEST_MAIN(TestScreenSaverX11)
#include "TestScreenSaverX11.moc"
