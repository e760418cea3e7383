#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

namespace zac {

struct AlarmRing;
class Alarms;
class AlarmSettings;
class Clock;
class MessageWindow;
class Notifications;
class Preferences;
class Reminders;
class Snooze;

// Puts what rings before the user and takes the answer back, wherever it is given: the alarm's
// message window and the reminder window with their Snooze and OK buttons, the tray menu's
// Snooze item, and the desktop notification with its Snooze and Stop actions. Answering one
// answers the others.
class Announcer final : public QObject
{
    Q_OBJECT
public:
    struct Parts
    {
        const Clock &clock;
        AlarmSettings &alarm; // the first alarm: its switch is the whole check's
        Alarms &alarms;
        Snooze &snooze;
        Reminders &reminders;
        const Preferences &preferences;
        MessageWindow &message;
        QWidget &mainWindow;
        Notifications *notifications; // none where the platform has no notifications
    };

    explicit Announcer(const Parts &parts, QObject *parent = nullptr);

    // The tray menu's Snooze item: shown while a message waits for its answer.
    void setSnoozeItem(QAction *item);

private:
    enum class Noted { Nothing, Alarm, Reminders };

    void onAlarmFired(const zac::AlarmSettings *alarm);
    void onRemindersAnnounced();
    // Answers the alarm's ring, else the reminders shown; `what` names the one a notification was
    // about, when it was about the reminders.
    void snoozeWhatRings(Noted what);
    void stopWhatRings(Noted what);
    void notify(Noted what, const QString &text);
    // What the notification of an alarm's ring says: its message, else its frequency.
    QString noteText(const AlarmRing &ring) const;
    void withdraw();
    void updateSnoozeItem();

    Parts m_parts;
    QPointer<QAction> m_snoozeItem;
    Noted m_noted = Noted::Nothing;
};

} // namespace zac
