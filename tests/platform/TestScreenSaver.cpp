#include "platform/ScreenSaverInhibitor.h"
#include "support/PrivateServices.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>
#include <cstdlib>

namespace {

const QString kFreedesktop = "org.freedesktop.ScreenSaver";
const QString kFreedesktopPath = "/org/freedesktop/ScreenSaver";
const QString kGnome = "org.gnome.SessionManager";
const QString kGnomePath = "/org/gnome/SessionManager";
const QString kApp = "Tocsin";
const QString kReason = "Playing scheduled bells";
const QString kHoldAndExit = "--hold-and-exit";

// The child's part of the exit case: hold, release, and end the process the way the program does.
int HoldAndExit(const QString& busAddress)
{
    QDBusConnection bus = QDBusConnection::connectToBus(busAddress, "tocsin-test-child");
    ScreenSaverInhibitor inhibitor(bus, kApp, kReason);
    inhibitor.inhibit();
    QDeadlineTimer deadline(10000);
    while (inhibitor.busHolds() == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (inhibitor.busHolds() == 0)
        return 1;
    inhibitor.release();
    std::_Exit(0);
}

} // namespace

// The inhibitor against mock desktop services on a session bus private to this test.
class TestScreenSaver : public QObject {
    Q_OBJECT

private:
    PrivateBus m_bus;
    QDBusConnection m_connection{QString()};
    std::unique_ptr<MockService> m_freedesktop;
    std::unique_ptr<MockService> m_gnome;

    void startFreedesktop(const QString& path = kFreedesktopPath)
    {
        m_freedesktop = std::make_unique<MockService>(m_bus, kFreedesktop);
        QVERIFY(m_freedesktop->start({kFreedesktop, path, kFreedesktop}, false));
        QVERIFY(mock::addMethod(m_connection, kFreedesktop, path, kFreedesktop, "Inhibit", "ss", "u",
                                "ret = 42"));
        QVERIFY(mock::addMethod(m_connection, kFreedesktop, path, kFreedesktop, "UnInhibit", "u", "", ""));
    }
    void startGnome()
    {
        m_gnome = std::make_unique<MockService>(m_bus, kGnome);
        QVERIFY(m_gnome->start({kGnome, kGnomePath, kGnome}, false));
        QVERIFY(mock::addMethod(m_connection, kGnome, kGnomePath, kGnome, "Inhibit", "susu", "u", "ret = 7"));
        QVERIFY(mock::addMethod(m_connection, kGnome, kGnomePath, kGnome, "Uninhibit", "u", "", ""));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_bus.start());
        QVERIFY(!m_bus.address().isEmpty());
        m_connection = m_bus.connect("tocsin-test-session");
        QVERIFY(m_connection.isConnected());
    }
    void cleanup()
    {
        m_freedesktop.reset();
        m_gnome.reset();
    }
    void cleanupTestCase() { QDBusConnection::disconnectFromBus("tocsin-test-session"); }

    void everyServiceThatAnswersIsUsed_data()
    {
        QTest::addColumn<QString>("freedesktopPath"); // empty: no such service
        QTest::addColumn<bool>("gnome");
        QTest::newRow("freedesktop screen saver") << kFreedesktopPath << false;
        QTest::newRow("freedesktop screen saver at the short path only") << "/ScreenSaver" << false;
        QTest::newRow("gnome session manager") << QString() << true;
        QTest::newRow("both") << kFreedesktopPath << true;
        QTest::newRow("nobody answers, which is no error") << QString() << false;
    }
    void everyServiceThatAnswersIsUsed()
    {
        QFETCH(QString, freedesktopPath);
        QFETCH(bool, gnome);
        const bool freedesktop = !freedesktopPath.isEmpty();
        if (freedesktop)
            startFreedesktop(freedesktopPath);
        if (gnome)
            startGnome();
        ScreenSaverInhibitor inhibitor(m_connection, kApp, kReason);
        inhibitor.inhibit();
        inhibitor.inhibit(); // a second start-up call changes nothing
        QTRY_COMPARE(inhibitor.unanswered(), 0);
        QCOMPARE(inhibitor.busHolds(), int(freedesktop) + int(gnome));
        QVERIFY(!inhibitor.x11Suspended()); // no X display in this test
        if (freedesktop)
            QCOMPARE(mock::calls(m_connection, kFreedesktop, freedesktopPath, "Inhibit"),
                     QList<QVariantList>({{kApp, kReason}}));
        if (gnome)
            QCOMPARE(mock::calls(m_connection, kGnome, kGnomePath, "Inhibit"),
                     QList<QVariantList>({{kApp, 0u, kReason, 8u}}));
        inhibitor.release();
        QCOMPARE(inhibitor.busHolds(), 0);
        if (freedesktop)
            QCOMPARE(mock::calls(m_connection, kFreedesktop, freedesktopPath, "UnInhibit"),
                     QList<QVariantList>({{42u}}));
        if (gnome)
            QCOMPARE(mock::calls(m_connection, kGnome, kGnomePath, "Uninhibit"), QList<QVariantList>({{7u}}));
    }

    void theCookieIsGivenBackOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("release") << "release";
        QTest::newRow("destruction") << "destroy";
        QTest::newRow("release, then destruction") << "both";
        QTest::newRow("release before the answer came") << "early";
        QTest::newRow("release, then the process ends at once") << "exit";
    }
    void theCookieIsGivenBackOnce()
    {
        QFETCH(QString, how);
        startFreedesktop();
        if (how == "exit") {
            // As the program quits: release, then _Exit with nothing run after it.
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(QCoreApplication::applicationFilePath(), {kHoldAndExit, m_bus.address()});
            QVERIFY(child.waitForFinished(10000));
            QCOMPARE(child.exitCode(), 0);
            QCOMPARE(mock::calls(m_connection, kFreedesktop, kFreedesktopPath, "Inhibit").size(), 1);
            QTRY_COMPARE(mock::calls(m_connection, kFreedesktop, kFreedesktopPath, "UnInhibit"),
                         QList<QVariantList>({{42u}}));
            return;
        }
        auto inhibitor = std::make_unique<ScreenSaverInhibitor>(m_connection, kApp, kReason);
        inhibitor->inhibit();
        if (how == "early") {
            inhibitor->release();
            QTRY_COMPARE(inhibitor->unanswered(), 0);
            QCOMPARE(inhibitor->busHolds(), 0);
        } else {
            QTRY_COMPARE(inhibitor->busHolds(), 1);
            if (how != "destroy")
                inhibitor->release();
        }
        inhibitor.reset();
        // The mock answers in order, so this query comes after the last thing we sent it.
        QCOMPARE(mock::calls(m_connection, kFreedesktop, kFreedesktopPath, "Inhibit").size(), 1);
        QCOMPARE(mock::calls(m_connection, kFreedesktop, kFreedesktopPath, "UnInhibit"),
                 QList<QVariantList>({{42u}}));
    }
};

int main(int argc, char** argv)
{
    // Nothing here may reach a real desktop session.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tocsin-test-guard");
    QCoreApplication app(argc, argv);
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == kHoldAndExit)
        return HoldAndExit(QString::fromLocal8Bit(argv[2]));
    TestScreenSaver test;
    return QTest::qExec(&test, argc, argv);
}
#include "TestScreenSaver.moc"
