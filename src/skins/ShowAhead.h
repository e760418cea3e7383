#pragma once

#include <QEvent>

namespace zac {

// Sent to a hidden window a few seconds before it is shown (an announcement that must not be
// late), so that whatever it shows can be readied ahead of the show itself.
inline QEvent::Type showAheadEvent()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace zac
