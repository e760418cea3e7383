#include "reminders/ReminderCheck.h"

#include "common/SecondTicker.h"
#include "reminders/ReminderDates.h"
#include "reminders/ReminderList.h"
#include "reminders/ReminderStore.h"

namespace zac {

ReminderCheck::ReminderCheck(ReminderList &list, ReminderStore &store, SecondTicker &ticker, Announce announce,
                             QObject *parent)
    : QObject(parent), m_list(list), m_store(store), m_announce(std::move(announce))
{
    connect(&ticker, &SecondTicker::secondStarted, this, &ReminderCheck::checkSecond);
    connect(&ticker, &SecondTicker::ticked, this, [this] { m_store.saveIfChanged(); });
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
