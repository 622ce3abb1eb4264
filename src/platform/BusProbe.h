#pragma once

#include <QString>
#include <chrono>

// True when a D-Bus daemon at this address takes the connection but does not answer the first
// step of the login within the budget. Such a daemon would hold every QtDBus call of the process
// (QtDBus waits 25 s for its greeting, on one thread that every connection shares). No daemon at
// all is not silent: libdbus fails at once there. Plain POSIX, so it runs before the application
// object exists, and on any thread. Transports it cannot open itself (tcp) are left to libdbus,
// as they were before this check.
bool BusIsSilent(const QString& address, std::chrono::milliseconds budget);

// The address of the system or the session bus as libdbus would choose it; empty when this
// process has no session bus (none is started for it).
QString SystemBusAddress();
QString SessionBusAddress();
