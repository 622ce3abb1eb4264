#include "platform/ScreenSaverInhibitor.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QLoggingCategory>

// X headers last: they define macros (None, Bool, True, ...) that clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/dpms.h>
#include <X11/extensions/scrnsaver.h>

namespace {

Q_LOGGING_CATEGORY(lcScreenSaver, "tocsin.screensaver")

struct Endpoint {
    const char* service;
    const char* path;
    const char* otherPath; // asked when the first path does not answer; may be null
    const char* interface;
    const char* uninhibit;
    bool gnome; // org.gnome.SessionManager takes (app, toplevel xid, reason, flags)
};

constexpr unsigned kGnomeInhibitIdle = 8;
constexpr auto kFlushTimeout = std::chrono::milliseconds(500);

constexpr Endpoint kEndpoints[] = {
    // Some desktops serve the screen saver interface only at the short path.
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "/ScreenSaver",
     "org.freedesktop.ScreenSaver", "UnInhibit", false},
    {"org.gnome.SessionManager", "/org/gnome/SessionManager", nullptr, "org.gnome.SessionManager",
     "Uninhibit", true},
};
constexpr int kEndpointCount = int(sizeof(kEndpoints) / sizeof(kEndpoints[0]));

} // namespace

struct ScreenSaverInhibitor::Service {
    const Endpoint* endpoint = nullptr;
    bool asking = false;
    bool held = false;
    uint cookie = 0;
    const char* path = nullptr; // where the inhibition was asked for
};

// Our own X connection: the suspension lasts exactly as long as it, whatever Qt does with its own.
struct ScreenSaverInhibitor::X11 {
    Display* display = nullptr;
    bool suspended = false;
    bool dpmsWasOn = false;

    void hold()
    {
        display = XOpenDisplay(nullptr);
        if (!display) {
            qCInfo(lcScreenSaver) << "no X display to keep awake";
            return;
        }
        int event = 0;
        int error = 0;
        if (XScreenSaverQueryExtension(display, &event, &error)) {
            XScreenSaverSuspend(display, True);
            suspended = true;
        }
        // Suspending keeps the saver from starting; one already showing must go away as well.
        XForceScreenSaver(display, ScreenSaverReset);
        CARD16 level = 0;
        BOOL on = False;
        if (DPMSQueryExtension(display, &event, &error) && DPMSCapable(display) &&
            DPMSInfo(display, &level, &on) && on) {
            DPMSDisable(display);
            dpmsWasOn = true;
        }
        XFlush(display);
        qCInfo(lcScreenSaver) << "X screen saver suspended:" << suspended
                              << "DPMS switched off:" << dpmsWasOn;
    }
    void let()
    {
        if (!display)
            return;
        if (dpmsWasOn)
            DPMSEnable(display); // server-wide: leave the display as we found it
        if (suspended)
            XScreenSaverSuspend(display, False);
        XCloseDisplay(display);
        display = nullptr;
        suspended = dpmsWasOn = false;
    }
};

ScreenSaverInhibitor::ScreenSaverInhibitor(QDBusConnection sessionBus, QString application, QString reason,
                                           QObject* parent)
    : QObject(parent), m_bus(std::move(sessionBus)), m_application(std::move(application)),
      m_reason(std::move(reason)), m_services(std::make_unique<Service[]>(kEndpointCount)),
      m_x11(std::make_unique<X11>())
{
    for (int i = 0; i < kEndpointCount; ++i)
        m_services[i].endpoint = &kEndpoints[i];
}

ScreenSaverInhibitor::~ScreenSaverInhibitor()
{
    release();
}

void ScreenSaverInhibitor::inhibit()
{
    if (m_wanted)
        return;
    m_wanted = true;
    for (int i = 0; i < kEndpointCount; ++i)
        ask(m_services[i], m_services[i].endpoint->path);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
        QGuiApplication::platformName() == QLatin1String("xcb"))
        m_x11->hold();
}

void ScreenSaverInhibitor::SetBus(QDBusConnection sessionBus)
{
    m_bus = std::move(sessionBus);
    for (int i = 0; i < kEndpointCount; ++i) {
        m_services[i].asking = m_services[i].held = false;
        if (m_wanted)
            ask(m_services[i], m_services[i].endpoint->path);
    }
}

void ScreenSaverInhibitor::ask(Service& service, const char* path)
{
    // QtDBus hands out a call that never finishes on a connection that is not there.
    if (service.asking || service.held || !m_bus.isConnected())
        return;
    const Endpoint& e = *service.endpoint;
    service.path = path;
    QDBusMessage message = QDBusMessage::createMethodCall(e.service, path, e.interface, "Inhibit");
    if (e.gnome)
        message.setArguments({m_application, 0u, m_reason, kGnomeInhibitIdle});
    else
        message.setArguments({m_application, m_reason});
    service.asking = true;
    auto* watcher = new QDBusPendingCallWatcher(
        m_bus.asyncCall(message, int(std::chrono::milliseconds(kCallTimeout).count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, &service](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        service.asking = false;
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError()) {
            qCInfo(lcScreenSaver) << service.endpoint->service << service.path
                                  << "did not inhibit:" << reply.error().message();
            const char* other = service.endpoint->otherPath;
            if (m_wanted && other && qstrcmp(service.path, other) != 0 &&
                reply.error().type() != QDBusError::ServiceUnknown)
                ask(service, other);
            return;
        }
        service.cookie = reply.value();
        service.held = true;
        if (!m_wanted) // released while the answer was on its way
            release();
    });
}

void ScreenSaverInhibitor::release()
{
    m_wanted = false;
    bool sent = false;
    for (int i = 0; i < kEndpointCount; ++i) {
        Service& s = m_services[i];
        if (!s.held)
            continue;
        const Endpoint& e = *s.endpoint;
        QDBusMessage message = QDBusMessage::createMethodCall(e.service, s.path, e.interface, e.uninhibit);
        message.setArguments({s.cookie});
        m_bus.send(message);
        s.held = false;
        sent = true;
    }
    // The program ends with _Exit right after this: one round trip to the bus itself makes sure
    // the messages above have left the process (the bus answers a connection's messages in order).
    if (sent)
        m_bus.call(QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus.Peer", "Ping"),
                   QDBus::Block, int(std::chrono::milliseconds(kFlushTimeout).count()));
    m_x11->let();
}

int ScreenSaverInhibitor::busHolds() const
{
    int holds = 0;
    for (int i = 0; i < kEndpointCount; ++i)
        holds += m_services[i].held ? 1 : 0;
    return holds;
}

int ScreenSaverInhibitor::unanswered() const
{
    int asking = 0;
    for (int i = 0; i < kEndpointCount; ++i)
        asking += m_services[i].asking ? 1 : 0;
    return asking;
}

bool ScreenSaverInhibitor::x11Suspended() const
{
    return m_x11->suspended;
}
