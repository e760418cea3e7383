#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

class QWidget;

namespace zac {

class Artwork;
class CalendarModule;
class CalendarReportWindow;
class Clock;
class FileChooser;
class ReminderList;

namespace ReminderCalendar {
struct Import;
}

// File > Export Reminders and File > Import Reminders: the reminder list to and from an
// iCalendar file the user chooses. An import adds each event that lies ahead and then says what
// it added and what it skipped, and why; a file that is no calendar, or a save that fails, is
// reported and changes nothing. The calendar format comes from the calendar module, loaded at the
// first command; without it each command says so and changes nothing.
//
// Reading, expanding and writing a calendar file takes seconds for a calendar of years (a 30 MB
// history of 60,000 events), so that work runs on a worker thread of its own, one command after
// the other, while the clock goes on ticking and answering; an import's reminders join the list on
// the program's thread when it is done. What there is to tell shows in the report window, made at
// its first use (windowMade).
class CalendarCommands final : public QObject
{
    Q_OBJECT
public:
    // The chooser and the file reports belong to mainWindow; modulePath is the calendar module's
    // file.
    CalendarCommands(ReminderList &reminders, const Clock &clock, FileChooser &fileChooser, QWidget *mainWindow,
                     const Artwork &artwork, const QString &modulePath, QObject *parent = nullptr);
    // Calls off the work under way and waits for the worker (a moment: it stops between lines).
    ~CalendarCommands() override;

    // Asks for a file, then exports to it or imports from it.
    void exportReminders();
    void importReminders();
    // The same without asking.
    void exportTo(QString path);
    void importFrom(const QString &path);

    // Whether an export or import is under way.
    bool busy() const { return m_running > 0; }
    // The report window, made at its first use.
    CalendarReportWindow *reportWindow();

    static QString filter();

signals:
    // Reminders were imported: the reminder file is to be saved.
    void imported();
    // What the user was told (the summary, for an import).
    void reported(const QString &text);
    // An export or import has ended, its reminders merged and its report shown.
    void finished();
    // The report window was made, for the skins.
    void windowMade(QWidget *window);

private:
    void importDone(const QString &path, const QString &readError, const ReminderCalendar::Import &result);
    void exportDone(const QString &path, const QString &writeError, const QStringList &left);
    void report(const QString &text, const QStringList &details = {});
    void reportNoModule();
    void runOnWorker(std::function<void()> work);

    ReminderList &m_reminders;
    const Clock &m_clock;
    FileChooser &m_fileChooser;
    QPointer<QWidget> m_mainWindow;
    const Artwork &m_artwork;
    std::unique_ptr<CalendarModule> m_module;
    QPointer<CalendarReportWindow> m_reportWindow;
    // Set when the commands go: the worker stops at its next line or event.
    std::atomic_bool m_stop{false};
    int m_running = 0;
    // One thread, made when work comes and ended when idle: libical is used by one thread at a time.
    QThreadPool m_worker;
};

} // namespace zac
