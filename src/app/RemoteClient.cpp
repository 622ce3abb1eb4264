#include "app/RemoteClient.h"

#include "app/CommandLine.h"
#include "app/RemoteProtocol.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QTextStream>
#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr auto kConnectTimeout = 2s;
// A status reads today's log back; a busy bell computer still answers well within this.
constexpr auto kAnswerTimeout = 10s;

QString Tr(const char* text)
{
    return QCoreApplication::translate("RemoteClient", text);
}

} // namespace

int RunRemoteCommand(const CommandLine& line, const QString& serverName, const QString& dataFolder,
                     QTextStream& out, QTextStream& err)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(static_cast<int>(std::chrono::milliseconds(kConnectTimeout).count()))) {
        err << Tr("tocsin: no Tocsin runs on the data folder %1").arg(dataFolder) << Qt::endl;
        return kExitNoInstance;
    }
    socket.write(RequestLine(line));
    QDeadlineTimer deadline(kAnswerTimeout);
    QByteArray answer;
    while (!answer.contains('\n') && !deadline.hasExpired()) {
        if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())) &&
            socket.state() != QLocalSocket::ConnectedState && socket.bytesAvailable() == 0)
            break;
        answer += socket.readAll();
    }
    const QJsonObject reply = QJsonDocument::fromJson(answer.trimmed()).object();
    if (reply.isEmpty()) {
        err << Tr("tocsin: the running Tocsin did not answer") << Qt::endl;
        return kExitNoInstance;
    }
    if (!reply.value(QStringLiteral("ok")).toBool()) {
        err << Tr("tocsin: %1").arg(reply.value(QStringLiteral("error")).toString()) << Qt::endl;
        return kExitRefused;
    }
    if (line.verb == CommandLine::Verb::Status) {
        const QJsonObject status = reply.value(QStringLiteral("status")).toObject();
        if (line.json)
            out << QJsonDocument(status).toJson(QJsonDocument::Indented);
        else
            out << StatusText(status);
        out.flush();
    }
    return kExitOk;
}
