#pragma once

#include "reminders/Reminder.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

namespace zac {

class ReminderList;
class ReminderStore;
class SecondTicker;

// Announces reminders as they fall due. For each second the ticker reports it looks up the
// reminders due in that second in the list's order (not the whole list); they leave the list and
// are announced together, in the order they were added.
// At the end of each wake-up, and once the event loop is free after a change, the list is saved
// if it changed.
//
// The ticker reports every wall-clock second once, seconds skipped by a late tick or a
// daylight-saving jump forward included, so a reminder in such a second still rings. A due
// reminder leaves the list as it rings, so a second the clock shows twice (daylight saving
// ended) cannot ring it again.
class ReminderCheck final : public QObject
{
    Q_OBJECT
public:
    using Announce = std::function<void(const QList<Reminder> &due)>;

    ReminderCheck(ReminderList &list, ReminderStore &store, SecondTicker &ticker, Announce announce,
                  QObject *parent = nullptr);
    ~ReminderCheck() override;

    // The first wall second after `after` at which a reminder falls due, or invalid. The
    // sleeping ticker wakes for it.
    QDateTime nextSecond(const QDateTime &after) const;

    // Checks one wall-clock second (a wall reading: its date() and time() count).
    void checkSecond(const QDateTime &second);

private:
    ReminderList &m_list;
    ReminderStore &m_store;
    QPointer<SecondTicker> m_ticker;
    Announce m_announce;
};

} // namespace zac
