#pragma once

#include "reminders/Reminder.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <memory>

namespace zac {

class AddReminderWindow;
class Artwork;
class ReminderCheck;
class ReminderList;
class ReminderPage;
class ReminderStore;
class ReminderTableModel;
class ReminderWindow;
class SecondTicker;
class Sounds;

// The reminders of the running program: the list and rmd.ini, the once-a-second check that
// announces them with notify.wav and the reminder window, the Reminder page of the Options window
// and the Add Reminder window it opens.
class Reminders final : public QObject
{
    Q_OBJECT
public:
    // rmdPath is the reminder file; notifyPath the sound of an announcement (the beep of `sounds`
    // stands in when it cannot be played).
    Reminders(SecondTicker &ticker, Sounds &sounds, QString rmdPath, QString notifyPath);
    ~Reminders() override;

    // Makes the reminder window and, when a page is given, the Reminder page on it (the Options
    // window's panel behind the Reminder tab) and the Add Reminder window it opens, owned by
    // addWindowOwner (the Options window, over which it is centred). A later call with a page adds
    // the page to the reminder window made before (the Options window is made at its first use).
    void createWindows(const Artwork &artwork, QWidget *page = nullptr, QWidget *addWindowOwner = nullptr);
    // The top-level windows made here, for the skins.
    QList<QWidget *> windows() const;

    // Sets the Add Reminder window's pickers (start-up does this once, before loading).
    void primePickers(const QDateTime &now);
    // Fills the list from rmd.ini.
    void load();
    // A save point: writes rmd.ini when the list is not saved, retrying a list whose save failed.
    bool save();
    // Brings the current time of the Reminder page and the Add Reminder window up to date, and
    // greys the reminders whose moment has passed.
    void showTime(const QDateTime &now);

    // The reminders the reminder window shows and the user has not answered yet.
    const QList<Reminder> &shown() const { return m_shown; }
    // Snooze on the reminder window: the notes it shows go back into the list, due `minutes`
    // after now (a local time), and rmd.ini keeps them; the window hides.
    void snoozeShown(const QDateTime &now, int minutes);
    // OK on the reminder window (or Stop on a notification): the notes are done with.
    void confirmShown();

    ReminderList &list() { return *m_list; }
    ReminderStore &store() { return *m_store; }
    ReminderTableModel &model() { return *m_model; }
    ReminderWindow *reminderWindow() const { return m_window.get(); }
    AddReminderWindow *addWindow() const;
    ReminderPage *page() const;

signals:
    // Something the user should be told (a file that could not be read or saved).
    void problem(const QString &text);
    // Reminders fell due and were announced.
    void announced(const QList<zac::Reminder> &due);

private:
    void announce(const QList<Reminder> &due);
    void prepareFor(const QDateTime &second);

    Sounds &m_sounds;
    QString m_notifyPath;
    std::unique_ptr<ReminderList> m_list;
    std::unique_ptr<ReminderStore> m_store;
    std::unique_ptr<ReminderTableModel> m_model;
    std::unique_ptr<ReminderCheck> m_check;
    std::unique_ptr<ReminderWindow> m_window;
    QPointer<AddReminderWindow> m_addWindow; // owned by the Options window
    QPointer<ReminderPage> m_page;           // owned by the Options window's page
    QList<Reminder> m_shown;
};

} // namespace zac
