#include "app/RemoteProtocol.h"

#include "app/CommandLine.h"
#include "app/RemoteControl.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("RemoteProtocol", text);
}

QByteArray Line(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray Refusal(const QString& why)
{
    return Line(QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("error"), why}});
}

QByteArray Outcome(const QString& refusal)
{
    return refusal.isEmpty() ? Line(QJsonObject{{QStringLiteral("ok"), true}}) : Refusal(refusal);
}

QString OrNone(const QString& text)
{
    return text.isEmpty() ? Tr("none") : text;
}

} // namespace

QByteArray RequestLine(const CommandLine& line)
{
    QJsonObject request;
    switch (line.verb) {
    case CommandLine::Verb::Status:
        request.insert(QStringLiteral("command"), QStringLiteral("status"));
        break;
    case CommandLine::Verb::Ring:
        request.insert(QStringLiteral("command"), QStringLiteral("ring"));
        request.insert(QStringLiteral("task"), line.task);
        request.insert(QStringLiteral("allOutputs"), line.allOutputs);
        request.insert(QStringLiteral("output"), line.output);
        break;
    case CommandLine::Verb::Stop:
        request.insert(QStringLiteral("command"), QStringLiteral("stop"));
        request.insert(QStringLiteral("output"), line.output);
        break;
    default:
        break;
    }
    return Line(request);
}

QByteArray AnswerRequest(RemoteControl& control, const QByteArray& request)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(request.trimmed(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return Refusal(Tr("the request could not be read"));
    const QJsonObject object = document.object();
    const QString command = object.value(QStringLiteral("command")).toString();
    const QJsonValue output = object.value(QStringLiteral("output"));
    if (!output.isUndefined() && !output.isString())
        return Refusal(Tr("the request could not be read"));
    if (command == QStringLiteral("status"))
        return Line(QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("status"), control.Status()}});
    if (command == QStringLiteral("ring")) {
        const QJsonValue task = object.value(QStringLiteral("task"));
        if (!task.isString() || task.toString().isEmpty())
            return Refusal(Tr("ring needs the name of a task"));
        return Outcome(control.Ring(task.toString(), output.toString(),
                                    object.value(QStringLiteral("allOutputs")).toBool()));
    }
    if (command == QStringLiteral("stop"))
        return Outcome(control.Stop(output.toString()));
    return Refusal(Tr("unknown command: %1").arg(command));
}

QString StatusText(const QJsonObject& status)
{
    QString text;
    const auto row = [&text](const QString& label, const QString& value) {
        text += label.leftJustified(20) + value + u'\n';
    };
    row(Tr("Running since:"), status.value(QStringLiteral("runningSince")).toString());
    row(Tr("Data folder:"), status.value(QStringLiteral("dataFolder")).toString());
    const QJsonObject day = status.value(QStringLiteral("daySchedule")).toObject();
    row(Tr("Day schedule:"), Tr("%1 (%2)").arg(day.value(QStringLiteral("name")).toString(),
                                               day.value(QStringLiteral("from")).toString()));
    const QJsonObject next = status.value(QStringLiteral("nextBell")).toObject();
    row(Tr("Next bell:"), next.isEmpty() ? Tr("none today")
                                         : Tr("%1 at %2")
                                               .arg(next.value(QStringLiteral("task")).toString(),
                                                    next.value(QStringLiteral("at")).toString()));
    const QJsonArray outputs = status.value(QStringLiteral("outputs")).toArray();
    for (const QJsonValue& value : outputs) {
        const QJsonObject output = value.toObject();
        const QString name = output.value(QStringLiteral("output")).toString();
        const QString task = output.value(QStringLiteral("task")).toString();
        row(name.isEmpty() ? Tr("Default output:") : Tr("Output %1:").arg(name),
            task.isEmpty()
                ? Tr("silent")
                : Tr("%1, %2").arg(task, OrNone(output.value(QStringLiteral("entry")).toString())));
    }
    const QJsonArray failures = status.value(QStringLiteral("failuresToday")).toArray();
    row(Tr("Failures today:"), QString::number(failures.size()));
    for (const QJsonValue& failure : failures)
        text += QStringLiteral("  ") + failure.toString() + u'\n';
    row(Tr("Last clock step:"), OrNone(status.value(QStringLiteral("lastClockStep")).toString()));
    const QJsonValue synced = status.value(QStringLiteral("clockSynchronized"));
    row(Tr("Clock synchronised:"),
        synced.isBool() ? (synced.toBool() ? Tr("yes") : Tr("no")) : Tr("unknown"));
    return text;
}
