#include "platform/BusLink.h"

#include "platform/BusProbe.h"

#include <QDBusError>
#include <QMetaObject>

BusLink::BusLink(QString address, QString connectionName, QObject* parent)
    : QObject(parent), m_address(std::move(address)), m_name(std::move(connectionName)), m_bus(m_name)
{
    m_retry.setInterval(kRetry);
    connect(&m_retry, &QTimer::timeout, this, [this] {
        if (!m_bus.isConnected())
            Try();
    });
}

BusLink::~BusLink()
{
    if (m_worker.joinable())
        m_worker.join();
}

void BusLink::Start()
{
    if (m_address.isEmpty()) {
        OnTried(false, QStringLiteral("there is none"));
        return;
    }
    m_retry.start();
    Try();
}

void BusLink::Try()
{
    if (m_worker.joinable()) {
        // The last try has reported (its result was queued before it ended), or is still on its way.
        if (m_busy)
            return;
        m_worker.join();
    }
    m_busy = true;
    m_worker = std::thread([this, address = m_address, name = m_name] {
        QString why;
        bool connected = false;
        if (BusIsSilent(address, kProbeBudget)) {
            why = QStringLiteral("it took the connection and stayed silent");
        } else {
            // A failed connection keeps its name until it is dropped, and a later try needs it.
            QDBusConnection::disconnectFromBus(name);
            const QDBusConnection bus = QDBusConnection::connectToBus(address, name);
            connected = bus.isConnected();
            if (!connected) {
                why = bus.lastError().message();
                QDBusConnection::disconnectFromBus(name);
            }
        }
        QMetaObject::invokeMethod(
            this, [this, connected, why] { OnTried(connected, why); }, Qt::QueuedConnection);
    });
}

void BusLink::OnTried(bool connected, const QString& why)
{
    m_busy = false;
    if (connected) {
        m_bus = QDBusConnection(m_name);
        Q_EMIT Connected(m_bus, std::exchange(m_said, false));
        return;
    }
    if (!m_said) {
        m_said = true;
        Q_EMIT Unavailable(why.isEmpty() ? QStringLiteral("no answer") : why);
    }
}
