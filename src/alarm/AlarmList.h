#pragma once

#include "alarm/AlarmSettings.h"

#include <QList>
#include <QObject>
#include <memory>
#include <vector>

namespace zac {

// The user's alarms, in the order they were made, each with an id that stays its own for good (the
// command line and the bus name alarms by it). There is always at least one: the first start has
// one new alarm, and removing the last alarm leaves a new one in its place. The first alarm is the
// one the older commands act on; its object stays the same for the life of the list (removing the
// first alarm moves the next one's values and id into it), so what shows or edits the first alarm
// never loses it.
//
// The list also holds the switch of the whole check (Alarm ON / Alarm OFF) and keeps every alarm's
// alarmEnabled() equal to it.
class AlarmList final : public QObject
{
    Q_OBJECT
public:
    explicit AlarmList(QObject *parent = nullptr);
    ~AlarmList() override;

    int count() const { return int(m_entries.size()); }
    AlarmSettings &at(int index) const { return *m_entries.at(std::size_t(index)).alarm; }
    quint32 idAt(int index) const { return m_entries.at(std::size_t(index)).id; }
    AlarmSettings &first() const { return at(0); }
    // The position of an alarm, or -1.
    int indexOf(quint32 id) const;
    int indexOf(const AlarmSettings *alarm) const;
    // The alarm with this id, or null.
    AlarmSettings *find(quint32 id) const;
    // The id of an alarm of the list, 0 for none.
    quint32 idOf(const AlarmSettings *alarm) const;

    // Adds a new alarm at the end (as a new alarm starts: on, "Once", no time) and returns its id.
    quint32 add();
    // Adds an alarm with a given id, taking the values of another (an alarm read back); false when
    // the id is 0 or taken.
    bool addWithId(quint32 id, const AlarmSettings &values);
    // Puts these alarms (id and values, ids all different and not 0) in place of the list's, in
    // this order; the first object stays and takes the first of them. Nothing for an empty list.
    void replaceAll(const QList<std::pair<quint32, const AlarmSettings *>> &alarms);
    // Removes an alarm; false when there is none with this id.
    bool remove(quint32 id);
    // An id that no alarm will be given (one a damaged stored entry keeps).
    void reserveId(quint32 id);

    // The switch of the whole check.
    bool checkOn() const { return m_checkOn; }
    void setCheckOn(bool on);

signals:
    // An alarm object joined the list (its values may still change right after).
    void alarmAdded(zac::AlarmSettings *alarm);
    // An alarm object is leaving the list and is deleted right after.
    void alarmRemoving(zac::AlarmSettings *alarm);
    // The alarms or their order or ids changed (not the values of one).
    void changed();
    void checkOnChanged(bool on);

private:
    struct Entry
    {
        quint32 id = 0;
        std::unique_ptr<AlarmSettings> alarm;
    };
    AlarmSettings *append(quint32 id);

    std::vector<Entry> m_entries;
    quint32 m_nextId = 1;
    bool m_checkOn = true;
};

} // namespace zac
