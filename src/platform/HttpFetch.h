#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>

class QThread;

// One HTTP(S) GET on a worker thread of its own, so that a server that is slow or never answers
// costs the window nothing. Redirects are followed as far as they are not less safe (https never
// to http), a few at most; the transfer fails when no byte has come for the time-out, and when the
// body grows past maxBytes. Finished() arrives on the thread that made the object; destroying it
// earlier abandons the transfer.
class HttpFetch : public QObject {
    Q_OBJECT
public:
    HttpFetch(const QUrl& url, std::chrono::milliseconds timeout, qint64 maxBytes, QObject* parent = nullptr);
    ~HttpFetch() override;

    void Start();

Q_SIGNALS:
    // error is empty when body is what the server sent with a success status.
    void Finished(const QByteArray& body, const QString& error);

private:
    QUrl m_url;
    std::chrono::milliseconds m_timeout;
    qint64 m_maxBytes;
    QThread* m_thread = nullptr;
};
