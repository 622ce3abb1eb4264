#include "platform/LogindPower.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QTimer>
#include <memory>
#include <utility>

namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kInterface = QStringLiteral("org.freedesktop.login1.Manager");
// Past the bus's own time-out, so that its answer wins whenever it gives one.
constexpr std::chrono::milliseconds kGuardMargin{500};

} // namespace

LogindPower::LogindPower(QDBusConnection bus, std::chrono::milliseconds timeout, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_timeout(timeout)
{
}

void LogindPower::call(const QString& method, const QVariantList& arguments,
                       std::function<void(const QDBusMessage& reply)> answer)
{
    // Whichever of the reply and the guard comes first answers; the other finds nothing to do.
    auto pending = std::make_shared<std::function<void(const QDBusMessage&)>>(std::move(answer));
    const auto finish = [pending](const QDBusMessage& reply) {
        if (auto done = std::exchange(*pending, nullptr))
            done(reply);
    };
    // Never inside the caller's own call, as a bus reply would not be either.
    const auto finishSoon = [this, finish](const QDBusMessage& reply) {
        QTimer::singleShot(0, this, [finish, reply] { finish(reply); });
    };
    if (m_waitingForBus) {
        m_waiting.append([this, method, arguments, finish] { call(method, arguments, finish); });
        return;
    }
    if (!m_bus.isConnected()) {
        // QtDBus hands out a call that never finishes on a connection that is not there.
        finishSoon(QDBusMessage::createError(QDBusError::Disconnected, QStringLiteral("not connected")));
        return;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    message.setArguments(arguments);
    // Without an explicit timeout QtDBus would wait 25 s.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, int(m_timeout.count())), this);
    auto* guard = new QTimer(this);
    guard->setSingleShot(true);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [finish, guard](QDBusPendingCallWatcher* w) {
        guard->stop();
        guard->deleteLater();
        w->deleteLater();
        finish(w->reply());
    });
    connect(guard, &QTimer::timeout, this, [this, finish, watcher, guard] {
        watcher->deleteLater();
        guard->deleteLater();
        finish(m_bus.isConnected()
                   ? QDBusMessage::createError(QDBusError::NoReply, QStringLiteral("no reply"))
                   : QDBusMessage::createError(QDBusError::Disconnected, QStringLiteral("connection lost")));
    });
    guard->start(m_timeout + kGuardMargin);
}

void LogindPower::SetBus(QDBusConnection bus)
{
    m_bus = std::move(bus);
    SendWaiting();
}

void LogindPower::BusUnavailable()
{
    SendWaiting();
}

void LogindPower::SendWaiting()
{
    m_waitingForBus = false;
    for (const auto& send : std::exchange(m_waiting, {}))
        send();
}

void LogindPower::canPowerOff(CanDone done)
{
    call(QStringLiteral("CanPowerOff"), {}, [done = std::move(done)](const QDBusMessage& message) {
        const QDBusReply<QString> reply(message);
        done(reply.isValid() ? reply.value() : QString{});
    });
}

void LogindPower::powerOff(OffDone done)
{
    // Not interactive: an unattended site has nobody to type a password, and logind then refuses
    // at once instead of waiting for an agent.
    call(QStringLiteral("PowerOff"), {QVariant(false)},
         [done = std::move(done)](const QDBusMessage& message) {
             if (message.type() == QDBusMessage::ReplyMessage)
                 done(true, QString{});
             else
                 done(false, reasonFor(QDBusError(message)));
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
