// The real program asked by the system to end: SIGTERM at log-out (the desktop session, systemd's
// user session) and from `kill`, SIGINT from Ctrl+C in a terminal, SIGHUP when that terminal closes.
// It must end as at the session's end: the reminder added a moment ago, still waiting in the gap
// between two writes of rmd.ini, is saved; the exit status is 0; the sound player it readied for
// the alarm is gone with it.

#include "app/SingleInstance.h"
#include "remote/SocketCommands.h"
#include "support/RunningProgram.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace zac;
using zac::test::RunningProgram;

namespace {

const QString clockProgram = QStringLiteral(ZAC_APP_DIR "/AlarmClock");

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The process's children, by their process ids.
QList<qint64> childrenOf(qint64 pid)
{
    QList<qint64> children;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QByteArray &child : contents(tasks.filePath(task + QStringLiteral("/children"))).split(' ')) {
            if (!child.trimmed().isEmpty()) {
                children.append(child.trimmed().toLongLong());
            }
        }
    }
    return children;
}

// The children that run the given program (a zombie has no command line any more).
QList<qint64> running(const QList<qint64> &pids, const QByteArray &program)
{
    QList<qint64> found;
    for (const qint64 pid : pids) {
        const QByteArray command = contents(QStringLiteral("/proc/%1/cmdline").arg(pid)).split('\0').value(0);
        if (command.endsWith('/' + program) || command == program) {
            found.append(pid);
        }
    }
    return found;
}

ServiceReply call(const QString &folder, const QString &method, const QVariantList &arguments = {})
{
    const auto answer = SingleInstance::sendCommand(folder, SocketCommands::encodeCall({method, arguments}), 5000);
    return answer ? SocketCommands::decodeReply(*answer) : ServiceReply::failed(QStringLiteral("no answer"));
}

// The command line, as a user types it; its exit status.
int commandLine(const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(clockProgram, arguments);
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 60000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

class SignalsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs the desktop session of tests/desktop-session.sh");
        // The clocks of this test and the command line meet over the local socket only: no clock
        // of this test takes the name on the session bus another test's clock may hold.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        // A program keeps a signal it was started with ignored (a test runner started as a
        // shell's background job ignores SIGINT): the clock is started with their default.
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            std::signal(signal, SIG_DFL);
        }
    }

    void endsWithTheLastSave_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("times");
        QTest::newRow("SIGTERM") << SIGTERM << 1;
        QTest::newRow("SIGINT") << SIGINT << 1;
        QTest::newRow("SIGHUP") << SIGHUP << 1;
        // Sent again at once (an impatient session manager): one ending, one save.
        QTest::newRow("SIGTERM twice") << SIGTERM << 2;
    }
    void endsWithTheLastSave()
    {
        QFETCH(int, signal);
        QFETCH(int, times);
        QTemporaryDir config;
        const QString folder = config.filePath(QStringLiteral("Zorvane/Zorvane Alarm Clock"));
        const QString rmd = folder + QStringLiteral("/rmd.ini");
        RunningProgram program(config.path());
        QVERIFY(program.process().waitForStarted());
        const qint64 pid = program.pid();
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit()); // for the command line
        QTRY_VERIFY_WITH_TIMEOUT(call(folder, QStringLiteral("Ping")).ok(), 30000);

        // An alarm a few seconds ahead: the sound player is started and waits with the beep open.
        const QTime ring = QTime::currentTime().addSecs(12);
        QCOMPARE(commandLine({QStringLiteral("--alarm"), ring.toString(QStringLiteral("HH:mm:ss"))}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!running(childrenOf(pid), "zac-play").isEmpty(), 15000);
        const QList<qint64> players = running(childrenOf(pid), "zac-play");

        // Two reminders: the first is written at once, the second waits out the gap between writes.
        const QString tomorrow =
            QDateTime::currentDateTime().addDays(1).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        QCOMPARE(commandLine({QStringLiteral("--remind"), tomorrow, QStringLiteral("First")}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(contents(rmd).contains("|First\""), 5000);
        QVERIFY(call(folder, QStringLiteral("AddReminder"), {tomorrow, QStringLiteral("Second")}).ok());
        if (contents(rmd).contains("|Second\"")) {
            qWarning("The second reminder was written before the signal: the gap went by unseen");
        }

        for (int i = 0; i < times; ++i) {
            QCOMPARE(::kill(pid_t(pid), signal), 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(program.process().state(), QProcess::NotRunning, 10000);
        const QByteArray saved = contents(rmd);
        QVERIFY2(saved.contains("|First\"") && saved.contains("|Second\""), saved.constData());
        QCOMPARE(saved.count('\n'), 2);
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process().exitCode(), 0);
        // The clock ended its player and waited for it.
        QCOMPARE(running(players, "zac-play"), QList<qint64>());
    }

    // Started under `nohup` (SIGHUP ignored), the clock outlives the terminal it was started from.
    void ignoredHangUpStaysIgnored()
    {
        QTemporaryDir config;
        const QString folder = config.filePath(QStringLiteral("Zorvane/Zorvane Alarm Clock"));
        std::signal(SIGHUP, SIG_IGN);
        RunningProgram program(config.path());
        const bool started = program.process().waitForStarted();
        std::signal(SIGHUP, SIG_DFL);
        QVERIFY(started);
        QTRY_VERIFY_WITH_TIMEOUT(call(folder, QStringLiteral("Ping")).ok(), 30000);
        QCOMPARE(::kill(pid_t(program.pid()), SIGHUP), 0);
        // An ignored signal is dropped when it is sent; a handled one is seen before the next answers.
        QVERIFY(call(folder, QStringLiteral("Ping")).ok());
        QVERIFY(call(folder, QStringLiteral("Ping")).ok());
        QCOMPARE(program.process().state(), QProcess::Running);

        QCOMPARE(::kill(pid_t(program.pid()), SIGTERM), 0);
        QTRY_COMPARE_WITH_TIMEOUT(program.process().state(), QProcess::NotRunning, 10000);
        QCOMPARE(program.process().exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(SignalsTest)
#include "tst_signals.moc"
