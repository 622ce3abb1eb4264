#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

// Only one Tocsin per data folder: two schedulers would ring every bell twice and
// overwrite each other's files. The first instance holds a lock and listens; a later
// one asks it to come to the front and then exits.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // key: the data folder; runtimeDir: where the lock and the socket live.
    SingleInstance(const QString& key, const QString& runtimeDir, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the first; otherwise the running one was asked to raise itself.
    bool Claim();
    // Called in the first instance whenever a later start asked for the window.
    void OnRaiseRequested(std::function<void()> raise) { m_raise = std::move(raise); }
    // Answers every other request line (`tocsin status`, ring, stop) with the line it returns.
    void OnRequest(std::function<QByteArray(const QByteArray&)> answer) { m_answer = std::move(answer); }
    // Where the instance of the data folder key listens, for the commands that reach it.
    static QString ServerName(const QString& key, const QString& runtimeDir);

private:
    void OnNewConnection();
    void OnReadyRead(QLocalSocket* socket);

    QString m_lockPath;
    QString m_serverName;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
    std::function<void()> m_raise;
    std::function<QByteArray(const QByteArray&)> m_answer;
};
