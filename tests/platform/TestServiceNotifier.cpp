#include "platform/ServiceNotifier.h"

#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The service manager's end: a datagram socket of the test's own.
class NotifySocket {
public:
    explicit NotifySocket(const QString& path)
    {
        m_fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        m_bound = ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~NotifySocket() { ::close(m_fd); }
    bool bound() const { return m_bound; }
    // Every datagram received so far.
    QStringList received()
    {
        QStringList all;
        char buffer[256];
        for (ssize_t n; (n = ::recv(m_fd, buffer, sizeof buffer, 0)) > 0;)
            all.append(QString::fromUtf8(buffer, int(n)));
        return all;
    }

private:
    int m_fd = -1;
    bool m_bound = false;
};

} // namespace

class TestServiceNotifier : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readyOnceThenPings()
    {
        QTemporaryDir dir;
        NotifySocket manager(dir.filePath("notify"));
        QVERIFY(manager.bound());
        qputenv("NOTIFY_SOCKET", QFile::encodeName(dir.filePath("notify")));
        ServiceNotifier notifier;
        QVERIFY(notifier.Active());
        notifier.Ready();
        notifier.Alive();
        notifier.Ready();
        notifier.Alive();
        QCOMPARE(manager.received(), (QStringList{"READY=1", "WATCHDOG=1", "WATCHDOG=1"}));
        qunsetenv("NOTIFY_SOCKET");
    }

    void silentWithoutAManager()
    {
        qunsetenv("NOTIFY_SOCKET");
        ServiceNotifier notifier;
        QVERIFY(!notifier.Active());
        notifier.Ready();
        notifier.Alive(); // nothing to send to, nothing fails
    }
};

QTEST_GUILESS_MAIN(TestServiceNotifier)
#include "TestServiceNotifier.moc"
