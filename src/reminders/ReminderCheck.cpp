#include "reminders/ReminderCheck.h"

#include "common/SecondTicker.h"
#include "reminders/ReminderDates.h"
#include "reminders/ReminderList.h"
#include "reminders/ReminderStore.h"

#include <optional>

namespace zac {

ReminderCheck::ReminderCheck(ReminderList &list, ReminderStore &store, SecondTicker &ticker, Announce announce,
                             QObject *parent)
    : QObject(parent), m_list(list), m_store(store), m_ticker(&ticker), m_announce(std::move(announce))
{
    ticker.setNextSecond(this, [this](const QDateTime &after) { return nextSecond(after); });
    connect(&list, &ReminderList::changed, &ticker, &SecondTicker::nextSecondChanged);
    connect(&ticker, &SecondTicker::secondStarted, this, &ReminderCheck::checkSecond);
    connect(&ticker, &SecondTicker::ticked, this, [this] { m_store.saveIfChanged(); });
    // A sleeping ticker may not wake for hours: a change is saved once the event loop is free.
    connect(&list, &ReminderList::changed, this, [this] {
        if (!m_savePending) {
            m_savePending = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_savePending = false;
                    m_store.saveIfChanged();
                },
                Qt::QueuedConnection);
        }
    });
}

ReminderCheck::~ReminderCheck()
{
    if (m_ticker) {
        m_ticker->setNextSecond(this, {});
    }
}

QDateTime ReminderCheck::nextSecond(const QDateTime &after) const
{
    const qint64 afterKey = ReminderDates::wallKey(after.date(), after.time());
    std::optional<qint64> earliest;
    for (int i = 0, n = m_list.count(); i < n; ++i) {
        const qint64 due = m_list.dueKey(i);
        if (due != ReminderDates::never && due > afterKey && (!earliest || due < *earliest)) {
            earliest = due;
        }
    }
    return earliest ? after.addSecs(*earliest - afterKey) : QDateTime();
}

void ReminderCheck::checkSecond(const QDateTime &second)
{
    const qint64 key = ReminderDates::wallKey(second.date(), second.time());
    QList<int> positions;
    for (int i = 0, n = m_list.count(); i < n; ++i) {
        if (m_list.dueKey(i) == key) {
            positions.append(i);
        }
    }
    if (positions.isEmpty()) {
        return;
    }
    QList<Reminder> due;
    due.reserve(positions.size());
    for (int position : positions) {
        due.append(m_list.at(position));
    }
    for (auto it = positions.crbegin(); it != positions.crend(); ++it) {
        m_list.removeAt(*it);
    }
    if (m_announce) {
        m_announce(due);
    }
}

} // namespace zac
