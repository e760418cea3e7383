/*
 * Keeps the alarms as id and owned-object pairs in a vector, hands out ids that only grow, and
 * holds the check's switch. append is the one place an object is made: it gives the object the
 * current switch and links its alarmEnabled back to setCheckOn, so a switch flipped on any alarm
 * reaches all of them. add, addWithId and replaceAll build on append. remove and replaceAll keep
 * the first object alive by copying values into it.
 */
#include "alarm/AlarmList.h"

#include <algorithm>

namespace zac {

AlarmList::AlarmList(QObject *parent) : QObject(parent)
{
    // The list must never be empty, so it starts with one alarm of id 1; m_nextId ends at 2.
    append(m_nextId++);
}

AlarmList::~AlarmList() = default;

int AlarmList::indexOf(quint32 id) const
{
    for (int i = 0; i < count(); ++i) {
        if (m_entries[std::size_t(i)].id == id) {
            return i;
        }
    }
    return -1;
}

int AlarmList::indexOf(const AlarmSettings *alarm) const
{
    for (int i = 0; i < count(); ++i) {
        if (m_entries[std::size_t(i)].alarm.get() == alarm) {
            return i;
        }
    }
    return -1;
}

AlarmSettings *AlarmList::find(quint32 id) const
{
    const int index = indexOf(id);
    return index < 0 ? nullptr : m_entries[std::size_t(index)].alarm.get();
}

quint32 AlarmList::idOf(const AlarmSettings *alarm) const
{
    const int index = indexOf(alarm);
    return index < 0 ? 0 : m_entries[std::size_t(index)].id;
}

AlarmSettings *AlarmList::append(quint32 id)
{
    auto alarm = std::make_unique<AlarmSettings>();
    alarm->setAlarmEnabled(m_checkOn);
    AlarmSettings *added = alarm.get();
    // Any alarm's alarmEnabled is the whole check's switch: switched there, it switches all.
    connect(added, &AlarmSettings::alarmEnabledChanged, this, &AlarmList::setCheckOn);
    m_entries.push_back(Entry{id, std::move(alarm)});
    // Keeps an id given from outside (addWithId, replaceAll) from being handed out again by add:
    // after id 7 the next add gets at least 8.
    m_nextId = std::max(m_nextId, id + 1);
    return added;
}

quint32 AlarmList::add()
{
    const quint32 id = m_nextId++;
    AlarmSettings *alarm = append(id);
    emit alarmAdded(alarm);
    emit changed();
    return id;
}

bool AlarmList::addWithId(quint32 id, const AlarmSettings &values)
{
    if (id == 0 || indexOf(id) >= 0) {
        return false;
    }
    AlarmSettings *alarm = append(id);
    alarm->assignFrom(values);
    emit alarmAdded(alarm);
    emit changed();
    return true;
}

void AlarmList::replaceAll(const QList<std::pair<quint32, const AlarmSettings *>> &alarms)
{
    if (alarms.isEmpty()) {
        return;
    }
    // Each dropped object is announced before the vector deletes it, so listeners can let go of it
    // first.
    while (m_entries.size() > 1) {
        emit alarmRemoving(m_entries.back().alarm.get());
        m_entries.pop_back();
    }
    m_entries[0].id = alarms.first().first;
    // assignFrom leaves the check's switch alone, so the first alarm keeps the list's switch; the
    // objects appended below take it from m_checkOn.
    m_entries[0].alarm->assignFrom(*alarms.first().second);
    reserveId(alarms.first().first);
    for (qsizetype i = 1; i < alarms.size(); ++i) {
        AlarmSettings *alarm = append(alarms.at(i).first);
        alarm->assignFrom(*alarms.at(i).second);
        emit alarmAdded(alarm);
    }
    emit changed();
}

bool AlarmList::remove(quint32 id)
{
    const int index = indexOf(id);
    if (index < 0) {
        return false;
    }
    if (count() == 1) {
        // The last alarm gives way to a new one, in the same object.
        AlarmSettings fresh;
        // A default AlarmSettings carries the new-alarm values; the object and its listeners stay,
        // so no alarmRemoving is sent, and the fresh id means the old id no longer names anything.
        m_entries[0].alarm->assignFrom(fresh);
        m_entries[0].id = m_nextId++;
        emit changed();
        return true;
    }
    int leaving = index;
    if (index == 0) {
        // The first object stays: the second alarm moves into it and its own object leaves.
        m_entries[0].alarm->assignFrom(*m_entries[1].alarm);
        m_entries[0].id = m_entries[1].id;
        leaving = 1;
    }
    const auto place = m_entries.begin() + leaving;
    emit alarmRemoving(place->alarm.get());
    // The object is moved out before erase, so it is deleted only once the vector no longer holds
    // it.
    std::unique_ptr<AlarmSettings> gone = std::move(place->alarm);
    m_entries.erase(place);
    gone.reset();
    emit changed();
    return true;
}

void AlarmList::reserveId(quint32 id)
{
    m_nextId = std::max(m_nextId, id + 1);
}

void AlarmList::setCheckOn(bool on)
{
    if (on == m_checkOn) {
        return;
    }
    // m_checkOn is set before the loop: each setAlarmEnabled emits alarmEnabledChanged back into
    // this method, which then returns at the guard instead of looping.
    m_checkOn = on;
    for (const Entry &entry : std::as_const(m_entries)) {
        entry.alarm->setAlarmEnabled(on);
    }
    emit checkOnChanged(on);
}

} // namespace zac
