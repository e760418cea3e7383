/*
 * Wires the list, store and ticker together: the ticker sleeps until nextSecond's answer, each
 * reported second's reminders are removed and then announced, and changes are saved.
 */
#include "reminders/ReminderCheck.h"

#include "common/SecondTicker.h"
#include "reminders/ReminderDates.h"
#include "reminders/ReminderList.h"
#include "reminders/ReminderStore.h"

namespace zac {

ReminderCheck::ReminderCheck(ReminderList &list, ReminderStore &store, SecondTicker &ticker, Announce announce,
                             QObject *parent)
    : QObject(parent), m_list(list), m_store(store), m_ticker(&ticker), m_announce(std::move(announce))
{
    ticker.setNextSecond(this, [this](const QDateTime &after) { return nextSecond(after); });
    connect(&list, &ReminderList::changed, &ticker, &SecondTicker::nextSecondChanged);
    connect(&ticker, &SecondTicker::secondStarted, this, &ReminderCheck::checkSecond);
    connect(&ticker, &SecondTicker::ticked, this, [this] { m_store.saveIfChanged(); });
    // A sleeping ticker may not wake for hours: a change is saved once the event loop is free
    // (at most once a second).
    connect(&list, &ReminderList::changed, &store, &ReminderStore::saveSoon);
}

ReminderCheck::~ReminderCheck()
{
    // The ticker may be gone already; the QPointer is null then.
    if (m_ticker) {
        m_ticker->setNextSecond(this, {});
    }
}

QDateTime ReminderCheck::nextSecond(const QDateTime &after) const
{
    const qint64 afterKey = ReminderDates::wallKey(after.date(), after.time());
    const int next = m_list.firstDueAfter(afterKey);
    // Entries with key never sort first and are never after any key, so they cannot wake the
    // ticker.
    if (next == m_list.count()) {
        return QDateTime();
    }
    // The gap is counted in wall seconds: after 10:00:00, a reminder at 10:00:05 adds 5.
    return after.addSecs(m_list.dueKey(next) - afterKey);
}

void ReminderCheck::checkSecond(const QDateTime &second)
{
    const qint64 key = ReminderDates::wallKey(second.date(), second.time());
    // first..end spans exactly the entries due in this second.
    const int first = m_list.firstDueFrom(key);
    const int end = m_list.firstDueAfter(key);
    if (first == end) {
        return;
    }
    QList<Reminder> due;
    due.reserve(end - first);
    for (int position = first; position < end; ++position) {
        due.append(m_list.at(position));
    }
    // Copies are taken first because removal destroys the entries; last is inclusive, hence end -
    // 1.
    m_list.removeRange(first, end - 1);
    if (m_announce) {
        m_announce(due);
    }
}

} // namespace zac
