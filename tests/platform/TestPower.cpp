#include "platform/BusLink.h"
#include "platform/LogindPower.h"
#include "support/PrivateServices.h"

#include <QLocalServer>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {

const QString& kLogin = mock::kLogindService;
const QString& kPath = mock::kLogindPath;
const QString& kManager = mock::kLogindManager;

} // namespace

// The logind adapter against python-dbusmock's logind on a bus private to this test.
class TestPower : public QObject {
    Q_OBJECT

private:
    PrivateBus m_bus;
    std::unique_ptr<MockService> m_logind;
    QDBusConnection m_connection{QString()};

    bool replaceMethod(const QString& name, const QString& in, const QString& out, const QString& code)
    {
        return mock::addMethod(m_connection, kLogin, kPath, kManager, name, in, out, code);
    }
    struct Outcome {
        int calls = 0;
        bool ok = false;
        QString why;
    };
    Outcome switchOff(std::chrono::milliseconds timeout = LogindPower::kCallTimeout)
    {
        LogindPower power(m_connection, timeout);
        Outcome outcome;
        power.powerOff([&outcome](bool ok, const QString& why) {
            ++outcome.calls;
            outcome.ok = ok;
            outcome.why = why;
        });
        [&] { QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, 10000); }();
        return outcome;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_bus.start());
        // Everything here talks to the daemon this test started, never the machine's system bus.
        QVERIFY(m_bus.address().startsWith("unix:"));
        QVERIFY(!m_bus.address().contains("system_bus_socket"));
        m_connection = m_bus.connect("tocsin-test-power");
        QVERIFY(m_connection.isConnected());
    }
    void init()
    {
        m_logind = std::make_unique<MockService>(m_bus, kLogin);
        QVERIFY(m_logind->start({"-t", "logind"}, true));
    }
    void cleanup() { m_logind.reset(); }
    void cleanupTestCase() { QDBusConnection::disconnectFromBus("tocsin-test-power"); }

    void powerOffIsRequestedOnceAndNotInteractively()
    {
        const Outcome outcome = switchOff();
        QVERIFY(outcome.ok);
        QVERIFY(outcome.why.isEmpty());
        // one call, whose only argument says "do not ask anybody"
        const QList<QVariantList> seen = mock::calls(m_connection, kLogin, kPath, "PowerOff");
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().size(), 1);
        QCOMPARE(seen.first().first().toBool(), false);
    }

    // Start-up makes no bus connection itself: calls wait until the link to the bus answers or
    // gives up, and a bus that takes the connection and never speaks costs them only the probe.
    void callsWaitForTheBusLink_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("answer");
        QTest::newRow("the bus answers: asked on it") << false << QStringLiteral("yes");
        QTest::newRow("the bus stays silent: no answer, no hang") << true << QString();
    }
    void callsWaitForTheBusLink()
    {
        QFETCH(bool, silent);
        QFETCH(QString, answer);
        QTemporaryDir folder;
        QLocalServer mute; // accepts, and never says a word
        QVERIFY(mute.listen(folder.filePath(QStringLiteral("bus"))));
        BusLink link(silent ? QStringLiteral("unix:path=") + mute.fullServerName() : m_bus.address(),
                     QStringLiteral("tocsin-test-link"));
        LogindPower power(QDBusConnection(QStringLiteral("tocsin-no-bus")));
        power.WaitForBus();
        connect(&link, &BusLink::Connected, &power,
                [&power](const QDBusConnection& bus) { power.SetBus(bus); });
        connect(&link, &BusLink::Unavailable, &power, [&power] { power.BusUnavailable(); });
        int answers = 0;
        QString said = QStringLiteral("none yet");
        power.canPowerOff([&](const QString& a) {
            ++answers;
            said = a;
        });
        link.Start();
        QCOMPARE(answers, 0);
        QTRY_COMPARE_WITH_TIMEOUT(answers, 1, 8000);
        QCOMPARE(said, answer);
        QCOMPARE(link.IsConnected(), !silent);
        QDBusConnection::disconnectFromBus(QStringLiteral("tocsin-test-link"));
    }

    void canPowerOffPassesTheAnswerOn_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("allowed") << "yes";
        QTest::newRow("forbidden") << "no";
        QTest::newRow("needs a password") << "challenge";
        QTest::newRow("not supported") << "na";
    }
    void canPowerOffPassesTheAnswerOn()
    {
        QFETCH(QString, answer);
        QVERIFY(replaceMethod("CanPowerOff", "", "s", QString("ret = '%1'").arg(answer)));
        LogindPower power(m_connection);
        QStringList answers;
        power.canPowerOff([&answers](const QString& a) { answers.append(a); });
        QTRY_COMPARE(answers, QStringList{answer});
    }

    void failuresAreReportedWithAReason_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("reason");
        QTest::newRow("access denied") << "raise dbus.exceptions.DBusException('no', "
                                          "name='org.freedesktop.DBus.Error.AccessDenied')"
                                       << "permission was refused";
        QTest::newRow("password needed but nobody to type it")
            << "raise dbus.exceptions.DBusException('Interactive authentication required.', "
               "name='org.freedesktop.DBus.Error.InteractiveAuthorizationRequired')"
            << "permission was refused";
        QTest::newRow("other failure keeps logind's words")
            << "raise dbus.exceptions.DBusException('Operation inhibited', "
               "name='org.freedesktop.login1.Busy')"
            << "Operation inhibited";
        QTest::newRow("no answer in time") << "time.sleep(2)"
                                           << "did not answer in time";
        QTest::newRow("no logind on the bus") << QString() << "not available";
    }
    void failuresAreReportedWithAReason()
    {
        QFETCH(QString, code);
        QFETCH(QString, reason);
        if (code.isNull())
            m_logind->stop();
        else
            QVERIFY(replaceMethod("PowerOff", "b", "", code));
        const Outcome outcome = switchOff(300ms);
        QVERIFY(!outcome.ok);
        QVERIFY2(outcome.why.contains(reason), qPrintable(outcome.why));
    }

    // Whatever the bus does, each request answers once, as a refusal, and nothing comes after.
    void everyRequestAnswersExactlyOnce_data()
    {
        QTest::addColumn<QString>("bus"); // "dead socket", "closes mid-call", "never replies", "replies late"
        QTest::addColumn<QString>("reason");
        QTest::newRow("nobody listens on the bus socket") << "dead socket"
                                                          << "no connection to the system bus";
        QTest::newRow("the bus goes away mid-call") << "closes mid-call"
                                                    << "no connection to the system bus";
        QTest::newRow("logind never replies") << "never replies"
                                              << "did not answer in time";
        // The refusal stands: a yes that comes after it must not switch anything on again.
        QTest::newRow("logind answers after the time-out") << "replies late"
                                                           << "did not answer in time";
    }
    void everyRequestAnswersExactlyOnce()
    {
        QFETCH(QString, bus);
        QFETCH(QString, reason);
        constexpr auto timeout = 300ms;
        QTemporaryDir dir;
        auto ownBus = std::make_unique<PrivateBus>();
        std::unique_ptr<MockService> ownLogind;
        QDBusConnection connection = m_connection;
        if (bus == "dead socket") {
            connection =
                QDBusConnection::connectToBus("unix:path=" + dir.filePath("nobody"), "tocsin-test-dead");
            QVERIFY(!connection.isConnected());
        } else if (bus == "closes mid-call") {
            QVERIFY(ownBus->start());
            connection = ownBus->connect("tocsin-test-closing");
            ownLogind = std::make_unique<MockService>(*ownBus, kLogin);
            QVERIFY(ownLogind->start({"-t", "logind"}, true));
        }
        if (bus != "dead socket") {
            for (const char* method : {"CanPowerOff", "PowerOff"})
                QVERIFY(mock::addMethod(connection, kLogin, kPath, kManager, method,
                                        method == QByteArray("PowerOff") ? "b" : "",
                                        method == QByteArray("PowerOff") ? "" : "s",
                                        bus == "replies late" ? (method == QByteArray("PowerOff")
                                                                     ? "time.sleep(0.4)"
                                                                     : "time.sleep(0.4); ret = 'yes'")
                                                              : "time.sleep(30)"));
        }

        LogindPower power(connection, timeout);
        Outcome off;
        QStringList can;
        power.powerOff([&off](bool ok, const QString& why) {
            ++off.calls;
            off.ok = ok;
            off.why = why;
        });
        power.canPowerOff([&can](const QString& answer) { can.append(answer); });
        QCOMPARE(off.calls, 0); // never inside the call
        if (bus == "closes mid-call")
            ownBus.reset(); // the daemon ends while logind sits on both calls
        QTRY_COMPARE_WITH_TIMEOUT(off.calls, 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(can, QStringList{QString()}, 5000);
        QVERIFY(!off.ok);
        QVERIFY2(off.why.contains(reason), qPrintable(off.why));
        // Past the time-out, the guard and a late reply (the mock answers one call after the other):
        // no second answer arrives.
        QTest::qWait(int(2 * timeout.count()) + 600);
        QCOMPARE(off.calls, 1);
        QCOMPARE(can.size(), 1);
        ownLogind.reset();
        QDBusConnection::disconnectFromBus("tocsin-test-dead");
        QDBusConnection::disconnectFromBus("tocsin-test-closing");
    }

    void canPowerOffWithoutLogindAnswersEmpty()
    {
        m_logind->stop();
        LogindPower power(m_connection, 300ms);
        QStringList answers;
        power.canPowerOff([&answers](const QString& a) { answers.append(a); });
        QTRY_COMPARE(answers, QStringList{QString()});
    }
};

int main(int argc, char** argv)
{
    // Anything that reached for the machine's system bus by mistake would fail here, not switch it off.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/tocsin-test-guard");
    QCoreApplication app(argc, argv);
    TestPower test;
    return QTest::qExec(&test, argc, argv);
}
#include "TestPower.moc"
