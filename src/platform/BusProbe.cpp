#include "platform/BusProbe.h"

#include <QFile>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

int MillisecondsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? int(left.count()) : 0;
}

// Values in a D-Bus address escape bytes as %xx.
QByteArray Unescape(const QString& value)
{
    return QByteArray::fromPercentEncoding(value.toUtf8());
}

// The socket of one "unix:" entry of an address, or false when the entry is not one we can open.
bool UnixSocket(const QString& entry, sockaddr_un* where, socklen_t* size)
{
    if (!entry.startsWith(QLatin1String("unix:")))
        return false;
    *where = {};
    where->sun_family = AF_UNIX;
    const QStringList pairs = entry.mid(5).split(u',');
    for (const QString& pair : pairs) {
        const QString key = pair.section(u'=', 0, 0);
        QByteArray path = Unescape(pair.section(u'=', 1));
        const bool abstract = key == QLatin1String("abstract");
        if (key == QLatin1String("runtime") && path == "yes") {
            path = qgetenv("XDG_RUNTIME_DIR") + "/bus";
        } else if (key != QLatin1String("path") && !abstract) {
            continue;
        }
        const qsizetype offset = abstract ? 1 : 0;
        if (path.isEmpty() || path.size() + offset >= qsizetype(sizeof where->sun_path))
            return false;
        std::memcpy(where->sun_path + offset, path.constData(), size_t(path.size()));
        *size =
            socklen_t(offsetof(sockaddr_un, sun_path) + size_t(offset + path.size()) + (abstract ? 0 : 1));
        return true;
    }
    return false;
}

enum class Probe { Answered, Silent, Unreachable };

Probe ProbeSocket(const sockaddr_un& where, socklen_t size, Clock::time_point deadline)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return Probe::Unreachable;
    Probe result = Probe::Silent;
    pollfd watch{fd, POLLOUT, 0};
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&where), size) != 0) {
        const int error = errno;
        // EAGAIN: the queue of connections nobody accepted is full.
        const bool waiting = error == EINPROGRESS || error == EAGAIN;
        if (!waiting || error == EAGAIN || ::poll(&watch, 1, MillisecondsLeft(deadline)) != 1) {
            ::close(fd);
            return waiting ? Probe::Silent : Probe::Unreachable;
        }
    }
    // The login's first line: a nul byte, then EXTERNAL with our uid in hex digits of its decimal text.
    const QByteArray uid = QByteArray::number(qulonglong(::getuid()));
    const QByteArray hello = QByteArray(1, '\0') + "AUTH EXTERNAL " + uid.toHex() + "\r\n";
    if (::send(fd, hello.constData(), size_t(hello.size()), MSG_NOSIGNAL) == hello.size()) {
        watch = {fd, POLLIN, 0};
        char reply[64];
        while (::poll(&watch, 1, MillisecondsLeft(deadline)) == 1) {
            const ssize_t got = ::recv(fd, reply, sizeof reply, 0);
            if (got < 0 && errno == EINTR)
                continue;
            // A reply, or the daemon closing at once: either way it is alive and quick.
            result = got > 0 ? Probe::Answered : Probe::Unreachable;
            break;
        }
    } else {
        result = Probe::Unreachable;
    }
    ::close(fd);
    return result;
}

} // namespace

bool BusIsSilent(const QString& address, std::chrono::milliseconds budget)
{
    const Clock::time_point deadline = Clock::now() + budget;
    // Entries are tried in order, as libdbus does; the first that can be opened decides.
    for (const QString& entry : address.split(u';', Qt::SkipEmptyParts)) {
        sockaddr_un where{};
        socklen_t size = 0;
        if (!UnixSocket(entry, &where, &size))
            return false; // a transport we cannot try ourselves: left to libdbus
        switch (ProbeSocket(where, size, deadline)) {
        case Probe::Answered:
            return false;
        case Probe::Silent:
            return true;
        case Probe::Unreachable:
            break; // no daemon there: libdbus fails at once too, so that is no hang
        }
    }
    return false;
}

QString SystemBusAddress()
{
    const QString set = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
    return set.isEmpty() ? QStringLiteral("unix:path=/var/run/dbus/system_bus_socket") : set;
}

QString SessionBusAddress()
{
    const QString set = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (!set.isEmpty())
        return set;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFile::exists(runtime + QStringLiteral("/bus")))
        return QStringLiteral("unix:path=") + runtime + QStringLiteral("/bus");
    return {};
}
