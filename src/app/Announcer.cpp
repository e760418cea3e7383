/*
 * Turns each fired alarm into a ring held by Snooze, and each reminder announcement into a desktop
 * notification, then routes every answer back to whatever it concerns. The message window and the
 * reminder window answer through their own buttons. Snooze's answered and ringingAgain signals
 * hide or reshow the alarm's message and withdraw or repost its notification. m_noted records what
 * the single notification on screen is about, so withdraw() only takes away a note that was
 * actually posted, and the note's Snooze or Stop goes to that subject. The tray's Snooze item is
 * shown and enabled while an alarm rings or the reminder window is visible.
 */
#include "app/Announcer.h"

#include "alarm/AlarmFrequency.h"
#include "alarm/AlarmSettings.h"
#include "alarm/MessageWindow.h"
#include "alarm/Snooze.h"
#include "app/Alarms.h"
#include "common/Clock.h"
#include "platform/Notifications.h"
#include "registry/Preferences.h"
#include "reminders/ReminderWindow.h"
#include "reminders/Reminders.h"

#include <QAction>
#include <QWidget>
#include <utility>

namespace zac {

Announcer::Announcer(const Parts &parts, QObject *parent) : QObject(parent), m_parts(parts)
{
    Snooze &snooze = m_parts.snooze;
    connect(&m_parts.alarms, &Alarms::fired, this, &Announcer::onAlarmFired);
    // qOverload<> picks the snooze() without arguments, which uses the preferred minutes.
    connect(&m_parts.message, &MessageWindow::snoozeRequested, &snooze, qOverload<>(&Snooze::snooze));
    connect(&m_parts.message, &MessageWindow::confirmed, &snooze, &Snooze::stop);
    connect(&snooze, &Snooze::answered, this, [this] {
        m_parts.message.hide();
        if (m_noted == Noted::Alarm) {
            withdraw();
        }
        updateSnoozeItem();
    });
    connect(&snooze, &Snooze::ringingAgain, this, [this](const AlarmRing &ring) {
        if (!ring.text.isEmpty()) {
            m_parts.message.showMessage(ring.text);
        }
        notify(Noted::Alarm, noteText(ring));
        updateSnoozeItem();
    });
    // Alarm OFF ends a snooze too.
    connect(&m_parts.alarm, &AlarmSettings::alarmEnabledChanged, &snooze, [this](bool on) {
        if (!on) {
            m_parts.snooze.stop();
        }
    });

    connect(&m_parts.reminders, &Reminders::announced, this, &Announcer::onRemindersAnnounced);
    if (ReminderWindow *window = m_parts.reminders.reminderWindow()) {
        connect(window, &ReminderWindow::snoozeRequested, this,
                [this] { m_parts.reminders.snoozeShown(m_parts.clock.now(), m_parts.preferences.snoozeMinutes()); });
        connect(window, &ReminderWindow::confirmed, this, [this] { m_parts.reminders.confirmShown(); });
        // Hidden by either button: the notification has been answered.
        connect(window, &ReminderWindow::answered, this, [this] {
            if (m_noted == Noted::Reminders) {
                withdraw();
            }
            updateSnoozeItem();
        });
    }

    if (Notifications *notes = m_parts.notifications) {
        // The service took its note away itself; the answer goes to what the note was about.
        connect(notes, &Notifications::snoozeInvoked, this, [this] {
            // m_noted is cleared before acting because the service has already removed its note;
            // when the answer then emits answered, withdraw() finds Nothing and does not withdraw
            // a second time.
            const Noted what = std::exchange(m_noted, Noted::Nothing);
            snoozeWhatRings(what);
        });
        connect(notes, &Notifications::stopInvoked, this, [this] {
            const Noted what = std::exchange(m_noted, Noted::Nothing);
            stopWhatRings(what);
        });
        connect(notes, &Notifications::dismissed, this, [this] { m_noted = Noted::Nothing; });
    }
}

void Announcer::setSnoozeItem(QAction *item)
{
    m_snoozeItem = item;
    // Nothing means the alarm's ring comes first, and the reminders are answered only when no
    // alarm rings.
    connect(item, &QAction::triggered, this, [this] { snoozeWhatRings(Noted::Nothing); });
    updateSnoozeItem();
}

void Announcer::onAlarmFired(const AlarmSettings *alarm)
{
    // The alarm's message shows only where the action shows one. An alarm that sounds rings on
    // without one too, so that it can be snoozed or stopped (in the tray menu, on its notification);
    // any other alarm without a message has nothing to answer.
    const AlarmAction action = alarm->action();
    // fired is emitted after the actions ran, so a visible message window holding text means this
    // alarm's action showed a message.
    const bool shown = m_parts.message.isVisible() && !m_parts.message.text().isEmpty();
    AlarmRing ring{shown ? m_parts.message.text() : QString(), AlarmRing::Sound::None, QString()};
    ring.frequency = shownFrequency(alarm->frequency());
    if (action == AlarmAction::Beep) {
        ring.sound = AlarmRing::Sound::Beep;
    } else if (action == AlarmAction::Media) {
        ring.sound = AlarmRing::Sound::Media;
        ring.soundFile = alarm->soundFile();
    }
    // An alarm whose action is neither Beep nor Media, and that left no message on screen, gets no
    // ring and no notification.
    if (!shown && ring.sound == AlarmRing::Sound::None) {
        return;
    }
    m_parts.snooze.ring(ring);
    notify(Noted::Alarm, noteText(ring));
    updateSnoozeItem();
}

QString Announcer::noteText(const AlarmRing &ring) const
{
    if (!ring.text.isEmpty()) {
        return ring.text;
    }
    // With no message and an empty frequency, the note reads just "Alarm".
    return ring.frequency.isEmpty() ? tr("Alarm") : ring.frequency;
}

void Announcer::onRemindersAnnounced()
{
    if (ReminderWindow *window = m_parts.reminders.reminderWindow()) {
        notify(Noted::Reminders, window->text());
    }
    updateSnoozeItem();
}

void Announcer::snoozeWhatRings(Noted what)
{
    // A note about the reminders never snoozes an alarm that rings at the same time.
    if (m_parts.snooze.isRinging() && what != Noted::Reminders) {
        m_parts.snooze.snooze();
        return;
    }
    const ReminderWindow *window = m_parts.reminders.reminderWindow();
    if (window && window->isVisible()) {
        m_parts.reminders.snoozeShown(m_parts.clock.now(), m_parts.preferences.snoozeMinutes());
    }
}

void Announcer::stopWhatRings(Noted what)
{
    if (m_parts.snooze.isRinging() && what != Noted::Reminders) {
        // Stop acts as the message window's OK and does not call Snooze::stop() directly.
        m_parts.message.ok();
        return;
    }
    ReminderWindow *window = m_parts.reminders.reminderWindow();
    if (window && window->isVisible()) {
        window->ok();
    }
}

void Announcer::notify(Noted what, const QString &text)
{
    Notifications *notes = m_parts.notifications;
    if (!notes) {
        return;
    }
    const NotifyWhen when = m_parts.preferences.notifyWhen();
    // The main window counts as hidden when it is not visible or when it is minimized.
    const bool hidden = !m_parts.mainWindow.isVisible() || m_parts.mainWindow.isMinimized();
    // Never posts nothing, and WhenHidden posts nothing while the main window is on screen; every
    // other case posts a note.
    if (when == NotifyWhen::Never || (when == NotifyWhen::WhenHidden && !hidden)) {
        return;
    }
    const bool alarm = what == Noted::Alarm;
    notes->notify({alarm ? tr("Alarm") : tr("Reminder"), text, alarm});
    // m_noted is set only when a note was actually posted.
    m_noted = what;
}

void Announcer::withdraw()
{
    // The note is withdrawn only when one is recorded, but the record is cleared in every case.
    if (m_parts.notifications && m_noted != Noted::Nothing) {
        m_parts.notifications->withdraw();
    }
    m_noted = Noted::Nothing;
}

void Announcer::updateSnoozeItem()
{
    if (!m_snoozeItem) {
        return;
    }
    const ReminderWindow *window = m_parts.reminders.reminderWindow();
    // Visibility and enabled state both follow the same test, so the item is never shown greyed
    // out.
    const bool waiting = m_parts.snooze.isRinging() || (window && window->isVisible());
    m_snoozeItem->setVisible(waiting);
    m_snoozeItem->setEnabled(waiting);
}

} // namespace zac
