/*
 * Ties the reminder list, its store and table model to the second ticker, the sounds and the
 * windows. Each tick updates the shown time and the model's current second; the check hands due
 * reminders to announce, which adds them to m_shown, shows them and plays the sound. Snooze turns
 * m_shown back into new reminders and saves; confirmShown just drops them. createWindows may be
 * called first without a page and again with one.
 */
#include "reminders/Reminders.h"
#include "common/ShownTime.h"

#include "common/SecondTicker.h"
#include "common/TimeText.h"
#include "platform/Sounds.h"
#include "reminders/AddReminderWindow.h"
#include "reminders/ReminderCheck.h"
#include "reminders/ReminderDates.h"
#include "reminders/ReminderList.h"
#include "reminders/ReminderPage.h"
#include "reminders/ReminderStore.h"
#include "reminders/ReminderTableModel.h"
#include "reminders/ReminderWindow.h"

#include <QCoreApplication>

namespace zac {

// m_store and m_model take *m_list, which the members' declaration order makes ready before them.
Reminders::Reminders(SecondTicker &ticker, Sounds &sounds, QString rmdPath, QString notifyPath)
    : m_sounds(sounds), m_notifyPath(std::move(notifyPath)), m_list(std::make_unique<ReminderList>()),
      m_store(std::make_unique<ReminderStore>(*m_list, std::move(rmdPath), &ticker.clock())),
      m_model(std::make_unique<ReminderTableModel>(*m_list))
{
    connect(m_store.get(), &ReminderStore::problem, this, &Reminders::problem);
    m_check = std::make_unique<ReminderCheck>(*m_list, *m_store, ticker,
                                              [this](const QList<Reminder> &due) { announce(due); });
    connect(&ticker, &SecondTicker::ticked, this, &Reminders::showTime);
    connect(&ticker, &SecondTicker::approaching, this, &Reminders::prepareFor);
    // A change made in the last second before the program ends is not lost.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this, &Reminders::save);
    }
}

void Reminders::createWindows(const Artwork &artwork, QWidget *page, QWidget *addWindowOwner)
{
    if (!m_window) {
        m_window = std::make_unique<ReminderWindow>(artwork);
    }
    // The Add window and the page are made once, on the first call that gives a page.
    if (!page || m_page) {
        return;
    }
    m_addWindow = new AddReminderWindow(artwork, *m_list, addWindowOwner);
    m_page = new ReminderPage(artwork, *m_list, *m_model, page);
    connect(m_page, &ReminderPage::addRequested, m_addWindow, &AddReminderWindow::open);
}

QList<QWidget *> Reminders::windows() const
{
    QList<QWidget *> list;
    if (m_window) {
        list << m_window.get();
    }
    if (m_addWindow) {
        list << m_addWindow.data();
    }
    return list;
}

void Reminders::showTime(const QDateTime &now)
{
    const qint64 key = ReminderDates::wallKey(now.date(), now.time());
    // The time text is formatted only when a window that shows it exists.
    if (m_page || m_addWindow) {
        const QString text = ShownTime::text(now.time());
        if (m_page) {
            m_page->showCurrentTime(text);
        }
        if (m_addWindow) {
            m_addWindow->showCurrentTime(text);
        }
    }
    // Runs every tick, page or not, so the greying is right whenever the page is opened.
    m_model->setNow(key);
}

// The sound machinery and the reminder window are made at their first use, which takes a
// moment; they are readied when a reminder comes near, so the first announcement is at once.
void Reminders::prepareFor(const QDateTime &second)
{
    if (m_check->nextSecond(second.addSecs(-1)) != second) {
        return;
    }
    // Prepared once; announce also sets the flag, since playing the sound has readied it.
    if (!m_soundReady) {
        m_sounds.prepare();
        m_soundReady = true;
    }
    if (m_window) {
        m_window->prepare();
    }
}

Reminders::~Reminders() = default;

AddReminderWindow *Reminders::addWindow() const
{
    return m_addWindow;
}

ReminderPage *Reminders::page() const
{
    return m_page;
}

void Reminders::primePickers(const QDateTime &now)
{
    if (m_addWindow) {
        m_addWindow->setPickers(now.date(), now.time());
    }
}

void Reminders::load()
{
    m_store->load();
}

bool Reminders::save()
{
    return m_store->save();
}

void Reminders::snoozeShown(const QDateTime &now, int minutes)
{
    if (m_shown.isEmpty()) {
        return;
    }
    const QDateTime due = now.addSecs(qint64(minutes) * 60);
    // Milliseconds are dropped. Example: now 23:58:30.700 with 5 minutes gives 00:03:30 on the
    // next day's date, since the date is taken from due as well.
    const QTime time(due.time().hour(), due.time().minute(), due.time().second());
    QList<Reminder> again;
    for (const Reminder &reminder : std::as_const(m_shown)) {
        // Every snoozed note gets the same new time and date and keeps its message.
        again.append({timeText(time), ReminderDates::dateText(due.date()), reminder.remindMessage});
    }
    m_shown.clear();
    m_list->append(again);
    // A save point, so the snoozed reminders reach the file at once instead of after the write
    // gap.
    save();
    if (m_window) {
        m_window->putAway();
    }
}

void Reminders::confirmShown()
{
    m_shown.clear();
    // ok is called only on a shown window, since it emits confirmed and answered.
    if (m_window && m_window->isVisible()) {
        m_window->ok();
    }
}

void Reminders::announce(const QList<Reminder> &due)
{
    if (!m_window) {
        return; // nothing is loaded before the windows exist
    }
    if (!m_window->isVisible()) {
        m_shown.clear(); // the notes shown before were answered
    }
    m_shown.append(due);
    QStringList notes;
    notes.reserve(due.size());
    for (const Reminder &reminder : due) {
        notes.append(reminder.remindMessage);
    }
    m_window->announce(notes);
    // One sound for the lot; a missing or broken notify.wav still sounds, with the beep.
    if (!m_sounds.playFile(m_notifyPath)) {
        m_sounds.beep();
    }
    m_soundReady = true;
    emit announced(due);
}

} // namespace zac
