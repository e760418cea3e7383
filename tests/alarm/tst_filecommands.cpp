// Save Setting and Open File against the real Options window, real files and a chooser the test
// answers.

#include "alarm/AlarmActions.h"
#include "alarm/AlarmFile.h"
#include "alarm/AlarmFileCommands.h"
#include "alarm/AlarmSettings.h"
#include "common/TimeText.h"
#include "options/ActionPage.h"
#include "options/AlarmPage.h"
#include "options/OptionsWindow.h"
#include "skins/Artwork.h"
#include "support/FakePlatform.h"
#include "support/FileSizeLimit.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zac;

namespace {

// Drives the Save Setting and Open File commands through a real OptionsWindow and AlarmSettings,
// with a FakePlatform whose file chooser hands back whatever path the test queued before each
// command. Saving reads the shared AlarmSettings and writes the seven-line file; opening reads a
// file and, only when it is valid, sets the settings' fields in a fixed order that the Options
// window follows. The checks cover saved bytes, the fields afterwards, the reports for bad files
// and failed saves, and that opening a file starts nothing.
const QString beep = QStringLiteral("Play Beep Sound");
const QString media = QStringLiteral("Play Mp3, Midi, Wav");
const QString program = QStringLiteral("Launch An Application Program");
const QString browser = QStringLiteral("Launch Browser To A Website");

// A marker stands in for an unreadable file, so a failed save never matches expected bytes.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The file closes when the QFile goes out of scope, so its bytes are complete before the caller
// opens it.
void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Everything an opened file may change, as the windows show it.
struct Shown
{
    // A snapshot of every field an opened file can change, read from the settings and from widgets
    // by object name; the defaulted == lets a test prove a refused or cancelled open altered none
    // of them.
    QString alarmTime, soundFile, displayedMessage, frequency, alarmMessage, timeSuffix, actionFile, webAddress;
    QString actionText, text5, picker, explanation;
    AlarmAction action;
    bool enabled;
    bool operator==(const Shown &) const = default;
};

} // namespace

// Each test function gets a fresh fixture: init builds the alarm, the fakes, a main widget, the
// Options window under it and the commands, and cleanup drops them, so no state carries over
// between tests.
class TestAlarmFileCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<Artwork> m_artwork;
    std::unique_ptr<FakePlatform> m_fakes;
    std::unique_ptr<AlarmSettings> m_alarm;
    std::unique_ptr<QWidget> m_main;
    // Created with m_main as its parent and never deleted here; it is released through m_main.
    OptionsWindow *m_options = nullptr;
    std::unique_ptr<AlarmFileCommands> m_commands;
    std::unique_ptr<QTemporaryDir> m_dir;

    ActionPage *actionPage() const { return m_options->actionPage(); }
    // Widgets are found by object name: Combo1 shows the frequency, Combo2 the action text, Text1
    // the message, Text4 the web address, and Text5 the media file or program line.
    QComboBox *combo(const char *name) const { return m_options->findChild<QComboBox *>(QLatin1String(name)); }
    QLineEdit *edit(const char *name) const { return m_options->findChild<QLineEdit *>(QLatin1String(name)); }

    // timeSuffix is the last three characters of the time text, so 11:59:58 PM gives " PM".
    Shown shown() const
    {
        return {m_alarm->alarmTime().text(),
                m_alarm->soundFile(),
                m_alarm->displayedMessage(),
                combo("Combo1")->currentText(),
                edit("Text1")->text(),
                m_alarm->alarmTime().text().right(3),
                m_alarm->actionFile(),
                edit("Text4")->text(),
                combo("Combo2")->currentText(),
                edit("Text5")->text(),
                m_options->alarmPage()->pickerText(),
                m_options->findChild<QLabel *>("Label15")->text(),
                m_alarm->action(),
                m_alarm->alarmEnabled()};
    }

    // Picks an action as the user would.
    void pickAction(const QString &text)
    {
        QComboBox *type = combo("Combo2");
        const int index = type->findText(text);
        QVERIFY(index >= 0);
        type->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, which Qt sends only on user interaction,
        // so the test emits it to reach the handlers a click would.
        emit type->activated(index);
    }

    // Sets the alarm up as the Options window and its OK would.
    void setAlarm(const QString &time, const QString &message, const QString &action)
    {
        // An unparseable time leaves the picker an invalid QTime; ok() then commits the pages to
        // the alarm as the OK button does.
        m_options->alarmPage()->setPickerTime(parseTimeText(time).value_or(QTime()));
        edit("Text1")->setText(message);
        pickAction(action);
        m_options->ok();
    }

    QString save(const QString &name)
    {
        const QString path = m_dir->filePath(name);
        // The answer is queued before the command runs, because the command asks the chooser for
        // its path while it runs.
        m_fakes->fileChooser->queueAnswer(path);
        m_commands->saveAlarmFile();
        return path;
    }

    void open(const QString &path)
    {
        m_fakes->fileChooser->queueAnswer(path);
        m_commands->openAlarmFile();
    }

    QString openBytes(const QByteArray &bytes)
    {
        // Every call rewrites in.dat, so a later call replaces the earlier file.
        const QString path = m_dir->filePath("in.dat");
        put(path, bytes);
        open(path);
        return path;
    }

    // Null means no report box was created under the main widget.
    QMessageBox *report() const { return m_main->findChild<QMessageBox *>("alarmFileReport"); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_fakes = std::make_unique<FakePlatform>();
        m_alarm = std::make_unique<AlarmSettings>();
        m_main = std::make_unique<QWidget>();
        // A fixed 146 high, so the resize to 237 that opening a file brings about can be seen.
        m_main->setFixedSize(347, 146); // as the stopwatch would leave it
        m_artwork = std::make_unique<Artwork>(QStringLiteral(ZAC_APP_DIR));
        // The window and the commands share one chooser fake, so a queued answer goes to whichever
        // asks first.
        m_options = new OptionsWindow(*m_artwork, *m_alarm, *m_fakes->mediaPlayer, *m_fakes->fileChooser, m_main.get());
        m_commands = std::make_unique<AlarmFileCommands>(*m_alarm, *m_fakes->fileChooser, m_main.get());
    }
    void cleanup()
    {
        // Released in dependency order: the commands and the main widget with its Options window
        // go before the alarm and fakes they refer to, and the folder goes last; m_artwork is
        // replaced at the next init.
        m_commands.reset();
        m_main.reset();
        m_alarm.reset();
        m_fakes.reset();
        m_dir.reset();
    }

    void bothChoosersUseTheAlarmFileFilter()
    {
        // Nothing is queued, so only the two recorded requests are checked: their kind, filter and
        // parent.
        m_commands->saveAlarmFile();
        m_commands->openAlarmFile();
        const auto &requests = m_fakes->fileChooser->requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests[0].kind, FakeFileChooser::Kind::Save);
        QCOMPARE(requests[1].kind, FakeFileChooser::Kind::Open);
        for (const auto &request : requests) {
            QCOMPARE(request.filter, QString("DAT (*.DAT)"));
            QCOMPARE(request.parent.data(), m_main.get());
        }
    }

    // The toolkit's own chooser lists alarm files whatever the case of their extension.
    void chooserFilterIgnoresLetterCase()
    {
        // Only the first three should be listed: another extension or extra letters after DAT are
        // excluded, whatever the letter case.
        for (const char *name : {"a.dat", "b.DAT", "c.Dat", "d.txt", "e.datx"}) {
            put(m_dir->filePath(name), "x");
        }
        QFileDialog dialog(nullptr, QString(), m_dir->path(), AlarmFile::filter());
        // Qt's own dialog is forced, so its list view, named listView, can be inspected.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        auto *list = dialog.findChild<QListView *>("listView");
        QVERIFY(list);
        QStringList listed;
        // The file system model fills the list after the dialog shows, so the names are polled for
        // up to 5000 ms; listed keeps the last look for a failure message.
        QTRY_VERIFY_WITH_TIMEOUT((listed =
                                      [&] {
                                          QStringList names;
                                          const QModelIndex root = list->rootIndex();
                                          for (int row = 0; row < list->model()->rowCount(root); ++row) {
                                              names << list->model()->index(row, 0, root).data().toString();
                                          }
                                          names.sort();
                                          return names;
                                      }()) == QStringList({"a.dat", "b.DAT", "c.Dat"}),
                                 5000);
    }

    // The worked cases of saving and opening, each saved by the program and opened again.
    void savedAndReopened()
    {
        // Empty time and message with the beep: the placeholders, which come back as words.
        edit("Text1")->clear();
        // With the message cleared and nothing else set, the save writes every placeholder:
        // 0:00:00 AM, N/A, NOEXE, Message, and Play Beep Sound as the action.
        const QString empty = save("empty.DAT");
        QCOMPARE(bytesOf(empty),
                 QByteArray("0:00:00 AM\r\nN/A\r\nNOEXE\r\nMessage\r\nOnce\r\nPlay Beep Sound\r\nNOURL\r\n"));
        // saveBuffer holds the text prepared for the save, the same bytes that reached disk.
        QCOMPARE(m_commands->saveBuffer().toUtf8(), bytesOf(empty));
        open(empty);
        QCOMPARE(m_alarm->alarmTime().text(), QString("0:00:00 AM"));
        QCOMPARE(m_alarm->alarmMessage(), QString("Message"));
        QCOMPARE(m_alarm->displayedMessage(), QString("Message"));
        QCOMPARE(m_alarm->soundFile(), QString("N/A"));
        // The picker shows midnight as 12:00:00 AM, while the file and the alarm text use 0:00:00
        // AM; N/A comes back as the sound file itself.
        QCOMPARE(m_options->alarmPage()->pickerText(), QString("12:00:00 AM"));

        // A media alarm comes back with its file in the main window and in the file box.
        setAlarm("6:45:00 AM", "Wake, up", media);
        // browseMedia takes its file from the chooser, so the answer is queued first; the comma in
        // the name forces quoting.
        m_fakes->fileChooser->queueAnswer("/music/morning, loud.mp3");
        actionPage()->browseMedia();
        const QString mediaFile = save("media.dat");
        // Action and sound file are changed before reopening, so the checks pass only if the file
        // puts them back.
        pickAction(program);
        m_alarm->setSoundFile("other");
        open(mediaFile);
        QCOMPARE(m_alarm->action(), AlarmAction::Media);
        QCOMPARE(combo("Combo2")->currentText(), media);
        QCOMPARE(m_alarm->soundFile(), QString("/music/morning, loud.mp3"));
        QCOMPARE(edit("Text5")->text(), QString("/music/morning, loud.mp3"));
        QCOMPARE(m_alarm->displayedMessage(), QString("Wake, up"));

        // A browser alarm comes back with its web address, commas in earlier lines and all.
        setAlarm("7:00:00 PM", "News, sports", browser);
        edit("Text4")->setText("https://example.org/a,b");
        const QString web = save("web");
        QVERIFY(QFile::exists(m_dir->filePath("web"))); // no extension added
        pickAction(beep);
        // Action and address are changed first; the address must come back whole, comma included,
        // and the browser action must show the address box again.
        edit("Text4")->setText("http://elsewhere");
        open(web);
        QCOMPARE(m_alarm->action(), AlarmAction::Browser);
        QCOMPARE(edit("Text4")->text(), QString("https://example.org/a,b"));
        QCOMPARE(m_alarm->frequency(), QString("Once"));
        QVERIFY(!edit("Text4")->isHidden());

        // A program alarm comes back with its command line.
        setAlarm("5:00:00 AM", "Backup", program);
        edit("Text5")->setText("/usr/bin/rsync -a /home /backup");
        const QString exe = save("exe.dat");
        // The beep action is picked before reopening, so the program action can only come from the
        // file.
        pickAction(beep);
        open(exe);
        QCOMPARE(m_alarm->action(), AlarmAction::Program);
        QCOMPARE(edit("Text5")->text(), QString("/usr/bin/rsync -a /home /backup"));
    }

    // A file written without quotes, as before, still reads by the value-list rule.
    void unquotedFilesReadShifted()
    {
        // The program action is picked first, so Media below can only come from the file's split
        // action text, whose first piece, Play Mp3, selects media.
        pickAction(program);
        openBytes("7:30:00 AM\r\nC:\\Music\\wake.mp3\r\nNOEXE\r\nWake up\r\nEvery 10 Minute\r\n"
                  "Play Mp3, Midi, Wav\r\nNOURL\r\n");
        QCOMPARE(m_alarm->action(), AlarmAction::Media);
        QCOMPARE(combo("Combo2")->currentText(), media);
        QCOMPARE(edit("Text5")->text(), QString("C:\\Music\\wake.mp3"));
        QCOMPARE(m_alarm->frequency(), QString("Every 10 Minute"));

        // One comma in the message: the rest moves one value on, and line 7 is not read.
        openBytes("8:00:00 AM\r\nN/A\r\nNOEXE\r\nUp, now\r\nOnce\r\nLaunch Browser To A Website\r\nhttp://x\r\n");
        // Split on the comma, the message becomes Up, now moves to the frequency, and Once lands
        // in the action box.
        QCOMPARE(m_alarm->displayedMessage(), QString("Up"));
        QCOMPARE(m_alarm->alarmMessage(), QString("Up"));
        QCOMPARE(m_alarm->frequency(), QString("now"));
        QCOMPARE(combo("Combo2")->currentText(), QString("Once"));
        QCOMPARE(m_alarm->action(), AlarmAction::Media); // "Once" is no action: the selection stays
    }

    void openingSelectsTheFilesAction_data()
    {
        // Each row starts from one action, opens a file with the given sixth line, and names the
        // resulting action and box text. Matching is exact and case-sensitive; Play Mp3 alone, the
        // first piece of the unquoted media text, still selects media, and the box then shows the
        // full text.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QByteArray>("line6");
        QTest::addColumn<AlarmAction>("after");
        QTest::addColumn<QString>("shownText");
        QTest::newRow("beep over media") << media << QByteArray(beep.toUtf8()) << AlarmAction::Beep << beep;
        QTest::newRow("shutdown over beep")
            << beep << QByteArray("Shut Down Windows") << AlarmAction::Shutdown << "Shut Down Windows";
        QTest::newRow("short media text") << beep << QByteArray("Play Mp3") << AlarmAction::Media << media;
        QTest::newRow("quoted media text")
            << beep << QByteArray("\"Play Mp3, Midi, Wav\"") << AlarmAction::Media << media;
        QTest::newRow("other case is no action")
            << program << QByteArray("play beep sound") << AlarmAction::Program << "play beep sound";
    }
    void openingSelectsTheFilesAction()
    {
        QFETCH(QString, before);
        QFETCH(QByteArray, line6);
        QFETCH(AlarmAction, after);
        QFETCH(QString, shownText);
        pickAction(before);
        edit("Text5")->setText("kept?");
        openBytes("9:00:00 AM\r\n/a.mp3\r\n/bin/true\r\nm\r\nOnce\r\n" + line6 + "\r\nhttp://x\r\n");
        QCOMPARE(m_alarm->action(), after);
        QCOMPARE(combo("Combo2")->currentText(), shownText);
        if (after == AlarmAction::Program && before == program) {
            QCOMPARE(edit("Text5")->text(), QString("kept?")); // nothing ran: the box is as it was
        }
    }

    // Opening a PM file sets the suffix from the file, whatever the last OK used.
    void pmFileSetsPmSuffix()
    {
        setAlarm("9:00:00 AM", "m", beep);
        QCOMPARE(m_alarm->alarmTime().text().right(3), QString(" AM"));
        openBytes("11:59:58 PM\r\nN/A\r\nNOEXE\r\nm\r\nEvery 1 Minute\r\nPlay Beep Sound\r\nNOURL\r\n");
        QCOMPARE(m_alarm->alarmTime().text().right(3), QString(" PM"));
        QCOMPARE(m_options->alarmPage()->pickerText(), QString("11:59:58 PM"));
        // Opening also resizes the main widget from its fixed 146 to 237.
        QCOMPARE(m_main->height(), 237); // the normal view's height
    }

    // The fields are set in a fixed order, and the alarm switch is never touched.
    void fieldsInOrderSwitchUntouched()
    {
        m_alarm->setAlarmEnabled(false);
        pickAction(beep);
        QStringList order;
        // Each slot shares order by reference and keeps its own copy of the name pointer.
        const auto record = [&](const char *name) { return [&order, name] { order << name; }; };
        connect(m_alarm.get(), &AlarmSettings::alarmTimeChanged, this, record("time"));
        connect(m_alarm.get(), &AlarmSettings::soundFileChanged, this, record("sound"));
        connect(m_alarm.get(), &AlarmSettings::displayedMessageChanged, this, record("shown message"));
        connect(m_alarm.get(), &AlarmSettings::frequencyChanged, this, record("frequency"));
        connect(m_alarm.get(), &AlarmSettings::alarmMessageChanged, this, record("message"));
        connect(m_alarm.get(), &AlarmSettings::pickedTimeChanged, this, record("picked time"));
        connect(m_alarm.get(), &AlarmSettings::actionChanged, this, record("action"));
        connect(m_alarm.get(), &AlarmSettings::actionFileChanged, this, record("program"));
        connect(m_alarm.get(), &AlarmSettings::alarmEnabledChanged, this, record("switch"));
        openBytes(
            "7:15:00 PM\r\nN/A\r\n/bin/date\r\nHi\r\nEvery 20 Minute\r\nLaunch An Application Program\r\nNOURL\r\n");
        // A field may signal more than once; removeDuplicates keeps the first of each, so the list
        // gives the order in which each field first changed.
        order.removeDuplicates();
        QCOMPARE(order, QStringList({"time", "sound", "shown message", "frequency", "message", "picked time", "action",
                                     "program"}));
        // No switch signal appeared, and the switch is still off.
        QVERIFY(!m_alarm->alarmEnabled());
    }

    // Files read and write the alarm itself; the Options window only shows it.
    void filesAndTheWindowShareTheAlarm()
    {
        // Set directly on AlarmSettings, and the Options window must follow: the action box shows
        // the browser text and the address box appears.
        m_alarm->setActionText(browser);
        m_alarm->pickActionText();
        m_alarm->setWebAddress("https://example.org/");
        m_alarm->setAlarmTime(AlarmTime(QTime(18, 5, 0)));
        QCOMPARE(combo("Combo2")->currentText(), browser);
        QVERIFY(!edit("Text4")->isHidden());
        const QString path = save("shared.dat");
        // 18:05 is saved as 6:05:00 PM; fields left unset give placeholders, and the address is
        // written as is only because the action text is the browser one.
        QCOMPARE(bytesOf(path),
                 QByteArray("6:05:00 PM\r\nN/A\r\nNOEXE\r\nMessage\r\nOnce\r\nLaunch Browser To A Website\r\n"
                            "https://example.org/\r\n"));

        // Typed into the box, a text is saved as shown, though it chooses nothing.
        combo("Combo2")->lineEdit()->clear();
        QTest::keyClicks(combo("Combo2")->lineEdit(), "Ring twice");
        QCOMPARE(m_alarm->actionText(), QString("Ring twice"));
        QCOMPARE(m_alarm->action(), AlarmAction::Browser);
        QVERIFY(bytesOf(save("typed.dat")).contains("\r\nRing twice\r\nNOURL\r\n"));

        // Opening sets the alarm, and the picker, the action box and Text5 all show the file's
        // values with no OK pressed.
        openBytes("7:45:00 AM\r\nN/A\r\n/bin/date\r\nm\r\nOnce\r\nLaunch An Application Program\r\nNOURL\r\n");
        QCOMPARE(m_alarm->actionText(), program);
        QCOMPARE(m_alarm->action(), AlarmAction::Program);
        QCOMPARE(m_alarm->actionFile(), QString("/bin/date"));
        QCOMPARE(m_alarm->pickedTime(), QTime(7, 45, 0));
        QCOMPARE(m_options->alarmPage()->pickerText(), QString("7:45:00 AM"));
        QCOMPARE(combo("Combo2")->currentText(), program);
        QCOMPARE(edit("Text5")->text(), QString("/bin/date"));
    }

    void badFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // "<absent>": no such file
        QTest::newRow("absent") << QByteArray("<absent>");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("six values") << QByteArray("7:30:00 AM\r\nN/A\r\nNOEXE\r\nm\r\nOnce\r\nPlay Beep Sound\r\n");
        QTest::newRow("not a time") << QByteArray("soon\r\nN/A\r\nNOEXE\r\nm\r\nOnce\r\nPlay Beep Sound\r\nNOURL\r\n");
        QTest::newRow("settings.ini") << QByteArray("3\r\n1\r\n");
    }
    void badFilesChangeNothing()
    {
        QFETCH(QByteArray, bytes);
        // A media alarm with a file is set first, so a partial change by a bad file would show in
        // the snapshot.
        setAlarm("6:00:00 AM", "Before", media);
        edit("Text5")->setText("/music/a.mp3");
        const Shown before = shown();
        QString path = m_dir->filePath("bad.dat");
        if (bytes != "<absent>") {
            put(path, bytes);
        }
        QSignalSpy reported(m_commands.get(), &AlarmFileCommands::reported);
        open(path);
        QVERIFY(shown() == before);
        // Each failure is reported once, in a visible box that names the file and states the alarm
        // was not changed.
        QCOMPARE(reported.size(), 1);
        QMessageBox *box = report();
        QVERIFY(box && box->isVisible());
        QVERIFY2(box->text().contains("bad.dat") && box->text().contains(". The alarm was not changed."),
                 qPrintable(box->text()));
    }

    void cancelledChooserReadsAndWritesNothing()
    {
        setAlarm("6:00:00 AM", "Before", beep);
        const Shown before = shown();
        // An empty answer is how the chooser reports a cancel.
        m_fakes->fileChooser->queueAnswer(QString());
        m_commands->saveAlarmFile();
        QVERIFY(m_commands->saveBuffer().startsWith("6:00:00 AM\r\n")); // prepared all the same
        m_fakes->fileChooser->queueAnswer(QString());
        m_commands->openAlarmFile();
        QVERIFY(shown() == before);
        // No file appears in the folder, and no report box is created.
        QVERIFY(QDir(m_dir->path()).isEmpty());
        QVERIFY(!report());
    }

    // A write that fails half-way (here: the file size limit) keeps the old file and says so.
    void failedSaveKeepsOldFileAndIsShown()
    {
        const QString path = m_dir->filePath("keep.dat");
        put(path, "old");
        setAlarm("6:00:00 AM", "A message long enough to pass the limit", beep);

        QSignalSpy reported(m_commands.get(), &AlarmFileCommands::reported);
        m_fakes->fileChooser->queueAnswer(path);
        {
            // The limit holds only inside this block, and the message makes the file longer than
            // 16 bytes, so the write fails part-way.
            const test::FileSizeLimit small(16);
            QVERIFY(small.applied());
            m_commands->saveAlarmFile();
        }

        QCOMPARE(bytesOf(path), QByteArray("old"));
        QCOMPARE(reported.size(), 1);
        QVERIFY(report() && report()->isVisible());
        QVERIFY2(report()->text().contains("keep.dat"), qPrintable(report()->text()));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"keep.dat"}); // no temp file left
    }

    // Opening a file only sets fields. Its web address is later opened as a web address or not
    // at all, and its program line is started only by the program action.
    void fileContentsRunNothing()
    {
        openBytes("7:00:00 AM\r\nN/A\r\n/bin/sh -c reboot\r\nm\r\nOnce\r\nLaunch Browser To A Website\r\n"
                  "file:///usr/bin/xterm\r\n");
        QVERIFY(m_fakes->log.isEmpty());
        QCOMPARE(m_alarm->webAddress(), QString("file:///usr/bin/xterm"));

        QStringList shownMessages;
        // Running the browser action with a file URL starts and opens nothing, and shows one
        // message carrying the refused-address text.
        AlarmActions actions(*m_alarm, *m_fakes->launcher, *m_fakes->sounds, *m_fakes->mediaPlayer, *m_fakes->power,
                             [&](const QString &text) { shownMessages << text; });
        actions.run();
        QVERIFY2(m_fakes->log.filter(QRegularExpression("^(start|openUrl) ")).isEmpty(),
                 qPrintable(m_fakes->log.join('\n')));
        QCOMPARE(shownMessages.size(), 1);
        QVERIFY(shownMessages[0].contains(AlarmActions::refusedWebAddressText("file:///usr/bin/xterm")));

        m_fakes->log.clear();
        // An address without a scheme: nothing starts, and any address opened begins with http or
        // https.
        openBytes("7:00:00 AM\r\nN/A\r\nNOEXE\r\nm\r\nOnce\r\nLaunch Browser To A Website\r\nxterm -e top\r\n");
        actions.run();
        QVERIFY(m_fakes->log.filter(QRegularExpression("^start ")).isEmpty());
        const QStringList opened = m_fakes->log.filter(QRegularExpression("^openUrl "));
        for (const QString &call : opened) {
            QVERIFY2(call.startsWith("openUrl http://") || call.startsWith("openUrl https://"), qPrintable(call));
        }
    }
};

QTEST_MAIN(TestAlarmFileCommands)
#include "tst_filecommands.moc"
