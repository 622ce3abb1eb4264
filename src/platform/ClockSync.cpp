#include "platform/ClockSync.h"

#include "platform/AsRunLog.h"
#include "platform/Clock.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusVariant>
#include <QTimer>

namespace {

constexpr std::chrono::milliseconds kCallTimeout{2000};

} // namespace

ClockSyncWatch::ClockSyncWatch(QDBusConnection bus, const Clock& clock, AsRunLog* log, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_clock(clock), m_log(log), m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &ClockSyncWatch::Poll);
}

void ClockSyncWatch::SetBus(QDBusConnection bus)
{
    m_bus = std::move(bus);
    Poll();
}

void ClockSyncWatch::Start()
{
    m_timer->start(kPollPeriod);
    Poll();
}

void ClockSyncWatch::Poll()
{
    if (m_asking)
        return;
    if (!m_bus.isConnected()) {
        // QtDBus hands out a call that never finishes on a connection that is not there.
        QTimer::singleShot(0, this, [this] { Update(std::nullopt); });
        return;
    }
    m_asking = true;
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("/org/freedesktop/timedate1"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    message.setArguments({QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("NTPSynchronized")});
    auto* watcher =
        new QDBusPendingCallWatcher(m_bus.asyncCall(message, static_cast<int>(kCallTimeout.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        m_asking = false;
        const QDBusReply<QDBusVariant> reply(*w);
        const QVariant value = reply.isValid() ? reply.value().variant() : QVariant();
        Update(value.typeId() == QMetaType::Bool ? std::optional<bool>(value.toBool()) : std::nullopt);
    });
}

void ClockSyncWatch::Update(std::optional<bool> synchronized)
{
    m_synchronized = synchronized;
    const auto now = m_clock.now();
    if (synchronized == false) {
        if (!m_unsynchronizedSince)
            m_unsynchronizedSince = now;
        if (m_warning.isEmpty() && now - *m_unsynchronizedSince >= kWarnAfter) {
            m_warning =
                tr("The clock has not been synchronised for an hour: bells may ring at the wrong time");
            if (m_log != nullptr)
                m_log->Write(
                    QStringLiteral("clock not synchronised: for an hour or more, bells may ring at the "
                                   "wrong time"));
            Q_EMIT WarningChanged(m_warning);
        }
    } else if (synchronized == true) {
        m_unsynchronizedSince.reset();
        if (!m_warning.isEmpty()) {
            m_warning.clear();
            if (m_log != nullptr)
                m_log->Write(QStringLiteral("clock synchronised: again, after a warning"));
            Q_EMIT WarningChanged(m_warning);
        }
    }
    Q_EMIT Answered();
}
