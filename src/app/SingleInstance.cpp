#include "app/SingleInstance.h"

#include "platform/FolderLock.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <chrono>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {
constexpr auto kConnectTimeout = 500ms;
const QByteArray kRaise = QByteArrayLiteral("raise");

int Milliseconds(std::chrono::milliseconds ms)
{
    return static_cast<int>(ms.count());
}

// The socket file is only as private as the folder; the peer's credentials are what count.
bool PeerMayTalk(const QLocalSocket& socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return false;
    return peer.uid == ::getuid() || peer.uid == 0;
}
} // namespace

SingleInstance::SingleInstance(const QString& dataFolder, QObject* parent)
    : QObject(parent), m_socketPath(dataFolder + u'/' + QLatin1String(kSocketName)),
      m_lock(std::make_unique<FolderLock>(dataFolder + u'/' + QLatin1String(kLockName)))
{
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::Claim()
{
    switch (m_lock->TryLock()) {
    case FolderLock::State::Held:
        m_owner = true;
        return true;
    case FolderLock::State::Unavailable:
        std::fprintf(stderr,
                     "tocsin: cannot lock the data folder (%s): running without the single-instance guard\n",
                     qPrintable(m_socketPath.section(u'/', 0, -2)));
        return true;
    case FolderLock::State::Taken:
        break;
    }
    return false;
}

qint64 SingleInstance::HolderPid() const
{
    return m_lock->HolderPid();
}

bool SingleInstance::AskToRaise()
{
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(Milliseconds(kConnectTimeout)))
        return false;
    socket.write(kRaise + '\n');
    const bool sent = socket.waitForBytesWritten(Milliseconds(kConnectTimeout));
    socket.disconnectFromServer();
    return sent;
}

void SingleInstance::Serve()
{
    if (!m_owner || m_server)
        return;
    // We own the folder, so a socket file left there was left by a copy that died.
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
    if (!m_server->listen(m_socketPath))
        std::fprintf(stderr, "tocsin: no instance socket at %s: %s\n", qPrintable(m_socketPath),
                     qPrintable(m_server->errorString()));
}

void SingleInstance::OnNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!PeerMayTalk(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadable(socket); });
    }
}

void SingleInstance::OnReadable(QLocalSocket* socket)
{
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine().trimmed();
        if (line == kRaise) {
            if (m_raise)
                m_raise();
        } else if (m_request) {
            socket->write(m_request(line));
        }
    }
}
