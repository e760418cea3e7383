#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class QWidget;

namespace zac {

class CalendarModule;
class Clock;
class FileChooser;
class ReminderList;

// File > Export Reminders and File > Import Reminders: the reminder list to and from an
// iCalendar file the user chooses. An import adds each event that lies ahead and then says what
// it added and what it skipped, and why; a file that is no calendar, or a save that fails, is
// reported and changes nothing. The calendar format comes from the calendar module, loaded at the
// first command; without it each command says so and changes nothing.
class CalendarCommands final : public QObject
{
    Q_OBJECT
public:
    // The chooser and the reports belong to mainWindow; modulePath is the calendar module's file.
    CalendarCommands(ReminderList &reminders, const Clock &clock, FileChooser &fileChooser, QWidget *mainWindow,
                     const QString &modulePath, QObject *parent = nullptr);
    ~CalendarCommands() override;

    void exportReminders();
    void importReminders();

    static QString filter();

signals:
    // Reminders were imported: the reminder file is to be saved.
    void imported();
    // What the user was told.
    void reported(const QString &text);

private:
    void report(const QString &text, bool problem);
    void reportNoModule();

    ReminderList &m_reminders;
    const Clock &m_clock;
    FileChooser &m_fileChooser;
    QPointer<QWidget> m_mainWindow;
    std::unique_ptr<CalendarModule> m_module;
};

} // namespace zac
