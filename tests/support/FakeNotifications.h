#pragma once

#include "platform/Notifications.h"

#include <QList>

namespace zac {

// Records the notes the program sends; a test answers them with the signals.
class FakeNotifications final : public Notifications
{
    Q_OBJECT
public:
    using Notifications::Notifications;

    void notify(const Note &note) override;
    void withdraw() override;

    QList<Note> notes;
    bool shown = false;
    int withdrawn = 0;
};

} // namespace zac
