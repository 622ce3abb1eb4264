#include "platform/LogindPower.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kInterface = QStringLiteral("org.freedesktop.login1.Manager");

} // namespace

LogindPower::LogindPower(QDBusConnection bus, std::chrono::milliseconds timeout, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_timeout(timeout)
{
}

QDBusPendingCallWatcher* LogindPower::call(const QString& method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    message.setArguments(arguments);
    // Without an explicit timeout QtDBus would wait 25 s; without a connection it fails at once.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, int(m_timeout.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, watcher, &QObject::deleteLater);
    return watcher;
}

void LogindPower::canPowerOff(CanDone done)
{
    QDBusPendingCallWatcher* watcher = call(QStringLiteral("CanPowerOff"), {});
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [done = std::move(done)](QDBusPendingCallWatcher* w) {
                const QDBusPendingReply<QString> reply = *w;
                done(reply.isError() ? QString{} : reply.value());
            });
}

void LogindPower::powerOff(OffDone done)
{
    // Not interactive: an unattended site has nobody to type a password, and logind then refuses
    // at once instead of waiting for an agent.
    QDBusPendingCallWatcher* watcher = call(QStringLiteral("PowerOff"), {QVariant(false)});
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [done = std::move(done)](QDBusPendingCallWatcher* w) {
                const QDBusPendingReply<> reply = *w;
                if (reply.isError())
                    done(false, reasonFor(reply.error()));
                else
                    done(true, QString{});
            });
}

QString LogindPower::reasonFor(const QDBusError& error)
{
    const QString name = error.name();
    const QString detail = error.message().isEmpty() ? name : error.message();
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
        return QStringLiteral("the login manager (logind) is not available on this computer.");
    case QDBusError::Disconnected:
        return QStringLiteral("there is no connection to the system bus.");
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return QStringLiteral("the login manager did not answer in time.");
    case QDBusError::AccessDenied:
        return QStringLiteral("permission was refused (%1).").arg(detail);
    default:
        break;
    }
    if (name.contains(QLatin1String("InteractiveAuthorizationRequired")) ||
        name.contains(QLatin1String("NotAuthorized")) || name.contains(QLatin1String("AccessDenied")))
        return QStringLiteral("permission was refused (%1).").arg(detail);
    return detail;
}
