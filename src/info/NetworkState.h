#pragma once

#include <QDBusConnection>

namespace zac::NetworkState {

// False only when the system reports that the machine has no network connection; true when it
// is connected or when it cannot say (no NetworkManager, no system bus, no answer in time), so the
// attempt is made. NetworkManager is asked on the given bus: the system's, unless a test gives
// another.
bool mayBeOnline(const QDBusConnection &bus = QDBusConnection::systemBus());

} // namespace zac::NetworkState
