#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <chrono>

using namespace std::chrono_literals;

namespace {
constexpr auto kConnectTimeout = 500ms;
const QByteArray kRaise = QByteArrayLiteral("raise\n");

QString KeyHash(const QString& key)
{
    const QString canonical = QDir(key).canonicalPath().isEmpty() ? key : QDir(key).canonicalPath();
    return QString::fromLatin1(
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}
} // namespace

SingleInstance::SingleInstance(const QString& key, const QString& runtimeDir, QObject* parent)
    : QObject(parent)
{
    const QString hash = KeyHash(key);
    QDir().mkpath(runtimeDir);
    m_lockPath = runtimeDir + QStringLiteral("/tocsin-") + hash + QStringLiteral(".lock");
    m_serverName = runtimeDir + QStringLiteral("/tocsin-") + hash + QStringLiteral(".sock");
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
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->readAll().contains(kRaise.trimmed()) && m_raise)
                m_raise();
        });
    }
}
