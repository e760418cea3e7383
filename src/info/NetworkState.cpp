#include "info/NetworkState.h"

#include <QNetworkInformation>

namespace zac::NetworkState {

bool mayBeOnline()
{
    // Only NetworkManager is asked, over the session's D-Bus that the program uses anyway. GLib's
    // network monitor, the other backend here, would load GIO and start a GLib thread, which stay
    // for the whole run, for this one question at start-up; without an answer the attempt is made.
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadBackendByName(QStringLiteral("networkmanager"))) {
        return true;
    }
    const QNetworkInformation *info = QNetworkInformation::instance();
    return !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

} // namespace zac::NetworkState
