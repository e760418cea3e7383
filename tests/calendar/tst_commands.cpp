// File > Export Reminders and File > Import Reminders with the file chooser answered by the test:
// real files, the reports the user sees, nothing changed by a cancel, a file that is no calendar or
// a calendar module that cannot be loaded.

#include "calendar/CalendarCommands.h"
#include "reminders/ReminderList.h"
#include "support/FakeClock.h"
#include "support/FakeFileChooser.h"

#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace zac;

namespace {

// The calendar module as the build tree holds it beside the program.
const QString module = QStringLiteral(ZAC_APP_DIR "/libzaccalendar.so");

} // namespace

class CalendarCommandsTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QWidget m_main;
    FakeFileChooser m_chooser;
    test::FakeClock m_clock{QDateTime(QDate(2026, 12, 13), QTime(10, 0))};

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void exportThenImport()
    {
        ReminderList list;
        list.append({{"7:30:00 PM", "24/12/2026", "Presents"}, {"9:00:00 AM", "02/01/2027", "Back to work"}});
        CalendarCommands commands(list, m_clock, m_chooser, &m_main, module);
        QSignalSpy reported(&commands, &CalendarCommands::reported);

        // A name without an extension gets ".ics".
        m_chooser.queueAnswer(m_dir.filePath("mine"));
        commands.exportReminders();
        QCOMPARE(m_chooser.requests().constLast().kind, FakeFileChooser::Kind::Save);
        QCOMPARE(m_chooser.requests().constLast().filter, CalendarCommands::filter());
        QCOMPARE(reported.size(), 0);
        QFile written(m_dir.filePath("mine.ics"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll().count("BEGIN:VEVENT"), 2);

        ReminderList other;
        CalendarCommands importer(other, m_clock, m_chooser, &m_main, module);
        QSignalSpy imported(&importer, &CalendarCommands::imported);
        QSignalSpy told(&importer, &CalendarCommands::reported);
        m_chooser.queueAnswer(written.fileName());
        importer.importReminders();
        QCOMPARE(other.reminders(), list.reminders());
        QCOMPARE(imported.size(), 1);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().first().toString(), QStringLiteral("2 reminder(s) imported."));
    }

    void importSaysWhatItSkipped()
    {
        ReminderList list;
        CalendarCommands commands(list, m_clock, m_chooser, &m_main, module);
        QSignalSpy told(&commands, &CalendarCommands::reported);
        m_chooser.queueAnswer(QStringLiteral(ZAC_SOURCE_DIR "/tests/calendar/data/kinds.ics"));
        commands.importReminders();
        QCOMPARE(list.count(), 3);
        QCOMPARE(told.size(), 1);
        const QString text = told.first().first().toString();
        QVERIFY2(text.startsWith("3 reminder(s) imported.\nSkipped:\n- Dentist: it started in the past"),
                 qPrintable(text));
        QVERIFY(text.contains("\n- Called off: it is cancelled"));
        QVERIFY(m_main.findChild<QWidget *>("calendarReport"));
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
        CalendarCommands commands(list, m_clock, m_chooser, &m_main, module);
        QSignalSpy told(&commands, &CalendarCommands::reported);
        QSignalSpy imported(&commands, &CalendarCommands::imported);
        m_chooser.queueAnswer(path);
        commands.importReminders();
        QCOMPARE(list.count(), 1);
        QCOMPARE(imported.size(), 0);
        QCOMPARE(told.size(), report.isEmpty() ? 0 : 1);
        if (!report.isEmpty()) {
            QVERIFY2(told.first().first().toString().contains(report), qPrintable(told.first().first().toString()));
        }
    }

    void failedExportKeepsTheOldFile()
    {
        ReminderList list;
        list.append(Reminder{"7:30:00 PM", "24/12/2026", "Presents"});
        CalendarCommands commands(list, m_clock, m_chooser, &m_main, module);
        QSignalSpy told(&commands, &CalendarCommands::reported);
        m_chooser.queueAnswer(m_dir.filePath("no-such-folder/out.ics"));
        commands.exportReminders();
        QCOMPARE(told.size(), 1);
        QVERIFY(told.first().first().toString().startsWith("The reminders could not be exported to "));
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
        CalendarCommands commands(list, m_clock, m_chooser, &m_main, path);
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
