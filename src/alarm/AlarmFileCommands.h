#pragma once

#include "alarm/AlarmFile.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace zac {

class AlarmSettings;
class FileChooser;

// Save Setting and Open File: the alarm, as the main window and the Options window show it, saved
// to a file the user chooses and opened again. A file that can't be read or is no alarm file, and
// a save that fails, are reported to the user; the alarm and the old file stay as they were.
class AlarmFileCommands final : public QObject
{
    Q_OBJECT
public:
    // The chooser and the reports belong to mainWindow.
    AlarmFileCommands(AlarmSettings &alarm, FileChooser &fileChooser, QWidget *mainWindow, QObject *parent = nullptr);

    // Where several alarms are kept: the one the files save and open into, from now on (the alarm
    // chosen in the Options window's list).
    void setChosenAlarm(std::function<AlarmSettings &()> chosen) { m_chosen = std::move(chosen); }
    AlarmSettings &alarm() const;

    void saveAlarmFile();
    void openAlarmFile();

    // The text the last save prepared, kept also when the chooser was cancelled.
    const QString &saveBuffer() const { return m_saveBuffer; }

signals:
    // A problem was shown to the user.
    void reported(const QString &text);
    // An alarm file was opened into the alarm.
    void opened();

private:
    AlarmFileValues current() const;
    void apply(const AlarmFileValues &values);
    void report(const QString &text);

    AlarmSettings &m_alarm;
    std::function<AlarmSettings &()> m_chosen;
    FileChooser &m_fileChooser;
    QPointer<QWidget> m_mainWindow;
    QString m_saveBuffer;
};

} // namespace zac
