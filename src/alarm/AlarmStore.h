#pragma once

#include "registry/RegistryBackend.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace zac {

class AlarmList;
class AlarmSettings;

// Keeps the alarms in the registry store, under
// \HKEY_CURRENT_USER\Software\Zorvane\Alarm Clock\Alarms: one key per alarm, named by its id, with
// its values (time, frequency, message, action, its target files and address, its own switch),
// and the switch of the whole check as the value Enabled of the Alarms key.
//
// Written when the user commits a change (OK, a switch, a new or removed alarm, a command), never
// while idle; each change is one change of the store, so a kill at any moment leaves the old list
// or the new one whole. An entry that cannot be read is left out with a report and left in the
// store as it is, for the user; its id is never given to another alarm.
class AlarmStore final : public QObject
{
    Q_OBJECT
public:
    // Below HKEY_CURRENT_USER.
    static const QString keyPath;

    // Without a store (nullptr) the alarms live in memory only.
    AlarmStore(std::shared_ptr<RegistryBackend> store, AlarmList &list, QObject *parent = nullptr);

    // Reads the alarms kept into the list. With none kept the list stays as it is: one new alarm,
    // not set, the check on.
    void load();

    // Writes one alarm as it is now; false (and a report) when the store refused.
    bool save(quint32 id);
    // Removes an alarm that left the list.
    bool forget(quint32 id);
    // Writes the switch of the whole check.
    bool saveCheck();
    // Writes every alarm and the switch as they are now (a repeating alarm has moved on since its
    // last save), in one change: at Exit and before the machine sleeps.
    bool saveAll();

signals:
    void problem(const QString &text);

private:
    long writeAlarm(quint32 id, const AlarmSettings &alarm);
    long writeCheck();
    // Runs the writes as one change of the store; reports a failure.
    bool change(const std::function<long()> &writes);

    std::shared_ptr<RegistryBackend> m_store;
    AlarmList &m_list;
    bool m_reportedFailure = false;
};

} // namespace zac
