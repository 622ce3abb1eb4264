#include "app/BusInterface.h"

#include "app/RemoteControl.h"

#include <QDBusConnectionInterface>
#include <QJsonDocument>

BusInterface::BusInterface(RemoteControl& control, QObject* parent) : QObject(parent), m_control(control) {}

void BusInterface::Register(QDBusConnection bus)
{
    if (!bus.isConnected())
        return;
    bus.registerObject(QString::fromLatin1(kPath), this, QDBusConnection::ExportScriptableSlots);
    QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
    request.setArguments({QString::fromLatin1(kService), 4u /* DBUS_NAME_FLAG_DO_NOT_QUEUE */});
    bus.asyncCall(request);
}

QString BusInterface::Status()
{
    return QString::fromUtf8(QJsonDocument(m_control.Status()).toJson(QJsonDocument::Compact));
}

void BusInterface::Ring(const QString& task, const QString& output, bool allOutputs)
{
    Answer(m_control.Ring(task, output, allOutputs));
}

void BusInterface::Stop(const QString& output)
{
    Answer(m_control.Stop(output));
}

void BusInterface::Answer(const QString& refusal)
{
    if (!refusal.isEmpty() && calledFromDBus())
        sendErrorReply(QStringLiteral("org.example.Tocsin.Error.Refused"), refusal);
}
