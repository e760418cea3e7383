#pragma once

#include <QObject>
#include <QString>

namespace zac {

// The desktop's notifications: a bubble with the program's icon, a text and two buttons. At most
// one notification of the program is shown; a new one replaces it. Everything is asynchronous,
// and where the desktop has no notification service nothing happens and nothing breaks.
class Notifications : public QObject
{
    Q_OBJECT
public:
    struct Note
    {
        QString summary;
        QString body;
        // An alarm: urgent, stays until answered.
        bool critical = false;
    };

    using QObject::QObject;

    // Shows the note with the actions "Snooze" and "Stop".
    virtual void notify(const Note &note) = 0;
    // Takes the shown note away (it was answered elsewhere); nothing when none is shown.
    virtual void withdraw() = 0;

signals:
    void snoozeInvoked();
    void stopInvoked();
    // The user dismissed the note without choosing an action.
    void dismissed();
};

} // namespace zac
