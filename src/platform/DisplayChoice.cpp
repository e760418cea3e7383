/*
 * Reads the display variables of the environment into a Session, then asks for the X11 platform
 * only in a Wayland session that also has an X11 display. Every other case is left to the toolkit.
 */
#include "platform/DisplayChoice.h"

#include <QtGlobal>

namespace zac {

DisplayChoice::Session DisplayChoice::currentSession()
{
    Session session;
    // A variable that is set but empty still counts as set, and platformFor then leaves the choice
    // alone.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        session.qpaPlatform = qgetenv("QT_QPA_PLATFORM");
    }
    session.sessionType = qgetenv("XDG_SESSION_TYPE");
    session.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    session.x11Display = qgetenv("DISPLAY");
    return session;
}

std::optional<QByteArray> DisplayChoice::platformFor(const Session &session)
{
    if (session.qpaPlatform) {
        return std::nullopt;
    }
    // For example, " Wayland\n" counts as Wayland, and so does any non-empty WAYLAND_DISPLAY.
    const bool wayland = session.sessionType.trimmed().toLower() == "wayland" || !session.waylandDisplay.isEmpty();
    if (!wayland || session.x11Display.isEmpty()) {
        // Not Wayland, or Wayland without XWayland: the toolkit's own choice is the only one.
        return std::nullopt;
    }
    return QByteArray("xcb");
}

} // namespace zac
