#pragma once

#include "platform/Power.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QObject>
#include <chrono>

class QDBusPendingCallWatcher;

// Switches the computer off through systemd-logind (or elogind) on the bus it is given; the
// composition root hands it the system bus. Calls never block: each answers through its callback
// exactly once, also when logind is missing, refuses or does not answer in time.
class LogindPower final : public QObject, public Power {
    Q_OBJECT
public:
    static constexpr auto kCallTimeout = std::chrono::seconds(5);

    explicit LogindPower(QDBusConnection bus, std::chrono::milliseconds timeout = kCallTimeout,
                         QObject* parent = nullptr);

    void canPowerOff(CanDone done) override;
    void powerOff(OffDone done) override;

    // Why a request failed, as the end of the sentence the form shows: "... could not be shut down: <why>".
    static QString reasonFor(const QDBusError& error);

private:
    QDBusPendingCallWatcher* call(const QString& method, const QVariantList& arguments);

    QDBusConnection m_bus;
    std::chrono::milliseconds m_timeout;
};
