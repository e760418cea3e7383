// The four ways to the alarm files in the running program: the Open File and Save Setting tool
// images and the File drop-down's Open and Save; and the drop-down's way to the calendar files.

#include "app/Application.h"
#include "app/FileMenu.h"
#include "app/MainWindow.h"
#include "calendar/CalendarCommands.h"
#include "common/TimeText.h"
#include "options/AlarmPage.h"
#include "options/OptionsWindow.h"
#include "reminders/ReminderDates.h"
#include "support/FakeClock.h"
#include "support/FakePlatform.h"
#include "support/Windows.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zac;
using zac::test::child;
using zac::test::FakeClock;
using zac::test::topLevel;

namespace {

// Reads the named child's "text" property as a string, so one helper serves the labels, menu items
// and line edits alike.
QString textOf(QWidget *window, const char *name)
{
    return child(window, name)->property("text").toString();
}

// Fails when the control was not found, then polls with the default QTRY timeout until it is
// enabled before handing the click to test::click, so a click never lands before the control can
// take it.
void click(QWidget *w)
{
    QVERIFY(w);
    // A control comes alive one turn of the event loop after its request is connected.
    QTRY_VERIFY(w->isEnabled());
    test::click(w);
}

// Returns the whole file, or the text "<absent>" when it cannot be opened, so a missing file shows
// up by name in a failed comparison instead of as empty bytes.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

} // namespace

// Drives the running application through its file chooser, which answers each request with a path
// queued beforehand and records every request it gets.
class TestAlarmFileMenu : public QObject
{
    Q_OBJECT
private slots:
    // The chooser pointer is taken before the platform is moved into the Application, so answers
    // can still be queued and requests read afterwards.
    void toolImagesAndFileMenu()
    {
        QTemporaryDir config;
        QTemporaryDir files;
        FakeClock clock(QDate(2026, 12, 14), QTime(9, 0));
        SecondTicker ticker(clock);
        FakePlatform fakes;
        FakeFileChooser *chooser = fakes.fileChooser;
        Application app(clock, ticker, std::move(fakes.platform), AppPaths(QStringLiteral(ZAC_APP_DIR), config.path()));
        app.load();
        auto *main = topLevel<MainWindow>("Form1");
        auto *options = app.optionsWindow();
        QVERIFY(main && options);
        FileMenu *menu = main->fileMenu();

        // Save Setting writes the alarm as the windows show it.
        options->alarmPage()->setPickerTime(QTime(7, 30));
        static_cast<QLineEdit *>(child(options, "Text1"))->setText("Tea, now");
        // OK applies the picked 7:30 and the typed message before anything is saved.
        options->ok();
        const QString first = files.filePath("first.dat");
        chooser->queueAnswer(first);
        // Showing the drop-down first lets the next check prove that the tool image closes it too.
        menu->show();
        click(child(main, "Image3"));
        QVERIFY(menu->isHidden());
        // Seven CRLF-ended lines: the time, N/A, NOEXE, the message in quotes, the frequency, the
        // action and NOURL.
        QCOMPARE(bytesOf(first),
                 QByteArray("7:30:00 AM\r\nN/A\r\nNOEXE\r\n\"Tea, now\"\r\nOnce\r\nPlay Beep Sound\r\nNOURL\r\n"));

        // File > Save does the same.
        const QString second = files.filePath("second");
        // The answer has no extension and bytesOf reads exactly that path, so the save keeps the
        // name as chosen.
        chooser->queueAnswer(second);
        menu->show();
        click(child(menu, "Label4"));
        QVERIFY(menu->isHidden());
        QCOMPARE(bytesOf(second), bytesOf(first));

        // Open File and File > Open read a file back; the alarm switch stays off.
        click(child(main, "Label9"));
        QVERIFY(!main->alarmOn());
        // Written by hand with an upper-case .DAT extension, an unquoted message and a shutdown
        // action; reading it must still leave the alarm off.
        QFile other(files.filePath("other.DAT"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("9:15:00 PM\r\nN/A\r\nNOEXE\r\nLate\r\nEvery Hour\r\nShut Down Windows\r\nNOURL\r\n");
        other.close();
        chooser->queueAnswer(other.fileName());
        click(child(main, "Image2"));
        QCOMPARE(textOf(main, "Label1"), QString("9:15:00 PM"));
        QCOMPARE(textOf(main, "Label8"), QString("Late"));
        // The action read lands in the options window: the combo shows it and Label15 describes
        // it.
        QCOMPARE(static_cast<QComboBox *>(child(options, "Combo2"))->currentText(), QString("Shut Down Windows"));
        QCOMPARE(textOf(options, "Label15"), QString("This action will shut down your PC automatically"));
        QVERIFY(!main->alarmOn());

        // Reading the first file back replaces every field the other file set, the action's
        // description included.
        chooser->queueAnswer(first);
        menu->show();
        click(child(menu, "Label3"));
        QVERIFY(menu->isHidden());
        QCOMPARE(textOf(main, "Label1"), QString("7:30:00 AM"));
        QCOMPARE(textOf(main, "Label8"), QString("Tea, now"));
        QCOMPARE(textOf(options, "Label15"), QString("Beep sound will be played"));
        QVERIFY(!main->alarmOn());

        // Four answers were queued and four requests come back: Image3, Label4, Image2 and Label3
        // each asked once, and the Label9 click asked none.
        QCOMPARE(chooser->requests().size(), 4);
        for (const auto &request : chooser->requests()) {
            QCOMPARE(request.filter, QString("DAT (*.DAT)"));
            QCOMPARE(request.parent.data(), main);
        }
    }

    // File > Export Reminders and File > Import Reminders reach the calendar files through the
    // file chooser, and the drop-down closes after the pick.
    void remindersItems_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("written"); // the file the pick writes
        QTest::addColumn<QByteArray>("holds");
        // Export answers the bare name out and expects out.ics in the files folder; Import answers
        // an absolute calendar file from the source tree and expects its entries in the config
        // folder's rmd.ini.
        QTest::newRow("Export Reminders") << "mnuExportReminders"
                                          << "Export Reminders..." << true << "out"
                                          << "out.ics" << QByteArray("SUMMARY:Presents");
        QTest::newRow("Import Reminders")
            << "mnuImportReminders"
            << "Import Reminders..." << false << QStringLiteral(ZAC_SOURCE_DIR "/tests/calendar/data/kinds.ics")
            << "rmd.ini" << QByteArray("|Carols\"\r\n");
    }
    void remindersItems()
    {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(bool, save);
        QFETCH(QString, answer);
        QFETCH(QString, written);
        QFETCH(QByteArray, holds);
        QTemporaryDir config;
        QTemporaryDir files;
        FakeClock clock(QDate(2026, 12, 14), QTime(9, 0));
        // A reminder for 24 December 2026 at 19:30 with the text Presents is written before load
        // as a quoted time|date|text line ending in CRLF, so both rows can check it survives.
        QFile rmd(config.filePath("rmd.ini"));
        QVERIFY(rmd.open(QIODevice::WriteOnly));
        rmd.write(QStringLiteral("\"%1|%2|Presents\"\r\n")
                      .arg(timeText(QTime(19, 30)), ReminderDates::dateText(QDate(2026, 12, 24)))
                      .toUtf8());
        rmd.close();
        SecondTicker ticker(clock);
        FakePlatform fakes;
        FakeFileChooser *chooser = fakes.fileChooser;
        Application app(clock, ticker, std::move(fakes.platform), AppPaths(QStringLiteral(ZAC_APP_DIR), config.path()));
        app.load();
        auto *main = topLevel<MainWindow>("Form1");
        QVERIFY(main);
        FileMenu *menu = main->fileMenu();

        // A relative answer is placed in the files folder; the import's absolute path is used as
        // it is.
        chooser->queueAnswer(QDir::isAbsolutePath(answer) ? answer : files.filePath(answer));
        main->show();
        click(child(main, "Label10"));
        QVERIFY(menu->isVisible());
        QCOMPARE(textOf(menu, qPrintable(item)), caption);
        // The spy exists before the click so a finished signal sent during it is still counted;
        // wait() then uses QSignalSpy's default timeout.
        QSignalSpy done(app.calendarCommands(), &CalendarCommands::finished);
        click(child(menu, qPrintable(item)));
        QVERIFY(menu->isHidden());
        QVERIFY(done.wait()); // the file is written or read on the calendar's worker

        QCOMPARE(chooser->requests().size(), 1);
        const auto &request = chooser->requests().constFirst();
        // Export must ask for a save and Import for an open, both with the calendar filter and the
        // main window as parent.
        QCOMPARE(request.kind, save ? FakeFileChooser::Kind::Save : FakeFileChooser::Kind::Open);
        QCOMPARE(request.filter, CalendarCommands::filter());
        QCOMPARE(request.parent.data(), main);
        // Export writes where the chooser pointed; Import writes into the config folder's reminder
        // file.
        const QByteArray bytes = bytesOf(save ? files.filePath(written) : config.filePath(written));
        QVERIFY2(bytes.contains(holds), bytes.constData());
        QVERIFY(bytes.contains("Presents")); // the reminders that were there stay
    }
};

QTEST_MAIN(TestAlarmFileMenu)
#include "tst_filemenu.moc"
