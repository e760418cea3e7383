#include "SaveCycle.h"

#include "alarm/AlarmFile.h"
#include "common/TimeText.h"
#include "registry/SqliteRegistryStore.h"

#include <QDir>
#include <QTime>

namespace zac {

const char *const SaveCycle::fileNames[fileCount] = {"settings.ini", "rmd.ini", "alarm.dat"};
const char SaveCycle::registryKey[] = "Software\\Zorvane\\Alarm Clock";
const char SaveCycle::registryValue[] = "CrashSave";

namespace {
// Few and short in state 0, many and long in state 1: a torn file matches neither.
int reminderCount(int state)
{
    return state == 0 ? 20 : 600;
}
} // namespace

SaveCycle::SaveCycle(const QString &folder)
    : m_folder(folder), m_settings(QDir(folder).filePath(QLatin1String(fileNames[0]))),
      m_reminderStore(m_reminders, QDir(folder).filePath(QLatin1String(fileNames[1]))),
      m_store(std::make_shared<SqliteRegistryStore>(SqliteRegistryStore::defaultPath(folder))), m_registry(m_store)
{
    m_registry.cd(QStringLiteral("\\HKEY_CURRENT_USER"));
    m_registry.makeKey(QLatin1String(registryKey));
    m_registry.cd(QStringLiteral("\\HKEY_CURRENT_USER\\") + QLatin1String(registryKey));
}

QString SaveCycle::registryText(int state)
{
    return state == 0 ? QStringLiteral("state zero") : QString(4000, QLatin1Char('1'));
}

bool SaveCycle::save(int state)
{
    bool saved = true;

    m_settings.setStartupSetting(state == 0 ? QStringLiteral("2") : QStringLiteral("3"));
    m_settings.setSkinSetting(state == 0 ? QStringLiteral("0") : QStringLiteral("2"));
    saved = m_settings.write() && saved;

    while (m_reminders.count() > 0) {
        m_reminders.removeAt(m_reminders.count() - 1);
    }
    QList<Reminder> reminders;
    for (int i = 0; i < reminderCount(state); ++i) {
        reminders << Reminder{timeText(QTime(0, 0).addSecs(i * 61)), QStringLiteral("12/24/2026"),
                              QStringLiteral("note %1 of state %2").arg(i).arg(state)};
    }
    m_reminders.append(reminders);
    saved = m_reminderStore.save() && saved;

    const AlarmFileValues alarm{
        timeText(QTime(7, 30)),       QStringLiteral("N/A"),
        QStringLiteral("NOEXE"),      state == 0 ? QStringLiteral("Wake up") : QString(20000, QLatin1Char('m')),
        QStringLiteral("Every Hour"), QStringLiteral("Play Beep Sound"),
        QStringLiteral("NOURL")};
    saved = AlarmFile::save(QDir(m_folder).filePath(QLatin1String(fileNames[2])), alarm) && saved;

    try {
        m_registry.setValueOf(QLatin1String(registryValue), EasyRegistry::typeString, registryText(state));
    } catch (const std::exception &) {
        saved = false;
    }
    return saved;
}

} // namespace zac
