#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class FolderLock;
class QLocalServer;
class QLocalSocket;

// Only one Tocsin per data folder: two schedulers would ring every bell twice and overwrite
// each other's files. The guard lives in the data folder itself (whatever the environment of
// a second start, it finds the same lock): the first instance holds kLockName there and
// listens on kSocketName beside it; a later one asks it to come to the front.
//
// The socket takes one request per line; "raise" brings the window to the front, any other
// line goes to the request handler, whose answer is written back. Only the same user (or
// root) may talk to it.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kLockName = "tocsin.lock";
    static constexpr const char* kSocketName = "tocsin.socket";

    explicit SingleInstance(const QString& dataFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process now owns the folder (or the lock cannot be made at all: running
    // unguarded beats ringing no bell); false when another process holds it. Needs no
    // application object, so a second start can be told before any display is opened.
    bool Claim();
    // In the owner, once the event loop exists: listens on the instance socket.
    void Serve();
    // After a failed Claim: the process that holds the folder (0 when it cannot be named).
    qint64 HolderPid() const;
    // After a failed Claim: asks the holder to show its window; false when it did not answer.
    bool AskToRaise();
    // The path of the instance socket, for clients of the running instance.
    QString SocketPath() const { return m_socketPath; }

    // Called in the first instance whenever a later start asked for the window.
    void OnRaiseRequested(std::function<void()> raise) { m_raise = std::move(raise); }
    // Called in the first instance for every other request line; the answer goes back as is.
    void OnRequest(std::function<QByteArray(const QByteArray&)> handle) { m_request = std::move(handle); }

private:
    void OnNewConnection();
    void OnReadable(QLocalSocket* socket);

    QString m_socketPath;
    std::unique_ptr<FolderLock> m_lock;
    bool m_owner = false;
    QLocalServer* m_server = nullptr;
    std::function<void()> m_raise;
    std::function<QByteArray(const QByteArray&)> m_request;
};
