#pragma once

#include "remote/ReminderRow.h"
#include "remote/ServiceReply.h"

#include <QObject>
#include <QTime>
#include <QVariantList>
#include <QVariantMap>

#include <vector>

namespace zac {

class AlarmSettings;
class Clock;
class ReminderList;
class Snooze;

// What other programs may ask of the running clock, whichever way they reach it (the session
// bus, or the local socket where no session bus runs). Input is checked here, once for every
// way in: a refused command changes nothing. A program or web action goes through the same
// rules as one set in the Options window: a program is started without a shell, a web address
// must be http or https.
//
// Showing, hiding and ending belong to the windows: they are asked for with signals.
class ClockService final : public QObject
{
    Q_OBJECT
public:
    ClockService(AlarmSettings &alarm, ReminderList &reminders, const Clock &clock, QObject *parent = nullptr);

    // The longest texts a command may carry, in characters; longer ones are refused. They keep a
    // program that sends megabytes from filling the reminder file, the windows and the bus.
    static constexpr qsizetype maxTimeLength = 100;    // an alarm time, a reminder's moment
    static constexpr qsizetype maxTextLength = 1000;   // a message, a note, a frequency
    static constexpr qsizetype maxTargetLength = 4096; // a media file's path, a command, a web address

    void show() { emit showRequested(); }
    void hide() { emit hideRequested(); }
    void quit() { emit quitRequested(); }

    // Sets the alarm as OK in the Options window does. time: as the command line takes it
    // (7:30, 7:30 PM, 19:30:15, 7:30:00 AM). changes may hold "frequency", "message", "action"
    // (CommandNames) and "target" (the media file, command or web address of that action), each
    // a text (a value of another type is refused, never converted); what is not given stays as
    // it is. Control characters in the frequency and the message become blanks, as the Options
    // window's fields make them.
    ServiceReply setAlarm(const QString &time, const QVariantMap &changes);
    ServiceReply setAlarmEnabled(bool enabled);
    // when: as CommandTimes::parseMoment reads it; the note is made one line (a line break or
    // other control character becomes a blank, as in the Add Reminder window).
    ServiceReply addReminder(const QString &when, const QString &note);

    // The alarm's ring, answered as the message window's buttons answer it. Until it is attached
    // nothing rings.
    void attachSnooze(Snooze &snooze);
    // Snoozes the ringing alarm for 1 to 60 minutes, or for the preferred minutes when 0.
    ServiceReply snooze(int minutes);
    // Stops the ringing or snoozed alarm.
    ServiceReply stop();

    // The alarm: "time" (24-hour "07:30:00", empty while none is set), "timeText" ("7:30:00 AM"),
    // "frequency", "message", "action", "target", "enabled", and "snoozedUntil" (ISO local
    // "2026-12-13T07:40:00" while its ring is snoozed, else empty).
    QVariantMap alarm() const;
    // One map per reminder, in the order they fall due: "due", "time", "date", "note", "past"
    // (ReminderRow).
    QVariantList reminders() const;
    // Up to count reminders from the first'th, in the order they fall due. Reading a long list in
    // pages keeps every answer small.
    ReminderRows reminderPage(int first, int count) const;
    static constexpr int maxPageSize = 10000;
    int reminderCount() const;
    // How the windows show times, as the Preferences choose it: "auto" (as the language has it),
    // "12" or "24" hours.
    static QString clockFormat();
    // The properties of the bus object by name (AlarmTime, ..., ReminderCount, ClockFormat); an
    // invalid value for an unknown name.
    QVariant property(const QString &name) const;

    // A command by its bus method's name, with its arguments as JSON gives them: the local
    // socket's way in.
    ServiceReply dispatch(const QString &method, const QVariantList &arguments);

    // What the bus announces: the alarm went off, a reminder fell due.
    void announceAlarm(const QString &message) { emit alarmRang(message); }
    void announceReminder(const QString &note) { emit reminderDue(note); }

signals:
    void showRequested();
    void hideRequested();
    void quitRequested();
    // A reminder was added: the reminder file is to be saved.
    void reminderAdded();
    void alarmRang(const QString &message);
    void reminderDue(const QString &note);
    // The ring was snoozed until this local time (ISO 8601, "2026-12-13T07:40:00").
    void snoozed(const QString &until);

private:
    AlarmSettings &m_alarm;
    ReminderList &m_reminders;
    const Clock &m_clock;
    Snooze *m_snooze = nullptr;
    // The positions of the reminders in the order they fall due, for the list's revision.
    mutable std::vector<int> m_order;
    mutable quint64 m_orderRevision = 0;
    mutable bool m_orderKnown = false;
};

} // namespace zac
