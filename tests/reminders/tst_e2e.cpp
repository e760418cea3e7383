// The real program on the test desktop: a reminder ahead in rmd.ini appears in the reminder
// window at its second, notify.wav is heard on the sound server's null sink, and the reminder is
// gone from the file. Once the program is up, its clock is run ahead (its test hook) to just
// before the reminder, so the test waits for what it sees, not for a margin of seconds.

#include "common/TimeText.h"
#include "reminders/ReminderDates.h"
#include "support/DesktopWindows.h"
#include "support/Layout.h"
#include "support/RunningProgram.h"
#include "support/SinkListener.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace zac;
using zac::test::RunningProgram;

namespace {

// The seconds by which the program's clock runs ahead of the system's.
bool writeOffset(const QString &path, qint64 seconds)
{
    // Replaced whole: the program never reads a file cut short.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray::number(seconds)) > 0 && file.commit();
}

} // namespace

class ReminderEndToEndTest : public QObject
{
    Q_OBJECT
private slots:
    void reminderRingsInTheRunningProgram()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs the desktop session of tests/desktop-session.sh");
        QVERIFY2(!QStandardPaths::findExecutable("parec").isEmpty(), "parec (pulseaudio-utils) is missing");
        QVERIFY2(!QStandardPaths::findExecutable("xdotool").isEmpty(), "xdotool is missing");

        // Listening first: the sink's monitor takes a moment before its first samples arrive.
        SinkListener sink;
        QVERIFY2(sink.isListening(), "parec did not start");
        QTemporaryDir config;
        const QString folder = config.path() + "/Zorvane/Zorvane Alarm Clock";
        QVERIFY(QDir().mkpath(folder));
        const QString rmd = folder + "/rmd.ini";
        const QString offset = config.filePath("clock-offset");
        QVERIFY(writeOffset(offset, 0));
        qputenv("ZAC_TEST_CLOCK_OFFSET_FILE", offset.toLocal8Bit());
        // Due far enough ahead that no slow start reaches it; the clock is run ahead once the
        // program is up.
        const QDateTime due = QDateTime::currentDateTime().addSecs(50);
        const QDateTime tomorrow = due.addDays(1);
        const QByteArray stays = QStringLiteral("\"%1|%2|Tomorrow's note\"\r\n")
                                     .arg(timeText(tomorrow.time()), ReminderDates::dateText(tomorrow.date()))
                                     .toUtf8();
        {
            QFile file(rmd);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("\"%1|%2|Feed the cat\"\r\n")
                           .arg(timeText(due.time()), ReminderDates::dateText(due.date()))
                           .toUtf8());
            file.write(stays);
        }

        RunningProgram program(config.path());
        QVERIFY(program.process().waitForStarted());
        const qint64 pid = program.pid();

        // The main window first, without the reminder window.
        const QSize reminderWindow = test::layout::reminderWindow.px();
        QTRY_VERIFY_WITH_TIMEOUT(test::visibleWindowSizes(pid).contains(test::layout::mainWindow::normalView.px()),
                                 8000);
        QVERIFY(!test::visibleWindowSizes(pid).contains(reminderWindow));
        sink.forget(); // what was played before the reminder

        // Two seconds before the reminder on the program's clock: a jump the ticker replays second by
        // second, as time passing.
        const qint64 ahead = QDateTime::currentDateTime().secsTo(due) - 2;
        QVERIFY(ahead > 0);
        QVERIFY(writeOffset(offset, ahead));
        QTRY_VERIFY_WITH_TIMEOUT(test::visibleWindowSizes(pid).contains(reminderWindow), 10000);
        const qint64 shownAt = QDateTime::currentMSecsSinceEpoch() + ahead * 1000; // on the program's clock
        QVERIFY2(shownAt >= due.toMSecsSinceEpoch() - 1000, "the reminder window came too early");

        // notify.wav is two notes (G5, E5); the alarm beep, the stand-in sound, is an A5.
        QVERIFY2(sink.hears(SinkListener::chimeHz, 3000), qPrintable(sink.summary()));

        QFile file(rmd);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), stays);

        const QString shots = QStringLiteral(ZAC_BINARY_DIR "/screenshots");
        QDir().mkpath(shots);
        QProcess::execute("import", {"-window", "root", shots + "/reminder-e2e.png"});

        program.process().terminate();
        QVERIFY(program.process().waitForFinished(5000));
    }
};

QTEST_GUILESS_MAIN(ReminderEndToEndTest)
#include "tst_e2e.moc"
