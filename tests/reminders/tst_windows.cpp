// The reminder windows on the offscreen platform: the Reminder page of the Options window, the
// Add Reminder window, Remove, and the reminder window that announces due reminders.

#include "alarm/AlarmSettings.h"
#include "common/SecondTicker.h"
#include "common/TimeText.h"
#include "options/OptionsWindow.h"
#include "reminders/AddReminderWindow.h"
#include "reminders/ReminderDates.h"
#include "reminders/ReminderList.h"
#include "reminders/ReminderPage.h"
#include "reminders/ReminderStore.h"
#include "reminders/ReminderTableModel.h"
#include "reminders/ReminderWindow.h"
#include "reminders/Reminders.h"
#include "skins/Artwork.h"
#include "skins/SkinApplier.h"
#include "support/FakeClock.h"
#include "support/FakePlatform.h"
#include "support/Layout.h"
#include "support/Windows.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDateEdit>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTimeZone>

using namespace zac;
using zac::test::child;
using zac::test::click;
namespace layout = zac::test::layout;

namespace {

// The fixed day the fake clock starts on; add() uses it as the default date, so a note added at
// 9:00:02 falls due on the second tick after the Rig is built at 9:00:00.
const QDate today(2026, 12, 24);
// The sound Reminders is given for announcements; dueReminderIsAnnounced expects the fake log to
// record playFile with exactly this path.
const QString notifyPath = QStringLiteral(ZAC_APP_DIR "/notify.wav");

// The Options window with its reminders, on a ticker over a fake clock; nothing is shown.
struct Rig
{
    // Builds everything in the order the later steps need: the Options window exists before
    // createWindows hangs the reminder windows on its Reminder page, and the pickers are primed
    // before any test opens the Add Reminder window.
    Rig()
    {
        owner.resize(347, 237);
        options = new OptionsWindow(artwork, alarm, *fakes.mediaPlayer, *fakes.fileChooser, &owner);
        reminders =
            std::make_unique<Reminders>(ticker, *fakes.sounds, dir.filePath(QStringLiteral("rmd.ini")), notifyPath);
        // The Add Reminder and reminder windows get the Options window as parent;
        // addReminderWindow checks that Form8's parentWidget is rig.options.
        reminders->createWindows(artwork, options->page(OptionsWindow::Page::Reminder), options);
        // Leaving the Options window saves the list; addedRemindersReachTheFile relies on cancel()
        // writing rmd.ini at once through this connection.
        QObject::connect(options, &OptionsWindow::left, reminders.get(), &Reminders::save);
        // Seeds the Add Reminder pickers with the start moment, which is why a fresh window shows
        // 9:00:00 on today.
        reminders->primePickers(clock.now());
        // The temporary directory is new, so there is no rmd.ini to read yet.
        reminders->load();
        // Handles the starting second before any test ticks.
        ticker.process();
    }

    // Steps the fake clock one second at a time and processes each step, so every second passes
    // through the ticker; for example, tickSeconds(2) from 9:00:00 processes 9:00:01 and then
    // 9:00:02.
    void tickSeconds(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.advance(1);
            ticker.process();
        }
    }

    QByteArray fileBytes() const
    {
        QFile file(dir.filePath(QStringLiteral("rmd.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    // The notes of the list in its own order, the form most tests compare against.
    QStringList messages() const
    {
        QStringList list;
        for (const Reminder &r : reminders->list().reminders()) {
            list << r.remindMessage;
        }
        return list;
    }

    // Appends straight to the list, bypassing the Add Reminder window; the time and date become
    // the text forms the file keeps, e.g. 18:30:15 becomes "6:30:15 PM" and today becomes
    // "12/24/2026".
    void add(const QString &note, const QTime &time, const QDate &date = today)
    {
        reminders->list().append(Reminder{timeText(time), ReminderDates::dateText(date), note});
    }

    // A fresh directory for each Rig, so no test sees another's rmd.ini.
    QTemporaryDir dir;
    Artwork artwork{QStringLiteral(ZAC_APP_DIR)};
    FakePlatform fakes;
    AlarmSettings alarm;
    // Starts at 9:00:00 UTC on today and moves only when a test advances it.
    test::FakeClock clock{QDateTime(today, QTime(9, 0, 0), QTimeZone::utc())};
    // Reads the fake clock and reports seconds only when process() is called.
    SecondTicker ticker{clock};
    QWidget owner;
    // Owned by owner as its Qt parent, so it is deleted along with owner.
    OptionsWindow *options = nullptr;
    // As the last member it is destroyed first, while the ticker, clock and windows it was given
    // still exist.
    std::unique_ptr<Reminders> reminders;
};

} // namespace

// Each slot builds its own Rig, so no state carries from one test to the next apart from the
// default locale.
class ReminderWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    // The C locale makes time and date texts such as "9:00:01 AM" and "12/24/2026" predictable;
    // the locale test sets its own and restores this one.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void reminderPageShowsListClockAndButtons()
    {
        Rig rig;
        rig.options->showOptions();
        // Page 3 is the one holding the reminder list, as the visible ListView1 below confirms.
        rig.options->showPage(3);
        auto *view = child<QTableView>(rig.options, "ListView1");
        QVERIFY(view);
        QVERIFY(view->isVisible());
        QCOMPARE(view->size(), layout::reminderList.px());
        const QStringList headers{"Time", "Date", "Message"};
        // The three column widths add up to 332 pixels.
        const QList<int> widths{67, 73, 192};
        for (int column = 0; column < 3; ++column) {
            QCOMPARE(view->model()->headerData(column, Qt::Horizontal).toString(), headers[column]);
            QCOMPARE(view->columnWidth(column), widths[column]);
        }
        // One second after the 9:00:00 start, the page's clock label reads 9:00:01 AM.
        rig.tickSeconds(1);
        QCOMPARE(child<QLabel>(rig.options, "Label22")->text(), QStringLiteral("9:00:01 AM"));
        QCOMPARE(child(rig.options, "ImgAdd")->toolTip(), QStringLiteral("Add Reminder"));
        QCOMPARE(child(rig.options, "lblAdd")->toolTip(), QStringLiteral("Add Reminder"));
        QCOMPARE(child(rig.options, "ImgRemove")->toolTip(), QStringLiteral("Remove Reminder"));
        QCOMPARE(child<QLabel>(rig.options, "lblRemove")->text(), QStringLiteral("Remove"));

        // Added later-first on purpose: the model must list the 8:00 one first, and at 9:00:02
        // that one is already past.
        rig.add(QStringLiteral("later"), QTime(10, 0, 0));
        rig.add(QStringLiteral("earlier"), QTime(8, 0, 0));
        rig.tickSeconds(1);
        // In the order they fall due; the one already past greyed.
        QCOMPARE(view->model()->rowCount(), 2);
        QCOMPARE(view->model()->index(0, 2).data().toString(), QStringLiteral("earlier"));
        // Only the past row gets a foreground colour; the future row has none set at all.
        QCOMPARE(view->model()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
        QVERIFY(!view->model()->index(1, 0).data(Qt::ForegroundRole).isValid());
    }

    // Opening, Add, Cancel and Close of the Add Reminder window.
    void addReminderWindow_data()
    {
        // press is the object name of the control clicked in Form8, note is the text typed, and
        // messages is the list expected afterwards.
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("Add") << "Label1"
                             << "Milk" << QStringList{"Milk"};
        QTest::newRow("Add on the image") << "ImgOk"
                                          << "Milk" << QStringList{"Milk"};
        // An empty note is still added, as one reminder with an empty message.
        QTest::newRow("Add with an empty note") << "Label1"
                                                << "" << QStringList{""};
        // Label11, ImgCancel and Image1 all close the window without adding anything.
        QTest::newRow("Cancel") << "Label11"
                                << "Milk" << QStringList{};
        QTest::newRow("Cancel on the image") << "ImgCancel"
                                             << "Milk" << QStringList{};
        QTest::newRow("Close") << "Image1"
                               << "Milk" << QStringList{};
    }
    void addReminderWindow()
    {
        QFETCH(QString, press);
        QFETCH(QString, note);
        QFETCH(QStringList, messages);
        Rig rig;
        rig.options->showOptions();
        rig.options->showPage(3);
        AddReminderWindow *form8 = rig.reminders->addWindow();
        QCOMPARE(form8->objectName(), QStringLiteral("Form8"));
        QCOMPARE(form8->parentWidget(), rig.options);

        click(child(rig.options, "lblAdd"));
        QVERIFY(form8->isVisible());
        auto *text1 = child<QLineEdit>(form8, "Text1");
        QCOMPARE(text1->text(), QString());
        // The pickers show the moment the program started.
        QCOMPARE(child<QTimeEdit>(form8, "text2")->time(), QTime(9, 0, 0));
        QCOMPARE(child<QDateEdit>(form8, "dtpReminder")->date(), today);
        QCOMPARE(child<QLabel>(form8, "lblDateGuide")->text(), QStringLiteral("[ DD/MM/YYYY ]"));
        // Sets a note, 18:30:15 and today plus two days, which is 12/26/2026, so the stored values
        // can be checked against known text.
        QTest::keyClicks(text1, note);
        child<QTimeEdit>(form8, "text2")->setTime(QTime(18, 30, 15));
        child<QDateEdit>(form8, "dtpReminder")->setDate(today.addDays(2));

        // child takes a C string, hence the Latin-1 conversion of the row's object name.
        click(child(form8, press.toLatin1().constData()));
        QVERIFY(!form8->isVisible());
        QCOMPARE(rig.messages(), messages);
        if (!messages.isEmpty()) {
            // Under the C locale the saved time uses the 12-hour form and the date uses
            // month/day/year.
            QCOMPARE(rig.reminders->list().at(0).remindTime, QStringLiteral("6:30:15 PM"));
            QCOMPARE(rig.reminders->list().at(0).remindDate, QStringLiteral("12/26/2026"));
        }

        // The next opening empties the note; the pickers keep their values.
        click(child(rig.options, "ImgAdd"));
        QVERIFY(form8->isVisible());
        QCOMPARE(text1->text(), QString());
        QCOMPARE(child<QTimeEdit>(form8, "text2")->time(), QTime(18, 30, 15));
        QCOMPARE(child<QDateEdit>(form8, "dtpReminder")->date(), today.addDays(2));
        QVERIFY(child<QDateEdit>(form8, "dtpReminder")->calendarPopup());
    }

    // The time field takes typed A and P as the Options window's does, and the reminder gets the
    // half of the day typed.
    // The date field and its calendar follow the user's locale: its date form, and a week that
    // starts on the locale's first day. The list shows the reminder's date in that form too; the
    // file keeps the fixed form.
    void addReminderCalendarFollowsTheLocale_data()
    {
        // locale is the name given to QLocale, firstDay the expected first weekday of the
        // calendar, and shown the date text expected in that locale.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("firstDay");
        QTest::addColumn<QString>("shown");
        QTest::newRow("en_US") << "en_US" << int(Qt::Sunday) << "12/24/2026";
        QTest::newRow("de_DE") << "de_DE" << int(Qt::Monday) << "24.12.2026";
        QTest::newRow("fr_FR") << "fr_FR" << int(Qt::Monday) << "24/12/2026";
    }
    void addReminderCalendarFollowsTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(int, firstDay);
        QFETCH(QString, shown);
        // Set before the Rig is built so its widgets pick up the locale; the scope guard restores
        // C even when a QCOMPARE fails and returns early.
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        Rig rig;
        auto *date = child<QDateEdit>(rig.reminders->addWindow(), "dtpReminder");
        date->setDate(QDate(2026, 12, 24));
        QCOMPARE(date->text(), shown);
        QVERIFY(date->calendarWidget());
        QCOMPARE(int(date->calendarWidget()->firstDayOfWeek()), firstDay);

        // Appended in the fixed month/day/year form; column 1 of the model must show it in the
        // locale's form instead.
        rig.reminders->list().append(Reminder{QStringLiteral("7:30:00 PM"), QStringLiteral("12/24/2026"), "x"});
        const QAbstractItemModel &table = rig.reminders->model();
        QCOMPARE(table.index(0, 1).data().toString(), shown);
        QVERIFY(rig.reminders->save());
        // The file line is quoted, joins time, date and note with "|", and ends with CRLF whatever
        // the locale.
        QCOMPARE(rig.fileBytes(), QByteArray("\"7:30:00 PM|12/24/2026|x\"\r\n"));
    }

    void addReminderTimeTakesAAndP()
    {
        Rig rig;
        rig.options->showOptions();
        rig.options->showPage(3);
        click(child(rig.options, "lblAdd"));
        AddReminderWindow *form8 = rig.reminders->addWindow();
        QVERIFY(form8->isVisible());
        auto *picker = child<QTimeEdit>(form8, "text2");
        // From 7:30 AM, a typed p in the hour section switches to PM, A in the AM/PM section
        // switches back, and P switches to PM again before the note is added.
        picker->setTime(QTime(7, 30, 0));
        picker->setCurrentSection(QDateTimeEdit::HourSection);
        QTest::keyClicks(picker, QStringLiteral("p"));
        QCOMPARE(form8->timeText(), QStringLiteral("7:30:00 PM"));
        picker->setCurrentSection(QDateTimeEdit::AmPmSection);
        QTest::keyClicks(picker, QStringLiteral("A"));
        QCOMPARE(form8->timeText(), QStringLiteral("7:30:00 AM"));
        QTest::keyClicks(picker, QStringLiteral("P"));
        QTest::keyClicks(child<QLineEdit>(form8, "Text1"), QStringLiteral("Tea"));
        click(child(form8, "Label1"));
        QCOMPARE(rig.reminders->list().at(0).remindTime, QStringLiteral("7:30:00 PM"));
    }

    // The note box is single-line: a pasted or inserted line break or other control character
    // arrives as a blank, and the reminder and rmd.ini get one line.
    void noteInputStaysOnOneLine_data()
    {
        // paste selects clipboard paste over insert(); text is what goes in and note is the single
        // line expected back.
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("note");
        QTest::newRow("pasted two lines") << true << "Buy milk\r\nand eggs"
                                          << "Buy milk and eggs";
        QTest::newRow("pasted LF and tab") << true << "a\nb\tc"
                                           << "a b c";
        QTest::newRow("inserted CR and a separator") << false << "a\rb\u2028c"
                                                     << "a b c";
    }
    void noteInputStaysOnOneLine()
    {
        QFETCH(bool, paste);
        QFETCH(QString, text);
        QFETCH(QString, note);
        Rig rig;
        rig.options->showOptions();
        rig.options->showPage(3);
        AddReminderWindow *form8 = rig.reminders->addWindow();
        click(child(rig.options, "lblAdd"));
        auto *text1 = child<QLineEdit>(form8, "Text1");
        QTest::keyClicks(text1, QStringLiteral("x"));
        QTest::keyClick(text1, Qt::Key_Backspace);
        if (paste) {
            // Both ways into the field are covered: paste through the clipboard and a direct
            // insert().
            QGuiApplication::clipboard()->setText(text);
            text1->paste();
        } else {
            text1->insert(text);
        }
        QCOMPARE(text1->text(), note);
        // The cursor must end after the last character of the cleaned text.
        QCOMPARE(text1->cursorPosition(), int(note.size()));
        child<QDateEdit>(form8, "dtpReminder")->setDate(today.addDays(1)); // not due while the test runs
        click(child(form8, "Label1"));
        QCOMPARE(rig.messages(), QStringList{note});
        // While the Options window stays open it is this tick that writes rmd.ini.
        rig.tickSeconds(1);
        const QByteArray bytes = rig.fileBytes();
        // A single newline in the file means the note stayed on one line.
        QCOMPARE(bytes.count('\n'), 1);
        QVERIFY2(bytes.endsWith("|12/25/2026|" + note.toUtf8() + "\"\r\n"), bytes.constData());
    }

    // Remove deletes the current reminder, highlights the new current one, focuses the list.
    void remove_data()
    {
        // current is the row made current before Remove, -1 for none; selected is the row
        // highlighted afterwards, -1 for none.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("selected");
        QTest::newRow("empty list") << 0 << -1 << QStringList{} << -1;
        QTest::newRow("the only one") << 1 << 0 << QStringList{} << -1;
        QTest::newRow("the first") << 3 << 0 << QStringList{"1", "2"} << 0;
        QTest::newRow("the middle") << 3 << 1 << QStringList{"0", "2"} << 1;
        // Removing the last row moves the highlight to row 1, the new last row.
        QTest::newRow("the last") << 3 << 2 << QStringList{"0", "1"} << 1;
        QTest::newRow("none current") << 3 << -1 << QStringList{"0", "1", "2"} << -1;
    }
    void remove()
    {
        QFETCH(int, count);
        QFETCH(int, current);
        QFETCH(QStringList, left);
        QFETCH(int, selected);
        Rig rig;
        // All at 10:00, named by their index, so the expected lists read as the rows that are
        // left.
        for (int i = 0; i < count; ++i) {
            rig.add(QString::number(i), QTime(10, 0, 0));
        }
        rig.options->showOptions();
        rig.options->showPage(3);
        // The window must be active before hasFocus can report the list's focus.
        QVERIFY(QTest::qWaitForWindowActive(rig.options));
        auto *view = child<QTableView>(rig.options, "ListView1");
        if (current >= 0) {
            view->setCurrentIndex(view->model()->index(current, 0));
        } else {
            view->selectionModel()->clear();
        }
        click(child(rig.options, "lblRemove"));
        QCOMPARE(rig.messages(), left);
        const QModelIndexList rows = view->selectionModel()->selectedRows();
        // -1 stands for no selected row, matching the data rows.
        QCOMPARE(rows.isEmpty() ? -1 : rows.first().row(), selected);
        QVERIFY(view->hasFocus());
        // Remove does not save; the next tick does.
        if (count > 0 && current >= 0) {
            rig.tickSeconds(1);
            QCOMPARE(rig.fileBytes().count('\n'), left.size());
        }
    }

    // A reminder falls due with the Options window hidden: the note shows, notify.wav plays,
    // the reminder leaves the list and the file.
    void dueReminderIsAnnounced()
    {
        Rig rig;
        rig.add(QStringLiteral("Presents"), QTime(9, 0, 2));
        rig.add(QStringLiteral("Later"), QTime(11, 0, 0));
        // At 9:00:01 the 9:00:02 note is not yet due, so nothing shows.
        rig.tickSeconds(1);
        ReminderWindow *window = rig.reminders->reminderWindow();
        QCOMPARE(window->objectName(), QStringLiteral("frmReminder"));
        QVERIFY(!window->isVisible());
        QVERIFY(!rig.options->isVisible());

        // At 9:00:02 the note is due; it is shown, played, and removed from both the list and the
        // file.
        rig.tickSeconds(1);
        QVERIFY(window->isVisible());
        QCOMPARE(child<QPlainTextEdit>(window, "txtMessage")->toPlainText(), QStringLiteral("Presents"));
        // The sound was readied as the reminder came near.
        QCOMPARE(rig.fakes.log, (QStringList{"prepare", "playFile " + notifyPath}));
        QCOMPARE(rig.messages(), QStringList{"Later"});
        QCOMPARE(rig.fileBytes(), QByteArray("\"11:00:00 AM|12/24/2026|Later\"\r\n"));

        // Label26 hides the window but leaves the shown text in place.
        click(child(window, "Label26"));
        QVERIFY(!window->isVisible());
        QCOMPARE(child<QPlainTextEdit>(window, "txtMessage")->toPlainText(), QStringLiteral("Presents"));
    }

    // Notes that fall due together, or while earlier ones still wait for OK, are all shown,
    // newest last; OK clears them.
    void noNoteVanishesUnseen()
    {
        Rig rig;
        rig.add(QStringLiteral("first"), QTime(9, 0, 1));
        rig.add(QStringLiteral("second"), QTime(9, 0, 1));
        rig.add(QStringLiteral("third"), QTime(9, 0, 3));
        rig.add(QStringLiteral("fourth"), QTime(9, 0, 5));
        ReminderWindow *window = rig.reminders->reminderWindow();
        auto *text = child<QPlainTextEdit>(window, "txtMessage");

        // At 9:00:01 both notes due in that second are shown together.
        rig.tickSeconds(1);
        QCOMPARE(window->notes(), (QStringList{"first", "second"}));
        // The fake log has one entry after 9:00:01 and two after 9:00:03, where one more note
        // falls due.
        QCOMPARE(rig.fakes.log.size(), 1);
        rig.tickSeconds(2);
        QCOMPARE(window->notes(), (QStringList{"first", "second", "third"}));
        // Waiting notes are joined with a blank line between them, oldest first.
        QCOMPARE(text->toPlainText(), QStringLiteral("first\n\nsecond\n\nthird"));
        QCOMPARE(rig.fakes.log.size(), 2);

        // OK clears the notes; two ticks later, at 9:00:05, the window shows only the one that
        // came due after it.
        window->ok();
        rig.tickSeconds(2);
        QVERIFY(window->isVisible());
        QCOMPARE(text->toPlainText(), QStringLiteral("fourth"));
    }

    // With notify.wav missing or unplayable the announcement still sounds: the beep.
    void missingSoundStillAnnounces()
    {
        Rig rig;
        // With the sound unplayable the announcement falls back to one beep, and the reminder
        // still leaves the list.
        rig.fakes.sounds->setPlayable(false);
        rig.add(QStringLiteral("quiet?"), QTime(9, 0, 1));
        rig.tickSeconds(1);
        QVERIFY(rig.reminders->reminderWindow()->isVisible());
        QCOMPARE(rig.fakes.sounds->beepCount(), 1);
        QCOMPARE(rig.reminders->list().count(), 0);
    }

    // A reminder added while the Options window stays open is in rmd.ini within a second; one
    // added and then left with Cancel is saved at once.
    void addedRemindersReachTheFile()
    {
        Rig rig;
        rig.options->showOptions();
        rig.options->showPage(3);
        click(child(rig.options, "ImgAdd"));
        AddReminderWindow *form8 = rig.reminders->addWindow();
        QTest::keyClicks(child<QLineEdit>(form8, "Text1"), QStringLiteral("open"));
        click(child(form8, "ImgOk"));
        // Adding with ImgOk does not save by itself; the file does not exist until the next tick.
        QCOMPARE(rig.fileBytes(), QByteArray("<none>"));
        rig.tickSeconds(1);
        // The pickers still hold the primed 9:00:00 on today, so the note gets that time and date.
        QCOMPARE(rig.fileBytes(), QByteArray("\"9:00:00 AM|12/24/2026|open\"\r\n"));
        QVERIFY(rig.options->isVisible());

        click(child(rig.options, "ImgAdd"));
        QTest::keyClicks(child<QLineEdit>(form8, "Text1"), QStringLiteral("then cancel"));
        click(child(form8, "Label1"));
        // Cancel leaves the Options window, and the left signal saves both notes at once.
        rig.options->cancel();
        QCOMPARE(rig.fileBytes(),
                 QByteArray("\"9:00:00 AM|12/24/2026|open\"\r\n\"9:00:00 AM|12/24/2026|then cancel\"\r\n"));
        // writeCount shows whether showing and then OK with nothing changed wrote the file again.
        const int writes = rig.reminders->store().writeCount();
        rig.options->showOptions();
        rig.options->ok();
        QCOMPARE(rig.reminders->store().writeCount(), writes); // nothing changed: nothing written
    }

    // Pictures of the windows in each skin, for people to look at.
    void screenshots()
    {
        Rig rig;
        rig.add(QStringLiteral("Call the bakery about the cake"), QTime(11, 30, 0));
        rig.add(QStringLiteral("Missed this one"), QTime(8, 0, 0));
        // A note containing the file's field separator "|", due tomorrow.
        rig.add(QStringLiteral("Presents | wrap them"), QTime(19, 0, 0), today.addDays(1));
        // Both notes at 9:00:01 fall due on the tick below, so the reminder window has two notes
        // to show in the pictures.
        rig.add(QStringLiteral("Bins out"), QTime(9, 0, 1));
        rig.add(QStringLiteral("Water the plants"), QTime(9, 0, 1));
        SkinApplier skins(QStringLiteral(ZAC_APP_DIR));
        skins.registerWindow(rig.options);
        skins.registerWindow(rig.reminders->addWindow());
        skins.registerWindow(rig.reminders->reminderWindow());
        const QString folder = QStringLiteral(ZAC_BINARY_DIR "/screenshots");
        QDir().mkpath(folder);
        rig.options->showOptions();
        rig.options->showPage(3);
        rig.tickSeconds(1);
        click(child(rig.options, "ImgAdd"));
        QTest::keyClicks(child<QLineEdit>(rig.reminders->addWindow(), "Text1"), QStringLiteral("Dentist at four"));
        for (const Skin &skin : zac::skins()) {
            // Each skin must apply with an empty returned list before its pictures are taken.
            QVERIFY(skins.apply(skin).isEmpty());
            for (QWidget *w : std::initializer_list<QWidget *>{rig.options, rig.reminders->addWindow(),
                                                               rig.reminders->reminderWindow()}) {
                // E.g. reminders-Form8-<skin folder>.png in the screenshots folder of the build
                // directory.
                const QString file = QStringLiteral("%1/reminders-%2-%3.png").arg(folder, w->objectName(), skin.folder);
                QVERIFY(w->grab().save(file));
            }
        }
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs every private slot.
QTEST_MAIN(ReminderWindowsTest)
#include "tst_windows.moc"
