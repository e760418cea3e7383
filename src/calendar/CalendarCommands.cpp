#include "calendar/CalendarCommands.h"

#include "calendar/CalendarModule.h"
#include "common/Clock.h"
#include "platform/FileChooser.h"
#include "reminders/ReminderList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>

namespace zac {

CalendarCommands::CalendarCommands(ReminderList &reminders, const Clock &clock, FileChooser &fileChooser,
                                   QWidget *mainWindow, const QString &modulePath, QObject *parent)
    : QObject(parent), m_reminders(reminders), m_clock(clock), m_fileChooser(fileChooser), m_mainWindow(mainWindow),
      m_module(std::make_unique<CalendarModule>(modulePath))
{
}

CalendarCommands::~CalendarCommands() = default;

QString CalendarCommands::filter()
{
    return tr("Calendar files (*.ics *.ICS)");
}

void CalendarCommands::exportReminders()
{
    ExportCalendar *write = m_module->exporter();
    if (!write) {
        reportNoModule();
        return;
    }
    QString path = m_fileChooser.saveFileName(m_mainWindow, filter());
    if (path.isEmpty()) {
        return;
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".ics"); // calendar programs look for the extension
    }
    QStringList left;
    QByteArray calendar;
    write(m_reminders.reminders(), m_clock.now(), &left, &calendar);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(calendar) != calendar.size() || !file.commit()) {
        report(
            tr("The reminders could not be exported to %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()),
            true);
        return;
    }
    if (!left.isEmpty()) {
        report(tr("These reminders were left out, as their date or time cannot be read:\n%1")
                   .arg(left.join(QLatin1Char('\n'))),
               true);
    }
}

void CalendarCommands::importReminders()
{
    ImportCalendar *read = m_module->importer();
    if (!read) {
        reportNoModule();
        return;
    }
    const QString path = m_fileChooser.openFileName(m_mainWindow, filter());
    if (path.isEmpty()) {
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report(tr("%1 could not be read: %2").arg(QDir::toNativeSeparators(path), file.errorString()), true);
        return;
    }
    ReminderCalendar::Import result;
    read(file.readAll(), m_clock.now(), &result);
    if (!result.error.isEmpty()) {
        report(tr("%1 could not be imported. %2").arg(QDir::toNativeSeparators(path), result.error), true);
        return;
    }
    m_reminders.append(result.reminders);
    if (!result.reminders.isEmpty()) {
        emit imported();
    }
    QString text = tr("%n reminder(s) imported.", nullptr, int(result.reminders.size()));
    if (!result.skipped.isEmpty()) {
        text += QLatin1Char('\n') + tr("Skipped:");
        for (const auto &skipped : result.skipped) {
            const QString summary = skipped.summary.isEmpty() ? tr("(an event without a summary)") : skipped.summary;
            text += QStringLiteral("\n- ") + summary + QStringLiteral(": ") + skipped.reason;
        }
    }
    report(text, false);
}

void CalendarCommands::reportNoModule()
{
    report(tr("Calendar files cannot be exported or imported: the calendar part of the program cannot be "
              "loaded (%1).")
               .arg(m_module->error()),
           true);
}

void CalendarCommands::report(const QString &text, bool problem)
{
    auto *box = new QMessageBox(problem ? QMessageBox::Warning : QMessageBox::Information,
                                QStringLiteral("Zorvane Alarm Clock"), text, QMessageBox::Ok, m_mainWindow);
    box->setObjectName(QStringLiteral("calendarReport"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    emit reported(text);
}

} // namespace zac
