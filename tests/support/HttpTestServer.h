#pragma once

// An HTTP server on 127.0.0.1 for stream and calendar tests: each path answers with the status,
// headers and body the test set for it (404 for a path it does not know), can be changed between
// requests, or never answers. "/slow/<name>" is held until ReleaseSlow(), then answered as
// "/<name>".

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

class HttpTestServer {
public:
    HttpTestServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { Accept(); });
    }
    ~HttpTestServer()
    {
        for (const auto& held : m_held)
            if (held.socket)
                held.socket->abort();
    }
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // A sound file for stream tests, at "/<name>".
    void Add(const QByteArray& name, const QByteArray& body)
    {
        Answer("/" + name, "200 OK", "audio/x-wav", body);
    }
    void Serve(const QByteArray& path, const QByteArray& body)
    {
        Answer(path, "200 OK", "text/calendar", body);
    }
    void Answer(const QByteArray& path, const QByteArray& status, const QByteArray& headers,
                const QByteArray& body)
    {
        m_answers.insert(path, {status, headers, body});
    }
    void Redirect(const QByteArray& path, const QString& to)
    {
        m_answers.insert(path, {"302 Found", "text/plain\r\nLocation: " + to.toUtf8(), {}});
    }
    // Takes the request and keeps the connection open without a byte of answer.
    void NeverAnswer(const QByteArray& path) { m_answers.insert(path, {{}, {}, {}}); }

    // The address of a path, with or without its leading "/".
    QString Url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2")
            .arg(m_server.serverPort())
            .arg(path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path);
    }
    QString Url(const QByteArray& path) const { return Url(QString::fromLatin1(path)); }
    QString Url(const char* path) const { return Url(QString::fromLatin1(path)); }

    int Requests(const QByteArray& path) const { return m_requests.value(path); }
    int SlowRequests() const
    {
        int slow = 0;
        for (const auto& held : m_held)
            slow += held.later.isEmpty() ? 0 : 1;
        return slow;
    }
    void ReleaseSlow()
    {
        QList<Held> slow;
        m_held.removeIf([&slow](const Held& h) {
            if (h.later.isEmpty())
                return false;
            slow.append(h);
            return true;
        });
        for (const Held& h : slow)
            if (h.socket)
                Send(h.socket, h.later);
    }

private:
    struct Canned {
        QByteArray status;      // empty: never answered
        QByteArray contentType; // and any further header lines
        QByteArray body;
    };
    struct Held {
        QPointer<QTcpSocket> socket;
        QByteArray later; // the path answered at ReleaseSlow(); empty: never answered
    };

    void Accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Read(socket); });
        }
    }

    void Read(QTcpSocket* socket)
    {
        QByteArray& request = m_partial[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QByteArray path = request.split(' ').value(1);
        m_partial.remove(socket);
        ++m_requests[path];
        if (path.startsWith("/slow/")) {
            m_held.append(Held{socket, path.mid(5)});
            return;
        }
        Send(socket, path);
    }

    void Send(QTcpSocket* socket, const QByteArray& path)
    {
        const auto found = m_answers.constFind(path);
        if (found == m_answers.constEnd()) {
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        } else if (found->status.isEmpty()) {
            m_held.append(Held{socket, QByteArray()});
            return;
        } else {
            socket->write("HTTP/1.1 " + found->status + "\r\nContent-Type: " + found->contentType +
                          "\r\nContent-Length: " + QByteArray::number(found->body.size()) +
                          "\r\nConnection: close\r\n\r\n" + found->body);
        }
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QByteArray, Canned> m_answers;
    QHash<QByteArray, int> m_requests;
    QHash<QTcpSocket*, QByteArray> m_partial;
    QList<Held> m_held;
};
