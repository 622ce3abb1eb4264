#pragma once

#include "platform/Power.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QObject>
#include <chrono>
#include <functional>

class QDBusMessage;

// Switches the computer off through systemd-logind (or elogind) on the bus it is given; the
// composition root hands it the system bus. Calls never block: each answers through its callback
// exactly once, within its time-out and a little more, whatever the bus does: not connected,
// connection lost mid-call, logind missing, refusing or never replying.
class LogindPower final : public QObject, public Power {
    Q_OBJECT
public:
    static constexpr auto kCallTimeout = std::chrono::seconds(5);

    explicit LogindPower(QDBusConnection bus, std::chrono::milliseconds timeout = kCallTimeout,
                         QObject* parent = nullptr);

    void canPowerOff(CanDone done) override;
    void powerOff(OffDone done) override;

    // Until the bus is known (its link answers or gives up), calls wait for it instead of failing.
    void WaitForBus() { m_waitingForBus = true; }
    // The bus to use from now on; calls that waited are sent on it.
    void SetBus(QDBusConnection bus);
    // No bus for now: calls that waited fail as on a bus that is not connected.
    void BusUnavailable();

    // Why a request failed, as the end of the sentence the form shows: "... could not be shut down: <why>".
    static QString reasonFor(const QDBusError& error);

private:
    // Sends the call and hands its reply to `answer` exactly once: the bus's reply, or the bus's
    // error, or — when neither comes by the time-out (a connection that is not there or went away
    // mid-call can leave QtDBus silent) — a NoReply or Disconnected error made here.
    void call(const QString& method, const QVariantList& arguments,
              std::function<void(const QDBusMessage& reply)> answer);

    void SendWaiting();

    QDBusConnection m_bus;
    std::chrono::milliseconds m_timeout;
    bool m_waitingForBus = false;
    QList<std::function<void()>> m_waiting;
};
