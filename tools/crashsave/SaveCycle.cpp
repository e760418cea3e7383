/*
 * Drives the program's save paths between two states over one folder, so a file, the registry
 * value or the alarm list left by a killed save can be told apart from either whole state. The
 * constructor builds every store on that folder and hands one registry backend to both
 * EasyRegistry and AlarmStore. It also fills the alarm list and creates and enters the registry
 * key, so save() only has to set values. save() writes the settings file, reminders, alarm file,
 * alarm list and registry value in that order. alarmLines() and registryText() give the expected
 * text of a state, to compare with what is read back.
 */
#include "SaveCycle.h"

#include "alarm/AlarmFile.h"
#include "alarm/AlarmFrequency.h"
#include "common/TimeText.h"
#include "registry/SqliteRegistryStore.h"

#include <QDir>
#include <QTime>

namespace zac {

// Indexed as settings, reminders, alarm file: the constructor and save() pick each file's path by
// these positions.
const char *const SaveCycle::fileNames[fileCount] = {"settings.ini", "rmd.ini", "alarm.dat"};
const char SaveCycle::registryKey[] = "Software\\Zorvane\\Alarm Clock";
const char SaveCycle::registryValue[] = "CrashSave";

namespace {
// Few and short in state 0, many and long in state 1: a torn file matches neither.
int reminderCount(int state)
{
    // A reminder file of 20 entries against one of 600 differs greatly in length, so one cut
    // partway through matches neither.
    return state == 0 ? 20 : 600;
}

// Both the constructor and alarmLines(int) pad their lists to this count, so the saved list and
// the expected one have the same entries.
constexpr int alarmCount = 12;

// Every value of every alarm differs between the states, so a list mixed from both matches neither.
void setAlarm(AlarmSettings &alarm, int index, int state)
{
    // The hour carries the state and minute and second carry the index: index 3 is 06:03:03 in
    // state 0 and 07:03:03 in state 1. The index stays below 12, so the time is always valid.
    alarm.setAlarmTime(AlarmTime(QTime(6 + state, index, index)));
    // The frequency list is rotated by the state: index 3 takes entry 3 in state 0 and entry 4 in
    // state 1, wrapping at the end of alarmFrequencies.
    alarm.setFrequency(alarmFrequencies.at((index + state) % alarmFrequencies.size()));
    // In state 1 the message is 500 plus index characters long, so the two states also differ in
    // size.
    alarm.setAlarmMessage(state == 0 ? QStringLiteral("alarm %1").arg(index) : QString(500 + index, QLatin1Char('a')));
    alarm.setAction(state == 0 ? AlarmAction::Beep : AlarmAction::Program);
    alarm.setActionFile(state == 0 ? QString() : QStringLiteral("/usr/bin/true %1").arg(index));
    // Active flips with the state: index 0 is on in state 0 and off in state 1.
    alarm.setActive((index + state) % 2 == 0);
}
} // namespace

// The initialisers depend on the header's member order: m_reminders comes before m_reminderStore,
// and m_store before m_registry and m_alarmStore, which take it.
SaveCycle::SaveCycle(const QString &folder)
    : m_folder(folder), m_settings(QDir(folder).filePath(QLatin1String(fileNames[0]))),
      m_reminderStore(m_reminders, QDir(folder).filePath(QLatin1String(fileNames[1]))),
      m_store(std::make_shared<SqliteRegistryStore>(SqliteRegistryStore::defaultPath(folder))), m_registry(m_store),
      m_alarmStore(m_store, m_alarms)
{
    // Only done here, so every later save() rewrites the same twelve entries in place.
    while (m_alarms.count() < alarmCount) {
        m_alarms.add();
    }
    m_registry.cd(QStringLiteral("\\HKEY_CURRENT_USER"));
    m_registry.makeKey(QLatin1String(registryKey));
    m_registry.cd(QStringLiteral("\\HKEY_CURRENT_USER\\") + QLatin1String(registryKey));
}

// Builds a fresh list the same way save() fills m_alarms, giving the lines a list read back should
// match when the store holds state `state` whole.
QStringList SaveCycle::alarmLines(int state)
{
    AlarmList list;
    while (list.count() < alarmCount) {
        list.add();
    }
    for (int i = 0; i < list.count(); ++i) {
        setAlarm(list.at(i), i, state);
    }
    return alarmLines(list);
}

QStringList SaveCycle::alarmLines(const AlarmList &list)
{
    QStringList lines;
    for (int i = 0; i < list.count(); ++i) {
        const AlarmSettings &alarm = list.at(i);
        // One line per alarm, its fields joined by '|', with the action as its number.
        lines << QStringList{QString::number(list.idAt(i)),
                             alarm.alarmTime().text(),
                             alarm.frequency(),
                             alarm.alarmMessage(),
                             QString::number(int(alarm.action())),
                             alarm.actionFile(),
                             alarm.active() ? QStringLiteral("on") : QStringLiteral("off")}
                     .join(QLatin1Char('|'));
    }
    return lines;
}

QString SaveCycle::registryText(int state)
{
    // 10 characters in state 0 against 4000 in state 1.
    return state == 0 ? QStringLiteral("state zero") : QString(4000, QLatin1Char('1'));
}

bool SaveCycle::save(int state)
{
    // Each step is written as `step() && saved`, so the step always runs first and a failure does
    // not skip the remaining saves; the result is false if any step failed.
    bool saved = true;

    m_settings.setStartupSetting(state == 0 ? QStringLiteral("2") : QStringLiteral("3"));
    m_settings.setSkinSetting(state == 0 ? QStringLiteral("0") : QStringLiteral("2"));
    saved = m_settings.write() && saved;

    // Empties the list from the end, then adds the whole new state in one append.
    while (m_reminders.count() > 0) {
        m_reminders.removeAt(m_reminders.count() - 1);
    }
    QList<Reminder> reminders;
    for (int i = 0; i < reminderCount(state); ++i) {
        // Times are 61 seconds apart from midnight: i = 2 gives 00:02:02, and the last of state 1
        // (i = 599, 36539 s) gives 10:08:59.
        reminders << Reminder{timeText(QTime(0, 0).addSecs(i * 61)), QStringLiteral("12/24/2026"),
                              QStringLiteral("note %1 of state %2").arg(i).arg(state)};
    }
    m_reminders.append(reminders);
    saved = m_reminderStore.save() && saved;

    // A 7-character message against 20000 characters makes the two alarm files differ in size.
    const AlarmFileValues alarm{
        timeText(QTime(7, 30)),       QStringLiteral("N/A"),
        QStringLiteral("NOEXE"),      state == 0 ? QStringLiteral("Wake up") : QString(20000, QLatin1Char('m')),
        QStringLiteral("Every Hour"), QStringLiteral("Play Beep Sound"),
        QStringLiteral("NOURL")};
    saved = AlarmFile::save(QDir(m_folder).filePath(QLatin1String(fileNames[2])), alarm) && saved;

    // The whole list, as Exit saves it: one change of the store.
    for (int i = 0; i < m_alarms.count(); ++i) {
        // Every entry is set first, and only then is the whole list saved, once.
        setAlarm(m_alarms.at(i), i, state);
    }
    saved = m_alarmStore.saveAll() && saved;

    // setValueOf reports failure by throwing; catching it here turns a failure into a false
    // result.
    try {
        m_registry.setValueOf(QLatin1String(registryValue), EasyRegistry::typeString, registryText(state));
    } catch (const std::exception &) {
        saved = false;
    }
    return saved;
}

} // namespace zac
