#pragma once

// Tells the service manager that started Tocsin (systemd, through NOTIFY_SOCKET) that it is up
// and, again and again, that its UI thread still runs; a manager that hears nothing for the
// unit's WatchdogSec ends and restarts it. Started by hand or by the desktop's autostart,
// NOTIFY_SOCKET is unset and nothing is sent.
class ServiceNotifier {
public:
    ServiceNotifier();

    bool Active() const { return m_active; }
    // READY=1; only the first call sends.
    void Ready();
    // WATCHDOG=1.
    void Alive();

private:
    bool m_active;
    bool m_readySent = false;
};
