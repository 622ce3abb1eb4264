#include "platform/LogindPower.h"
#include "schedule/TimerHost.h"
#include "support/PrivateServices.h"
#include "view/ViewFixture.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {

const QString& kLogin = mock::kLogindService;
const QString& kPath = mock::kLogindPath;
const QString& kManager = mock::kLogindManager;

} // namespace

// The form's daily shutdown through the real logind adapter, against python-dbusmock's logind
// on a bus private to this test: what reaches logind at the shutdown second, and what the
// scheduler does with its answer.
class TestPowerAtShutdown : public QObject {
    Q_OBJECT

private:
    PrivateBus m_bus;
    QDBusConnection m_connection{QString()};
    std::unique_ptr<MockService> m_logind;

    QList<QVariantList> powerOffs() const { return mock::calls(m_connection, kLogin, kPath, "PowerOff"); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_bus.start());
        QVERIFY(!m_bus.address().contains("system_bus_socket"));
        m_connection = m_bus.connect("tocsin-test-shutdown");
        QVERIFY(m_connection.isConnected());
    }
    void init()
    {
        m_logind = std::make_unique<MockService>(m_bus, kLogin);
        QVERIFY(m_logind->start({"-t", "logind"}, true));
    }
    void cleanup() { m_logind.reset(); }
    void cleanupTestCase() { QDBusConnection::disconnectFromBus("tocsin-test-shutdown"); }

    void shutdownSecond_data()
    {
        QTest::addColumn<bool>("boxChecked");
        QTest::addColumn<QString>("logind"); // "accepts", "refuses", "absent", "silent" or "no bus"
        QTest::addColumn<int>("calls");
        QTest::addColumn<QString>("told"); // the message shown; empty: none
        QTest::newRow("box checked: logind asked once, not interactively") << true << "accepts" << 1 << "";
        QTest::newRow("box unchecked: logind never asked") << false << "accepts" << 0 << "";
        QTest::newRow("refused: the scheduler goes on and says why")
            << true << "refuses" << 1 << "The computer could not be shut down: permission was refused (no).";
        QTest::newRow("no logind: the scheduler goes on and says why")
            << true << "absent" << 0
            << "The computer could not be shut down: the login manager (logind) is not available on this "
               "computer.";
        QTest::newRow("logind never replies: refused at the time-out")
            << true << "silent" << 0
            << "The computer could not be shut down: the login manager did not answer in time.";
        QTest::newRow("nobody listens on the system bus socket: refused")
            << true << "no bus" << 0
            << "The computer could not be shut down: there is no connection to the system bus.";
    }
    void shutdownSecond()
    {
        QFETCH(bool, boxChecked);
        QFETCH(QString, logind);
        QFETCH(int, calls);
        QFETCH(QString, told);
        if (logind == "refuses")
            QVERIFY(mock::addMethod(m_connection, kLogin, kPath, kManager, "PowerOff", "b", "",
                                    "raise dbus.exceptions.DBusException('no', "
                                    "name='org.freedesktop.DBus.Error.AccessDenied')"));
        if (logind == "absent")
            m_logind->stop();
        if (logind == "silent")
            QVERIFY(mock::addMethod(m_connection, kLogin, kPath, kManager, "PowerOff", "b", "",
                                    "time.sleep(30)"));
        QTemporaryDir dir;
        const QDBusConnection bus =
            logind == "no bus"
                ? QDBusConnection::connectToBus("unix:path=" + dir.filePath("nobody"), "tocsin-test-dead")
                : m_connection;

        ViewFixture f;
        f.write("Check control.ini", QByteArray("[Check control]\r\nWhether to perform shutdown time=") +
                                         (boxChecked ? "1" : "0") + "\r\n");
        f.write("Timer time setting.ini", "[Timer time setting]\r\nShutdown time=10:00:02\r\n");
        LogindPower power(bus, logind == "silent" ? 300ms : 2s);
        MainForm& view = f.make(ViewServices{f.clock, f.messages, f.pickers, f.mixer, power, f.screenSaver,
                                             f.shell, f.media, f.log});
        view.OnInitialUpdate();
        TimerHost& timers = f.timers();

        for (int second = 1; second <= 2; ++second) { // up to the shutdown second
            f.clock.advance(1s);
            timers.PollClock();
        }
        const bool stopped = boxChecked;
        for (TimerId id :
             {TimerId::StartCheck, TimerId::EndCheck, TimerId::ShutdownCheck, TimerId::DefaultOutput})
            QCOMPARE(timers.IsRunning(id), !stopped && id != TimerId::DefaultOutput);
        const bool refused = !told.isEmpty();
        if (refused)
            QTRY_COMPARE(timers.IsRunning(TimerId::StartCheck), true);
        for (int second = 3; second <= 5; ++second) { // the seconds after it
            f.clock.advance(1s);
            timers.PollClock();
        }

        // The mock answers in order on this connection, so every request sent is counted.
        if (logind == "accepts" || logind == "refuses") {
            const QList<QVariantList> seen = powerOffs();
            QCOMPARE(seen.size(), calls);
            for (const QVariantList& arguments : seen)
                QCOMPARE(arguments, QVariantList{false});
        }
        for (TimerId id : {TimerId::StartCheck, TimerId::EndCheck, TimerId::ShutdownCheck})
            QCOMPARE(timers.IsRunning(id), !boxChecked || refused);
        QCOMPARE(f.messages.shown.size(), refused ? 1 : 0);
        if (refused)
            QCOMPARE(f.messages.shown[0].text, told);
        QCOMPARE(f.read("tocsin.log").count("shutdown requested"), boxChecked ? 1 : 0);
        QCOMPARE(f.read("tocsin.log").count("shutdown refused"), refused ? 1 : 0);
        f.view.reset();
        QDBusConnection::disconnectFromBus("tocsin-test-dead");
    }
};

int main(int argc, char** argv)
{
    // Anything that reached for the machine's system bus by mistake would fail here, not switch it off.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/tocsin-test-guard");
    QApplication app(argc, argv);
    TestPowerAtShutdown test;
    return QTest::qExec(&test, argc, argv);
}
#include "TestPowerAtShutdown.moc"
