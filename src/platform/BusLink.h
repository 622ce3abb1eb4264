#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <thread>

// A connection to one bus, made on a worker: the UI thread never waits for a bus, not even one
// that accepts and never answers. Tried at once and again every kRetry while the bus is silent,
// missing or lost; Connected comes each time a connection is made.
class BusLink : public QObject {
    Q_OBJECT
public:
    static constexpr auto kProbeBudget = std::chrono::seconds(2);
    static constexpr auto kRetry = std::chrono::seconds(10);

    // address: empty when there is no such bus (then only Unavailable comes).
    BusLink(QString address, QString connectionName, QObject* parent = nullptr);
    ~BusLink() override;

    void Start();
    bool IsConnected() const { return m_bus.isConnected(); }

Q_SIGNALS:
    // late: Unavailable came before, so the bus is back.
    void Connected(const QDBusConnection& bus, bool late);
    // The bus did not answer (or is lost); said once, and again only after it had come back.
    void Unavailable(const QString& why);

private:
    void Try();
    void OnTried(bool connected, const QString& why);

    QString m_address;
    QString m_name;
    QDBusConnection m_bus;
    QTimer m_retry;
    std::thread m_worker;
    bool m_busy = false; // a try runs on the worker
    bool m_said = false; // Unavailable was emitted and the bus has not come since
};
