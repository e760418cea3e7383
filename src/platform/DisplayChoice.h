#pragma once

#include <QByteArray>
#include <optional>

namespace zac {

// Which of the toolkit's display platforms the program starts on. Its windows place themselves
// (centred, drop-downs beside their menu labels, the splash), which a Wayland client may not
// do; so in a Wayland session the program runs on X11 through XWayland when that is there.
// A platform the user chose (QT_QPA_PLATFORM) always wins.
class DisplayChoice
{
public:
    // What decides the choice, as read from the environment.
    struct Session
    {
        std::optional<QByteArray> qpaPlatform; // QT_QPA_PLATFORM, when set at all
        QByteArray sessionType;                // XDG_SESSION_TYPE
        QByteArray waylandDisplay;             // WAYLAND_DISPLAY
        QByteArray x11Display;                 // DISPLAY: set by XWayland in a Wayland session
    };

    static Session currentSession();

    // The platform to ask for, or nothing to leave the toolkit's own choice.
    static std::optional<QByteArray> platformFor(const Session &session);
};

} // namespace zac
