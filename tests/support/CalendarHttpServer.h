#pragma once

// An HTTP server on 127.0.0.1 for calendar subscriptions: each path answers with its status,
// headers and body as the test sets them, can be changed between requests, or never answers.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

class CalendarHttpServer {
public:
    CalendarHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { Accept(); });
    }
    ~CalendarHttpServer()
    {
        for (const QPointer<QTcpSocket>& s : m_held)
            if (s)
                s->abort();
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
    QString Url(const QByteArray& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2")
            .arg(m_server.serverPort())
            .arg(QString::fromLatin1(path));
    }
    int Requests(const QByteArray& path) const { return m_requests.value(path); }

private:
    struct Reply {
        QByteArray status;
        QByteArray contentType; // and any further header lines
        QByteArray body;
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
        const auto found = m_answers.constFind(path);
        if (found == m_answers.constEnd()) {
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        } else if (found->status.isEmpty()) {
            m_held.append(socket);
            return;
        } else {
            socket->write("HTTP/1.1 " + found->status + "\r\nContent-Type: " + found->contentType +
                          "\r\nContent-Length: " + QByteArray::number(found->body.size()) +
                          "\r\nConnection: close\r\n\r\n" + found->body);
        }
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QByteArray, Reply> m_answers;
    QHash<QByteArray, int> m_requests;
    QHash<QTcpSocket*, QByteArray> m_partial;
    QList<QPointer<QTcpSocket>> m_held;
};
