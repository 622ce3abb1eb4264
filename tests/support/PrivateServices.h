#pragma once

// Services started by a test for itself alone: a PulseAudio server with a null sink, a D-Bus
// daemon, and python-dbusmock services on that daemon. Each lives in the test's own temporary
// folder and is ended by its own process id when the object goes away.

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

class PrivatePulse {
public:
    // PipeWire: PipeWire with its session manager and its PulseAudio server (pipewire-pulse),
    // which clients reach as they reach PulseAudio; it starts with the same null sink.
    enum class Server { PulseAudio, PipeWire };
    explicit PrivatePulse(QString folder, Server kind = Server::PulseAudio);
    ~PrivatePulse();
    bool start();
    void stop();
    QString server() const; // "unix:<folder>/pulse/native"
    // Runs pactl against this server; its standard output, or an empty text on failure.
    QString pactl(const QStringList& arguments) const;
    bool pactlSucceeds(const QStringList& arguments) const;
    // The raw channel volumes of a sink (the default one unless named) as pactl reports them.
    QList<quint32> sinkVolumes(const QString& sink = QStringLiteral("@DEFAULT_SINK@")) const;
    // False once the server has ended (or was never started).
    bool running() const;
    // The server's process id (0 when not running), for tests that stop it with SIGSTOP.
    qint64 pid() const;
    // What the server has said on its standard error so far.
    QByteArray log() const;
    // parec of a source as raw 8 kHz mono 16-bit samples on its standard output, read as they come.
    std::unique_ptr<QProcess> record(const QString& source) const;
    // pactl subscribe, once the server counts it among its clients: its standard output tells
    // every event as it happens, so a stream too short for a poll to catch is still seen.
    std::unique_ptr<QProcess> subscribe() const;

private:
    bool startPipeWire();

    QString m_folder;
    Server m_kind;
    std::unique_ptr<QProcess> m_process;
};

class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    bool start();
    QString address() const { return m_address; }
    // A connection of our own to this bus, under a name unique to the test.
    QDBusConnection connect(const QString& name) const;

private:
    QString m_address;
    std::unique_ptr<QProcess> m_process;
};

// One python-dbusmock process serving on a private bus (as if it were the system bus when
// asSystem is set, which only changes where the mock looks for its bus).
class MockService {
public:
    MockService(const PrivateBus& bus, QString busName);
    ~MockService();
    bool start(const QStringList& mockArguments, bool asSystem);
    void stop();

private:
    bool launch(const QStringList& mockArguments, bool asSystem);

    const PrivateBus& m_bus;
    QString m_busName;
    std::unique_ptr<QProcess> m_process;
};

// python-dbusmock's control interface, org.freedesktop.DBus.Mock, on a mock object.
namespace mock {
// Where the logind template answers.
inline const QString kLogindService = QStringLiteral("org.freedesktop.login1");
inline const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
inline const QString kLogindManager = QStringLiteral("org.freedesktop.login1.Manager");

// Adds or replaces a method; code is Python run by the mock ("ret = ..." or "raise ...").
bool addMethod(const QDBusConnection& bus, const QString& service, const QString& path,
               const QString& interface, const QString& name, const QString& in, const QString& out,
               const QString& code);
// The arguments of every call of the method so far, oldest first.
QList<QVariantList> calls(const QDBusConnection& bus, const QString& service, const QString& path,
                          const QString& method);
} // namespace mock
