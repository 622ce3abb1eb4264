#include "platform/ServiceNotifier.h"

#include <cstdlib>
#include <systemd/sd-daemon.h>

ServiceNotifier::ServiceNotifier() : m_active(std::getenv("NOTIFY_SOCKET") != nullptr) {}

void ServiceNotifier::Ready()
{
    if (!m_active || m_readySent)
        return;
    m_readySent = true;
    sd_notify(0, "READY=1");
}

void ServiceNotifier::Alive()
{
    if (m_active)
        sd_notify(0, "WATCHDOG=1");
}
