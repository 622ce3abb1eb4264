#pragma once

#include "platform/Power.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

// Keeps the screen saver and display power saving away for as long as it is held: through every
// desktop inhibit service that answers on the session bus it is given, and on X11 also through
// the X server itself (screen saver suspended, DPMS switched off and switched on again on release).
// Nothing answering is not an error: the desktop then simply keeps its own settings.
class ScreenSaverInhibitor final : public QObject, public ScreenSaver {
    Q_OBJECT
public:
    static constexpr auto kCallTimeout = std::chrono::seconds(5);

    ScreenSaverInhibitor(QDBusConnection sessionBus, QString application, QString reason,
                         QObject* parent = nullptr);
    ~ScreenSaverInhibitor() override;

    void inhibit() override;
    void release() override;
    // A new connection to the session bus (it came late, or came back): what was held on the old
    // one ended with it, so it is asked for again.
    void SetBus(QDBusConnection sessionBus);

    // How many session-bus services hold an inhibition for us now.
    int busHolds() const;
    // How many inhibit requests still wait for their answer.
    int unanswered() const;
    bool x11Suspended() const;

private:
    struct Service;
    struct X11;

    void ask(Service& service, const char* path);

    QDBusConnection m_bus;
    QString m_application;
    QString m_reason;
    bool m_wanted = false;
    std::unique_ptr<Service[]> m_services;
    std::unique_ptr<X11> m_x11;
};
