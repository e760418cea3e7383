/*
 * Runs calendar export and import away from the program's thread. Each command checks the module,
 * copies the reminders and the time, and hands a closure to a pool of one thread. The closure does
 * the file work and the module call, then queues exportDone or importDone back onto this object's
 * thread. There m_running drops, the outcome is reported and finished is emitted. m_stop is shared
 * with the worker so the destructor can cut an import short, and reports go to a window made at
 * its first use.
 */
#include "calendar/CalendarCommands.h"

#include "calendar/CalendarModule.h"
#include "calendar/CalendarReportWindow.h"
#include "calendar/ImportReport.h"
#include "common/Clock.h"
#include "platform/FileChooser.h"
#include "reminders/ReminderList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zac {

CalendarCommands::CalendarCommands(ReminderList &reminders, const Clock &clock, FileChooser &fileChooser,
                                   QWidget *mainWindow, const Artwork &artwork, const QString &modulePath,
                                   QObject *parent)
    : QObject(parent), m_reminders(reminders), m_clock(clock), m_fileChooser(fileChooser), m_mainWindow(mainWindow),
      m_artwork(artwork), m_module(std::make_unique<CalendarModule>(modulePath))
{
    // With one thread at most, commands queue and run one after the other, and the module's
    // functions never run side by side.
    m_worker.setMaxThreadCount(1);
    // The thread ends soon after its work: a clock waiting in the tray keeps no thread for it.
    m_worker.setExpiryTimeout(2000);
}

CalendarCommands::~CalendarCommands()
{
    // This is set before waiting. An import under way sees it inside the module, and afterwards
    // queues no result, so waitForDone does not wait out a whole file.
    m_stop = true;
    m_worker.waitForDone();
    // The report window is made without a parent, so it is deleted here; the QPointer is null if
    // the window is already gone.
    delete m_reportWindow;
}

QString CalendarCommands::filter()
{
    return tr("Calendar files (*.ics *.ICS)");
}

void CalendarCommands::runOnWorker(std::function<void()> work)
{
    // The count is raised before the work is queued, so busy() is true at once; it is lowered in
    // exportDone or importDone, on this thread.
    ++m_running;
    m_worker.start(std::move(work));
}

void CalendarCommands::exportReminders()
{
    if (!m_module->exporter()) {
        reportNoModule();
        return;
    }
    // An empty path, when no file was chosen, does nothing.
    const QString path = m_fileChooser.saveFileName(m_mainWindow, filter());
    if (!path.isEmpty()) {
        exportTo(path);
    }
}

void CalendarCommands::exportTo(QString path)
{
    // The module is checked again, because exportTo can be called directly without going through
    // exportReminders.
    ExportCalendar *write = m_module->exporter();
    if (!write) {
        reportNoModule();
        return;
    }
    // For example, "reminders" becomes "reminders.ics", while "reminders.txt" keeps its own
    // suffix.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".ics"); // calendar programs look for the extension
    }
    // The reminders and the time are copied into the closure on this thread, so the worker never
    // reads the live list.
    runOnWorker([this, write, path, reminders = m_reminders.reminders(), now = m_clock.now()] {
        QStringList left;
        QByteArray calendar;
        // left gathers the reminders the module could not write; they are reported only when the
        // file itself was saved.
        write(reminders, now, &left, &calendar);
        // Written beside the file and renamed over it: a failed export leaves what was there. The
        // bytes wait in a buffer until flushed, and a flush that fails inside commit() (a full
        // disk) would go unnoticed and put an empty file in place: flush and check first.
        QSaveFile file(path);
        QString error;
        if (!file.open(QIODevice::WriteOnly) || file.write(calendar) != calendar.size() || !file.flush() ||
            !file.commit()) {
            error = file.errorString();
        }
        // The result is queued to this object's thread, so the report window and the signals are
        // touched only there.
        QMetaObject::invokeMethod(
            this, [this, path, error, left] { exportDone(path, error, left); }, Qt::QueuedConnection);
    });
}

void CalendarCommands::exportDone(const QString &path, const QString &writeError, const QStringList &left)
{
    --m_running;
    if (!writeError.isEmpty()) {
        report(tr("The reminders could not be exported to %1: %2").arg(QDir::toNativeSeparators(path), writeError));
    } else if (!left.isEmpty()) {
        report(tr("These reminders were left out, as their date or time cannot be read:\n%1")
                   .arg(left.join(QLatin1Char('\n'))));
    }
    emit finished();
}

void CalendarCommands::importReminders()
{
    if (!m_module->importer()) {
        reportNoModule();
        return;
    }
    const QString path = m_fileChooser.openFileName(m_mainWindow, filter());
    if (!path.isEmpty()) {
        importFrom(path);
    }
}

void CalendarCommands::importFrom(const QString &path)
{
    ImportCalendar *read = m_module->importer();
    if (!read) {
        reportNoModule();
        return;
    }
    runOnWorker([this, read, path, now = m_clock.now()] {
        QString error;
        auto result = std::make_shared<ReminderCalendar::Import>();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            // The module is handed m_stop to poll while it reads, so a large file does not hold up
            // the destructor.
            read(file.readAll(), now, &m_stop, result.get());
        } else {
            error = file.errorString();
        }
        // A stopped import queues nothing, so no call reaches an object that is being destroyed.
        if (m_stop) {
            return; // the commands are going: nothing is merged
        }
        QMetaObject::invokeMethod(
            this, [this, path, error, result] { importDone(path, error, *result); }, Qt::QueuedConnection);
    });
}

void CalendarCommands::importDone(const QString &path, const QString &readError, const ReminderCalendar::Import &result)
{
    --m_running;
    // A file that could not be opened is reported first, then a calendar the module rejected; only
    // when neither happened are the reminders merged.
    if (!readError.isEmpty()) {
        report(tr("%1 could not be read: %2").arg(QDir::toNativeSeparators(path), readError));
    } else if (!result.error.isEmpty()) {
        report(tr("%1 could not be imported. %2").arg(QDir::toNativeSeparators(path), result.error));
    } else {
        m_reminders.append(result.reminders);
        // imported() fires only when something was added, so importing a calendar with nothing
        // ahead saves no file, though its report is still shown.
        if (!result.reminders.isEmpty()) {
            emit imported();
        }
        const ImportReport text(result);
        report(text.summary(), text.details());
    }
    emit finished();
}

void CalendarCommands::reportNoModule()
{
    // The loader's own error text is placed in the message, so the user sees why the module failed
    // to load.
    report(tr("Calendar files cannot be exported or imported: the calendar part of the program cannot be "
              "loaded (%1).")
               .arg(m_module->error()));
}

CalendarReportWindow *CalendarCommands::reportWindow()
{
    // The window is made once and announced through windowMade, so its owner can skin it.
    if (!m_reportWindow) {
        m_reportWindow = new CalendarReportWindow(m_artwork);
        emit windowMade(m_reportWindow);
    }
    return m_reportWindow;
}

void CalendarCommands::report(const QString &text, const QStringList &details)
{
    reportWindow()->showReport(text, details);
    emit reported(text);
}

} // namespace zac
