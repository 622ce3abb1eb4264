#include "PrivateServices.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QThread>
#include <functional>

namespace {

constexpr int kStartMs = 10000;

void endProcess(std::unique_ptr<QProcess>& process)
{
    if (!process)
        return;
    if (process->state() != QProcess::NotRunning) {
        process->terminate(); // by the child's own pid
        if (!process->waitForFinished(kStartMs)) {
            process->kill();
            process->waitForFinished(kStartMs);
        }
    }
    process.reset();
}

// PipeWire keeps its own sockets in the runtime folder; both servers' PulseAudio socket is
// PULSE_RUNTIME_PATH/native.
QString runtimeFolder(const QString& folder, PrivatePulse::Server kind)
{
    return folder + (kind == PrivatePulse::Server::PipeWire ? "/pw" : "/pulse");
}

QProcessEnvironment pulseEnvironment(const QString& folder, PrivatePulse::Server kind)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("HOME", folder + "/home");
    env.insert("PULSE_RUNTIME_PATH", folder + "/pulse");
    env.insert("XDG_RUNTIME_DIR", runtimeFolder(folder, kind));
    env.insert("PULSE_SERVER", "unix:" + folder + "/pulse/native");
    return env;
}

} // namespace

PrivatePulse::PrivatePulse(QString folder, Server kind) : m_folder(std::move(folder)), m_kind(kind) {}

PrivatePulse::~PrivatePulse()
{
    stop();
}

QString PrivatePulse::server() const
{
    return "unix:" + m_folder + "/pulse/native";
}

qint64 PrivatePulse::pid() const
{
    return running() ? m_process->processId() : 0;
}

bool PrivatePulse::start()
{
    stop();
    QDir().mkpath(m_folder + "/pulse");
    QDir().mkpath(m_folder + "/home");
    if (m_kind == Server::PipeWire)
        return startPipeWire();
    m_process = std::make_unique<QProcess>();
    m_process->setProcessEnvironment(pulseEnvironment(m_folder, m_kind));
    // The server's log goes to a file, never to a pipe: a pipe nobody drains while a test makes
    // calls fills up after a few hundred connections, and the server then stops answering.
    const QString logPath = m_folder + "/pulse.log";
    QFile::remove(logPath);
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->setStandardOutputFile(logPath);
    m_process->start("pulseaudio", {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                                    "--use-pid-file=no", "--log-target=stderr", "--log-level=info",
                                    "--load=module-native-protocol-unix auth-anonymous=1 socket=" + m_folder +
                                        "/pulse/native",
                                    "--load=module-null-sink sink_name=tocsin_test rate=44100 "
                                    "sink_properties=device.description=TocsinTestSink"});
    if (!m_process->waitForStarted(kStartMs))
        return false;
    QElapsedTimer waited;
    waited.start();
    QFile log(logPath);
    while (!(log.open(QIODevice::ReadOnly) && log.readAll().contains("Daemon startup complete"))) {
        log.close();
        if (waited.elapsed() > kStartMs || m_process->state() != QProcess::Running)
            return false;
        QThread::msleep(5);
    }
    return true;
}

bool PrivatePulse::startPipeWire()
{
    const QString runtime = runtimeFolder(m_folder, m_kind);
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_process = std::make_unique<QProcess>();
    m_process->setProcessEnvironment(pulseEnvironment(m_folder, m_kind));
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->setStandardOutputFile(m_folder + "/pipewire.log");
    m_process->start("/bin/sh",
                     {qEnvironmentVariable("TOCSIN_SOURCE_DIR") + "/tests/support/private-pipewire.sh"});
    if (!m_process->waitForStarted(kStartMs))
        return false;
    QElapsedTimer waited;
    waited.start();
    const auto until = [&](const std::function<bool()>& done) {
        while (!done()) {
            if (waited.elapsed() > kStartMs || m_process->state() != QProcess::Running)
                return false;
            QThread::msleep(20);
        }
        return true;
    };
    // The null sink appears once the session manager has made its node.
    return until([this] { return pactlSucceeds({"info"}); }) &&
           pactlSucceeds({"load-module", "module-null-sink", "sink_name=tocsin_test", "rate=44100",
                          "sink_properties=device.description=TocsinTestSink"}) &&
           until([this] {
               return pactl({"list", "short", "sinks"}).contains("tocsin_test");
           }) &&
           pactlSucceeds({"set-default-sink", "tocsin_test"});
}

void PrivatePulse::stop()
{
    endProcess(m_process);
}

namespace {

bool runPactl(const QString& folder, PrivatePulse::Server kind, const QStringList& arguments, QString* out)
{
    QProcess process;
    process.setProcessEnvironment(pulseEnvironment(folder, kind));
    process.start("pactl", arguments);
    if (!process.waitForFinished(kStartMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return false;
    *out = QString::fromUtf8(process.readAllStandardOutput());
    return true;
}

} // namespace

QString PrivatePulse::pactl(const QStringList& arguments) const
{
    QString out;
    return runPactl(m_folder, m_kind, arguments, &out) ? out : QString{};
}

bool PrivatePulse::pactlSucceeds(const QStringList& arguments) const
{
    QString out;
    return runPactl(m_folder, m_kind, arguments, &out);
}

bool PrivatePulse::running() const
{
    return m_process && m_process->state() == QProcess::Running;
}

QByteArray PrivatePulse::log() const
{
    return m_process ? m_process->readAll() : QByteArray();
}

std::unique_ptr<QProcess> PrivatePulse::record(const QString& source) const
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(pulseEnvironment(m_folder, m_kind));
    process->start("parec",
                   {"-d", source, "--format=s16le", "--rate=8000", "--channels=1", "--latency-msec=20"});
    if (!process->waitForStarted(kStartMs))
        return nullptr;
    return process;
}

std::unique_ptr<QProcess> PrivatePulse::subscribe() const
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(pulseEnvironment(m_folder, m_kind));
    process->start("pactl", {"subscribe"});
    if (!process->waitForStarted(kStartMs))
        return nullptr;
    // Listed beside the pactl that lists the clients.
    QElapsedTimer waited;
    waited.start();
    while (pactl({"list", "short", "clients"}).count(QStringLiteral("pactl")) < 2) {
        if (waited.elapsed() > kStartMs || process->state() != QProcess::Running)
            return nullptr;
        QThread::msleep(20);
    }
    return process;
}

QList<quint32> PrivatePulse::sinkVolumes(const QString& sink) const
{
    // "Volume: front-left: 30000 /  46% / -20.34 dB,   front-right: 30000 / ..."
    static const QRegularExpression channel(R"([\w-]+: (\d+) /)");
    QList<quint32> volumes;
    const QString text = pactl({"get-sink-volume", sink}).section('\n', 0, 0);
    for (auto it = channel.globalMatch(text); it.hasNext();)
        volumes.append(it.next().captured(1).toUInt());
    return volumes;
}

PrivateBus::PrivateBus() = default;

PrivateBus::~PrivateBus()
{
    endProcess(m_process);
}

bool PrivateBus::start()
{
    m_process = std::make_unique<QProcess>();
    m_process->start("dbus-daemon", {"--session", "--nofork", "--nosyslog", "--print-address=1"});
    if (!m_process->waitForStarted(kStartMs))
        return false;
    QByteArray out;
    while (!out.contains('\n')) {
        if (!m_process->waitForReadyRead(kStartMs))
            return false;
        out += m_process->readAllStandardOutput();
    }
    m_address = QString::fromUtf8(out).trimmed();
    return !m_address.isEmpty();
}

QDBusConnection PrivateBus::connect(const QString& name) const
{
    return QDBusConnection::connectToBus(m_address, name);
}

MockService::MockService(const PrivateBus& bus, QString busName) : m_bus(bus), m_busName(std::move(busName))
{
}

MockService::~MockService()
{
    stop();
}

bool MockService::start(const QStringList& mockArguments, bool asSystem)
{
    bool ok = false;
    {
        QDBusConnection watcherBus = m_bus.connect("tocsin-test-watch");
        QDBusServiceWatcher watcher(m_busName, watcherBus, QDBusServiceWatcher::WatchForRegistration);
        QSignalSpy registered(&watcher, &QDBusServiceWatcher::serviceRegistered);
        ok = launch(mockArguments, asSystem) &&
             (watcherBus.interface()->isServiceRegistered(m_busName) || registered.wait(kStartMs));
    }
    QDBusConnection::disconnectFromBus("tocsin-test-watch");
    return ok;
}

bool MockService::launch(const QStringList& mockArguments, bool asSystem)
{

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The mock alone is told that the private bus is "the" bus; nothing else in the test reads these.
    env.insert(asSystem ? "DBUS_SYSTEM_BUS_ADDRESS" : "DBUS_SESSION_BUS_ADDRESS", m_bus.address());
    m_process = std::make_unique<QProcess>();
    m_process->setProcessEnvironment(env);
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{"-m", "dbusmock", asSystem ? "--system" : "--session"};
    m_process->start("/usr/bin/python3", arguments + mockArguments);
    return m_process->waitForStarted(kStartMs);
}

void MockService::stop()
{
    endProcess(m_process);
}

namespace mock {

namespace {
const QString kMockInterface = QStringLiteral("org.freedesktop.DBus.Mock");
}

bool addMethod(const QDBusConnection& bus, const QString& service, const QString& path,
               const QString& interface, const QString& name, const QString& in, const QString& out,
               const QString& code)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, kMockInterface, "AddMethod");
    message.setArguments({interface, name, in, out, code});
    const QDBusMessage answer = bus.call(message, QDBus::Block, kStartMs);
    if (answer.type() != QDBusMessage::ReplyMessage)
        qWarning("AddMethod %s failed: %s", qPrintable(name), qPrintable(answer.errorMessage()));
    return answer.type() == QDBusMessage::ReplyMessage;
}

QList<QVariantList> calls(const QDBusConnection& bus, const QString& service, const QString& path,
                          const QString& method)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, kMockInterface, "GetMethodCalls");
    message.setArguments({method});
    const QDBusMessage answer = bus.call(message, QDBus::Block, kStartMs);
    QList<QVariantList> seen;
    if (answer.type() != QDBusMessage::ReplyMessage)
        return seen;
    // a(tav): a time stamp and the arguments of each call
    const QDBusArgument list = answer.arguments().value(0).value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        quint64 stamp = 0;
        QVariantList arguments;
        list.beginStructure();
        list >> stamp >> arguments;
        list.endStructure();
        seen.append(arguments);
    }
    list.endArray();
    return seen;
}

} // namespace mock
