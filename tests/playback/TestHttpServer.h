#pragma once

// A one-folder HTTP server on 127.0.0.1 for stream tests. "/slow/<name>" is answered only
// when the test calls ReleaseSlow(); a name it does not know gets 404.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

class TestHttpServer {
public:
    TestHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { Accept(); });
    }

    void Add(const QByteArray& name, const QByteArray& body) { m_files.insert(name, body); }
    QString Url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(path);
    }
    int SlowRequests() const { return static_cast<int>(m_held.size()); }
    void ReleaseSlow()
    {
        const auto held = m_held;
        m_held.clear();
        for (const auto& [socket, name] : held)
            if (socket)
                Answer(socket, name);
    }

private:
    void Accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Read(socket); });
        }
    }

    void Read(QTcpSocket* socket)
    {
        QByteArray& request = m_requests[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        QByteArray path = request.split(' ').value(1);
        m_requests.remove(socket);
        if (path.startsWith("/slow/")) {
            m_held.append({QPointer<QTcpSocket>(socket), path.mid(6)});
            return;
        }
        Answer(socket, path.mid(1));
    }

    void Answer(QTcpSocket* socket, const QByteArray& name)
    {
        const auto found = m_files.constFind(name);
        if (found == m_files.constEnd()) {
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        } else {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: audio/x-wav\r\nContent-Length: " +
                          QByteArray::number(found->size()) + "\r\nConnection: close\r\n\r\n");
            socket->write(*found);
        }
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QByteArray, QByteArray> m_files;
    QHash<QTcpSocket*, QByteArray> m_requests;
    QList<std::pair<QPointer<QTcpSocket>, QByteArray>> m_held;
};
