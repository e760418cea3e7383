// File > Export Reminders and File > Import Reminders with the file chooser answered by the test:
// real files, the reports the user sees, nothing changed by a cancel, a file that is no calendar or
// a calendar module that cannot be loaded, a full disk; the work done on the worker thread while
// the program's own thread goes on.

#include "calendar/CalendarCommands.h"
#include "calendar/CalendarReportWindow.h"
#include "common/TimeText.h"
#include "reminders/ReminderDates.h"
#include "reminders/ReminderList.h"
#include "skins/Artwork.h"
#include "support/FakeClock.h"
#include "support/FakeFileChooser.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTimer>
#include <QWidget>

#include <optional>

using namespace zac;

namespace {

// The calendar module as the build tree holds it beside the program.
const QString module = QStringLiteral(ZAC_APP_DIR "/libzaccalendar.so");

// A calendar of `events` events a day apart, all past but the last three; two are cancelled.
void writeHistory(const QString &path, int events)
{
    QByteArray bytes = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example//History//EN\r\n";
    const QDate first = QDate(2026, 1, 1).addDays(-events);
    for (int i = 0; i < events; ++i) {
        const QDate day = i < events - 3 ? first.addDays(i) : QDate(2027, 1, 1).addDays(i);
        bytes += "BEGIN:VEVENT\r\nUID:" + QByteArray::number(i) + "@example.org\r\nDTSTAMP:20261201T120000Z\r\n";
        bytes += "DTSTART:" + day.toString(u"yyyyMMdd").toLatin1() + "T090000Z\r\n";
        bytes += "SUMMARY:Meeting " + QByteArray::number(i) + "\r\n";
        bytes += "DESCRIPTION:Agenda: the figures\\, the plan\\; what comes next.\r\n";
        if (i == 7 || i == 8) {
            bytes += "STATUS:CANCELLED\r\n";
        }
        bytes += "END:VEVENT\r\n";
    }
    bytes += "END:VCALENDAR\r\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("Cannot write %s", qPrintable(path));
    }
}

// Waits for the command under way to end (its report shown).
bool waitUntilDone(CalendarCommands &commands)
{
    if (!commands.busy()) {
        return true;
    }
    QSignalSpy finished(&commands, &CalendarCommands::finished);
    return finished.wait(30000) && !commands.busy();
}

} // namespace

class CalendarCommandsTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QWidget m_main;
    FakeFileChooser m_chooser;
    test::FakeClock m_clock{QDateTime(QDate(2026, 12, 13), QTime(10, 0))};
    const Artwork m_artwork{QStringLiteral(ZAC_APP_DIR)};

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void exportThenImport()
    {
        ReminderList list;
        list.append({{"7:30:00 PM", "24/12/2026", "Presents"}, {"9:00:00 AM", "02/01/2027", "Back to work"}});
        CalendarCommands commands(list, m_clock, m_chooser, &m_main, m_artwork, module);
        QSignalSpy reported(&commands, &CalendarCommands::reported);

        // A name without an extension gets ".ics".
        m_chooser.queueAnswer(m_dir.filePath("mine"));
        commands.exportReminders();
        QVERIFY(waitUntilDone(commands));
        QCOMPARE(m_chooser.requests().constLast().kind, FakeFileChooser::Kind::Save);
        QCOMPARE(m_chooser.requests().constLast().filter, CalendarCommands::filter());
        QCOMPARE(reported.size(), 0);
        QFile written(m_dir.filePath("mine.ics"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll().count("BEGIN:VEVENT"), 2);

        ReminderList other;
        CalendarCommands importer(other, m_clock, m_chooser, &m_main, m_artwork, module);
        QSignalSpy imported(&importer, &CalendarCommands::imported);
        QSignalSpy told(&importer, &CalendarCommands::reported);
        m_chooser.queueAnswer(written.fileName());
        importer.importReminders();
        QVERIFY(waitUntilDone(importer));
        QCOMPARE(other.reminders(), list.reminders());
        QCOMPARE(imported.size(), 1);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().first().toString(), QStringLiteral("2 reminder(s) imported."));
    }

    void importSaysWhatItSkipped()
    {
        ReminderList list;
        CalendarCommands commands(list, m_clock, m_chooser, &m_main, m_artwork, module);
        QSignalSpy told(&commands, &CalendarCommands::reported);
        m_chooser.queueAnswer(QStringLiteral(ZAC_SOURCE_DIR "/tests/calendar/data/kinds.ics"));
        commands.importReminders();
        QVERIFY(waitUntilDone(commands));
        QCOMPARE(list.count(), 3);
        QCOMPARE(told.size(), 1);
        const QString text = told.first().first().toString();
        const QDateTime dentist = QDateTime(QDate(2026, 12, 1), QTime(9, 0), QTimeZone::utc()).toLocalTime();
        QCOMPARE(text, "3 reminder(s) imported.\n2 event(s) skipped:\n  1 started in the past\n  1 cancelled\n"
                       "- Dentist: it started in the past (" +
                           ReminderDates::dateText(dentist.date()) + " " + timeText(dentist.time()) +
                           ")\n- Called off: it is cancelled");
        CalendarReportWindow *window = commands.reportWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->text(), text);
    }

    void nothingChanges_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("report");
        QTest::newRow("cancelled") << "" << QByteArray() << "";
        QTest::newRow("no calendar") << "notes.ics" << QByteArray("Buy milk\n") << "This is not an iCalendar file";
        QTest::newRow("missing file") << "gone.ics" << QByteArray() << "could not be read";
    }
    void nothingChanges()
    {
        QFETCH(QString, answer);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, report);
        const QString path = answer.isEmpty() ? QString() : m_dir.filePath(answer);
        if (!bytes.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        ReminderList list;
        list.append(Reminder{"7:30:00 PM", "24/12/2026", "Kept"});
        CalendarCommands commands(list, m_clock, m_chooser, &m_main, m_artwork, module);
        QSignalSpy told(&commands, &CalendarCommands::reported);
        QSignalSpy imported(&commands, &CalendarCommands::imported);
        m_chooser.queueAnswer(path);
        commands.importReminders();
        QVERIFY(waitUntilDone(commands));
        QCOMPARE(list.count(), 1);
        QCOMPARE(imported.size(), 0);
        QCOMPARE(told.size(), report.isEmpty() ? 0 : 1);
        if (!report.isEmpty()) {
            QVERIFY2(told.first().first().toString().contains(report), qPrintable(told.first().first().toString()));
        }
    }

    // An export that cannot be written (no such folder, a full disk) says so and leaves the folder
    // as it was: the old file whole, no empty or cut-off file in place of a new one.
    void failedExport_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("limit"); // bytes a file may grow to; 0: no limit
        QTest::newRow("no such folder") << "no-such-folder/out.ics" << QByteArray() << 0;
        QTest::newRow("full disk, new file") << "full.ics" << QByteArray() << 64;
        QTest::newRow("full disk, old file") << "kept.ics" << QByteArray("BEGIN:VCALENDAR old") << 64;
    }
    void failedExport()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, before);
        QFETCH(int, limit);
        const QString path = m_dir.filePath(name);
        if (!before.isEmpty()) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(before);
        }
        ReminderList list;
        list.append(Reminder{"7:30:00 PM", "24/12/2026", "Presents"});
        CalendarCommands commands(list, m_clock, m_chooser, &m_main, m_artwork, module);
        QSignalSpy told(&commands, &CalendarCommands::reported);
        m_chooser.queueAnswer(path);
        {
            std::optional<test::FileSizeLimit> full;
            if (limit > 0) {
                full.emplace(rlim_t(limit));
                QVERIFY(full->applied());
            }
            commands.exportReminders();
            QVERIFY(waitUntilDone(commands));
        }
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().first().toString().startsWith("The reminders could not be exported to " + path + ": "),
                 qPrintable(told.first().first().toString()));
        QVERIFY(commands.reportWindow()->isVisible());
        QFile after(path);
        QCOMPARE(after.exists(), !before.isEmpty());
        if (after.exists()) {
            QVERIFY(after.open(QIODevice::ReadOnly));
            QCOMPARE(after.readAll(), before);
        }
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList({QFileInfo(path).fileName() + "*"}, QDir::Files),
                 after.exists() ? QStringList{QFileInfo(path).fileName()} : QStringList{});
    }

    // A calendar of years (here 20,000 events, all but three past) is read on the worker: the
    // command returns at once, the program's thread goes on (its timer keeps firing), and the
    // reminders join the list when the work is done. The report stays a summary of a few lines
    // in the window of the program's own size; Details shows every skipped event in it.
    void bigImportLeavesTheProgramFree()
    {
        const QString path = m_dir.filePath("history.ics");
        writeHistory(path, 20000);
        ReminderList list;
        CalendarCommands commands(list, m_clock, m_chooser, &m_main, m_artwork, module);
        QSignalSpy told(&commands, &CalendarCommands::reported);
        QSignalSpy imported(&commands, &CalendarCommands::imported);
        int ticksWhileBusy = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] { ticksWhileBusy += commands.busy() ? 1 : 0; });
        ticker.start(5);

        commands.importFrom(path);
        QVERIFY(commands.busy());
        QCOMPARE(list.count(), 0);
        QVERIFY(waitUntilDone(commands));
        QVERIFY2(ticksWhileBusy > 0, "the program's thread waited for the import");
        QCOMPARE(list.count(), 3);
        QCOMPARE(imported.size(), 1);

        QCOMPARE(told.size(), 1);
        const QStringList lines = told.first().first().toString().split(QLatin1Char('\n'));
        QCOMPARE(lines.mid(0, 4), (QStringList{"3 reminder(s) imported.", "19997 event(s) skipped:",
                                               "  19995 started in the past", "  2 cancelled"}));
        QCOMPARE(lines.at(4), "The first 5:");
        QVERIFY2(lines.at(5).startsWith("- Meeting 0: it started in the past ("), qPrintable(lines.at(5)));
        QCOMPARE(lines.constLast(), "Details lists all of them.");
        QCOMPARE(lines.size(), 11);

        CalendarReportWindow *window = commands.reportWindow();
        QVERIFY(window->isVisible());
        QVERIFY2(window->width() <= 800 && window->height() <= 600, "the report is larger than a small screen");
        QCOMPARE(window->text(), lines.join(QLatin1Char('\n')));
        // The list goes in a slice at a time, the program's thread free between them.
        window->toggleDetails();
        QVERIFY(window->showsDetails());
        QVERIFY(!window->detailsComplete());
        QTRY_VERIFY_WITH_TIMEOUT(window->detailsComplete(), 60000);
        const QStringList details = window->text().split(QLatin1Char('\n'));
        QCOMPARE(details.size(), 1 + 19997);
        QVERIFY(details.contains("- Meeting 7: it is cancelled"));
        QVERIFY(window->width() <= 800 && window->height() <= 600);
        window->toggleDetails();
        QCOMPARE(window->text(), lines.join(QLatin1Char('\n')));
    }

    // Quitting in the middle of an import calls it off: the commands go at once and nothing joins
    // the list.
    void quittingCallsTheImportOff()
    {
        const QString path = m_dir.filePath("history-to-quit.ics");
        writeHistory(path, 20000);
        ReminderList list;
        {
            CalendarCommands commands(list, m_clock, m_chooser, &m_main, m_artwork, module);
            commands.importFrom(path);
            QVERIFY(commands.busy());
        }
        QTest::qWait(0);
        QCOMPARE(list.count(), 0);
    }

    // Without its calendar module the program says so and asks for no file: the list and the
    // folder stay as they are.
    void withoutTheModule_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << m_dir.filePath("no-such-module.so");
        QTest::newRow("not a module") << m_dir.filePath("broken.so");
    }
    void withoutTheModule()
    {
        QFETCH(QString, path);
        QFile broken(m_dir.filePath("broken.so"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a shared object");
        broken.close();
        ReminderList list;
        list.append(Reminder{"7:30:00 PM", "24/12/2026", "Kept"});
        CalendarCommands commands(list, m_clock, m_chooser, &m_main, m_artwork, path);
        QSignalSpy told(&commands, &CalendarCommands::reported);
        const qsizetype asked = m_chooser.requests().size();
        commands.exportReminders();
        commands.importReminders();
        QCOMPARE(m_chooser.requests().size(), asked);
        QCOMPARE(list.count(), 1);
        QCOMPARE(told.size(), 2);
        for (const auto &report : told) {
            QVERIFY2(report.first().toString().startsWith(
                         "Calendar files cannot be exported or imported: the calendar part of the program cannot be "
                         "loaded ("),
                     qPrintable(report.first().toString()));
        }
    }
};

QTEST_MAIN(CalendarCommandsTest)
#include "tst_commands.moc"
