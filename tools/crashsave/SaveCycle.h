#pragma once

#include "alarm/AlarmList.h"
#include "alarm/AlarmStore.h"
#include "registry/EasyRegistry.h"
#include "registry/SettingsFile.h"
#include "reminders/ReminderList.h"
#include "reminders/ReminderStore.h"

#include <QString>
#include <memory>

namespace zac {

// The program's save paths, driven between two states: settings.ini through SettingsFile,
// rmd.ini through ReminderStore, an alarm file through AlarmFile and a value of the registry
// store through EasyRegistry, and the alarm list through AlarmStore. State 0 and state 1 differ in every file and in
// size, so a file cut short or mixed from both is told apart from either whole.
class SaveCycle
{
public:
    static constexpr int fileCount = 3;
    static const char *const fileNames[fileCount];
    static const char registryKey[];
    static const char registryValue[];

    explicit SaveCycle(const QString &folder);

    // Saves every file and the registry value in the given state (0 or 1). Returns false when
    // a save failed.
    bool save(int state);

    // The registry value's text in a state.
    static QString registryText(int state);
    // The alarm list of a state, one line per alarm; and of a list as read back.
    static QStringList alarmLines(int state);
    static QStringList alarmLines(const AlarmList &list);

private:
    QString m_folder;
    SettingsFile m_settings;
    ReminderList m_reminders;
    ReminderStore m_reminderStore;
    std::shared_ptr<RegistryBackend> m_store;
    EasyRegistry m_registry;
    AlarmList m_alarms;
    AlarmStore m_alarmStore;
};

} // namespace zac
