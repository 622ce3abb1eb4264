#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <chrono>
#include <sys/socket.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {
constexpr auto kConnectTimeout = 500ms;
const QByteArray kRaise = QByteArrayLiteral("raise\n");
constexpr qsizetype kMaxRequestBytes = 64 * 1024;
constexpr char kBuffer[] = "tocsinRequestBuffer";

QString KeyHash(const QString& key)
{
    const QString canonical = QDir(key).canonicalPath().isEmpty() ? key : QDir(key).canonicalPath();
    return QString::fromLatin1(
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}
// Only this account (or root) may ring this account's bells: the socket's permissions say so
// already, and the peer's credentials are checked as well.
bool PeerIsThisUser(const QLocalSocket& socket)
{
    ucred peer{};
    socklen_t size = sizeof(peer);
    if (getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return false;
    return peer.uid == getuid() || peer.uid == 0;
}
} // namespace

SingleInstance::SingleInstance(const QString& key, const QString& runtimeDir, QObject* parent)
    : QObject(parent)
{
    QDir().mkpath(runtimeDir);
    m_lockPath = runtimeDir + QStringLiteral("/tocsin-") + KeyHash(key) + QStringLiteral(".lock");
    m_serverName = ServerName(key, runtimeDir);
}

QString SingleInstance::ServerName(const QString& key, const QString& runtimeDir)
{
    return runtimeDir + QStringLiteral("/tocsin-") + KeyHash(key) + QStringLiteral(".sock");
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::Claim()
{
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    // A lock left by a process that died is taken over (the holder's PID is checked).
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        QLocalServer::removeServer(m_serverName);
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
        m_server->listen(m_serverName);
        return true;
    }
    // Only a lock held by a running process means another Tocsin; if the lock cannot be
    // made at all, running without the guard beats not ringing any bell.
    if (m_lock->error() != QLockFile::LockFailedError)
        return true;
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (socket.waitForConnected(static_cast<int>(kConnectTimeout.count()))) {
        socket.write(kRaise);
        socket.waitForBytesWritten(static_cast<int>(kConnectTimeout.count()));
        socket.disconnectFromServer();
    }
    return false;
}

void SingleInstance::OnNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (!PeerIsThisUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
    }
}

void SingleInstance::OnReadyRead(QLocalSocket* socket)
{
    QByteArray buffer = socket->property(kBuffer).toByteArray() + socket->readAll();
    // A peer that never ends its line is not kept in memory without bound.
    if (buffer.size() > kMaxRequestBytes) {
        socket->abort();
        return;
    }
    qsizetype end = buffer.indexOf('\n');
    while (end >= 0) {
        const QByteArray line = buffer.left(end).trimmed();
        buffer.remove(0, end + 1);
        if (line == kRaise.trimmed()) {
            if (m_raise)
                m_raise();
        } else if (m_answer && !line.isEmpty()) {
            socket->write(m_answer(line));
            socket->flush();
        }
        end = buffer.indexOf('\n');
    }
    socket->setProperty(kBuffer, buffer);
}
