#include "app/SingleInstance.h"
#include "platform/LocalSocket.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstring>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using namespace zac;

namespace {

// What a clock that crashed leaves at path: a socket file no one listens on.
bool leaveDeadSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound && QFileInfo::exists(path);
}

// A command over the socket, answered by the clock's event loop while the caller waits in
// another thread (the caller blocks, as the command line does).
std::optional<QByteArray> commandFromAnotherThread(const QString &config, const QByteArray &command, int waitMs)
{
    std::optional<QByteArray> answer;
    QThread *caller = QThread::create([&] { answer = SingleInstance::sendCommand(config, command, waitMs); });
    caller->start();
    while (!caller->wait(QDeadlineTimer(5))) {
        QCoreApplication::processEvents();
    }
    delete caller;
    return answer;
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:

    // A second start finds the first, asks it to come forward and is told to end.
    void secondStartActivatesTheFirst()
    {
        QTemporaryDir config;
        SingleInstance first(config.path());
        QCOMPARE(first.claim(), SingleInstance::Claim::First);
        QSignalSpy activated(&first, &SingleInstance::activationRequested);

        SingleInstance second(config.path());
        QCOMPARE(second.claim(500), SingleInstance::Claim::AlreadyRuns);
        QVERIFY(activated.wait(2000));
        QCOMPARE(activated.size(), 1);

        // Another user folder is another clock.
        QTemporaryDir otherConfig;
        SingleInstance other(otherConfig.path());
        QCOMPARE(other.claim(), SingleInstance::Claim::First);
        QVERIFY(other.serverName() != first.serverName());
    }

    // A clock that crashed leaves its lock and its socket file behind; neither blocks the next.
    void staleLockDoesNotBlock()
    {
        QTemporaryDir config;
        QProcess gone;
        gone.start(QStringLiteral("true"));
        QVERIFY(gone.waitForFinished(5000));
        const qint64 deadPid = gone.processId() ? gone.processId() : 999999;

        SingleInstance probe(config.path());
        QFile lock(probe.lockPath());
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(deadPid) + "\nAlarmClock\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        lock.close();
        // The crashed clock's socket file is still there.
        QVERIFY(leaveDeadSocket(probe.serverName()));

        SingleInstance next(config.path());
        QCOMPARE(next.claim(500), SingleInstance::Claim::First);
        QSignalSpy activated(&next, &SingleInstance::activationRequested);
        SingleInstance later(config.path());
        QCOMPARE(later.claim(500), SingleInstance::Claim::AlreadyRuns);
        QVERIFY(activated.wait(2000));
    }

    // The socket is for this user alone; a clock that ends takes its socket file with it.
    void socketFileIsPrivate()
    {
        QTemporaryDir config;
        QString socket;
        {
            SingleInstance first(config.path());
            QCOMPARE(first.claim(), SingleInstance::Claim::First);
            socket = first.serverName();
            const QFileInfo info(socket);
            QVERIFY(info.exists());
            QCOMPARE(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                           QFile::WriteOther | QFile::ExeOther),
                     QFile::Permissions());
        }
        QVERIFY(!QFileInfo::exists(socket));
    }

    // Commands go one line each way; until a handler is set the answer is empty.
    void commandsAreAnswered()
    {
        QTemporaryDir config;
        SingleInstance clock(config.path());
        QCOMPARE(clock.claim(), SingleInstance::Claim::First);
        QCOMPARE(commandFromAnotherThread(config.path(), "ping", 2000), QByteArray());
        // Any bytes, line ends included, come through whole.
        QByteArrayList heard;
        clock.setCommandHandler([&heard](const QByteArray &command) {
            heard << command;
            return QByteArray("answer to\n") + command;
        });
        const QByteArray command("{\"method\": \"Ping\"}\n\r\0end", 22);
        QCOMPARE(commandFromAnotherThread(config.path(), command, 2000), QByteArray("answer to\n") + command);
        QCOMPARE(heard, QByteArrayList{command});
        // No clock for a folder: no answer, at once.
        QTemporaryDir none;
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(SingleInstance::sendCommand(none.path(), "ping", 3000), std::nullopt);
        QVERIFY(timer.elapsed() < 1000);
    }

    // Peers that misbehave cost the clock nothing: one that connects and says nothing, one that
    // stops in the middle of a line, one that sends a line without end, one that never reads its
    // answers. The clock goes on answering everyone else, and a line past the cap ends its peer.
    void misbehavingPeersDoNotHoldTheClock_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<bool>("endsConnection");
        QTest::newRow("silent") << QByteArray() << false;
        QTest::newRow("half a line") << QByteArray("command eyJ") << false;
        QTest::newRow("half a greeting") << QByteArray("activ") << false;
        QTest::newRow("garbage line") << QByteArray("\x01\x02 nonsense\n") << false;
        QTest::newRow("line past the cap") << QByteArray(LocalSocketServer::maxLineBytes + 1, 'x') << true;
        QTest::newRow("ended line past the cap") << QByteArray(LocalSocketServer::maxLineBytes + 1, 'x') + '\n' << true;
        QByteArray unread;
        for (int i = 0; i < 2000; ++i) {
            unread += "command " + QByteArray(2000, 'A') + '\n';
        }
        QTest::newRow("asks and never reads") << unread << false;
    }

    void misbehavingPeersDoNotHoldTheClock()
    {
        QFETCH(QByteArray, sent);
        QFETCH(bool, endsConnection);
        QTemporaryDir config;
        SingleInstance clock(config.path());
        QCOMPARE(clock.claim(), SingleInstance::Claim::First);
        int answered = 0;
        clock.setCommandHandler([&answered](const QByteArray &) {
            ++answered;
            return QByteArray(1500, 'r');
        });
        QSignalSpy activated(&clock, &SingleInstance::activationRequested);

        // The peer writes from another thread: the clock's event loop must take what it sends.
        LocalSocketClient peer;
        QVERIFY(peer.connectTo(clock.serverName(), QDeadlineTimer(1000)));
        bool written = false;
        QThread *writer = QThread::create([&] { written = peer.write(sent, QDeadlineTimer(10000)); });
        writer->start();
        while (!writer->wait(QDeadlineTimer(5))) {
            QCoreApplication::processEvents();
        }
        delete writer;
        QVERIFY(written || endsConnection);
        QCoreApplication::processEvents();

        // Everyone else is still answered, at once.
        QElapsedTimer timer;
        timer.start();
        const int before = answered;
        QCOMPARE(commandFromAnotherThread(config.path(), "ping", 3000), QByteArray(1500, 'r'));
        QVERIFY(answered > before);
        SingleInstance later(config.path());
        QCOMPARE(later.claim(1000), SingleInstance::Claim::AlreadyRuns);
        QVERIFY(activated.wait(2000));
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));

        // A line past the cap ends that peer's connection; the others stay until their peer goes.
        if (endsConnection) {
            QCOMPARE(peer.readLine(QDeadlineTimer(2000)), std::nullopt);
        }
        QCOMPARE(activated.size(), 1);
    }

    // A command too long for the socket gets the clock's answer for it, even from a peer that
    // writes all of it before it reads; a line past the cap that is no command ends unanswered.
    void overlongCommandIsAnswered()
    {
        QTemporaryDir config;
        SingleInstance clock(config.path());
        QCOMPARE(clock.claim(), SingleInstance::Claim::First);
        int answered = 0;
        clock.setCommandHandler([&answered](const QByteArray &) {
            ++answered;
            return QByteArray("done");
        });
        clock.setOverlongAnswer("too long");
        const QByteArray longest(SingleInstance::maxCommandBytes, 'm');
        QCOMPARE(commandFromAnotherThread(config.path(), longest, 10000), QByteArray("done"));
        QCOMPARE(commandFromAnotherThread(config.path(), longest + 'm', 10000), QByteArray("too long"));
        QCOMPARE(commandFromAnotherThread(config.path(), QByteArray(3 * 1024 * 1024, 'm'), 10000),
                 QByteArray("too long"));
        QCOMPARE(answered, 1);
        // The clock goes on answering.
        QCOMPARE(commandFromAnotherThread(config.path(), "ping", 3000), QByteArray("done"));
    }

    // A clock out of file descriptors cannot take a peer that waits: it does not spin on it, and
    // answers it once descriptors are free again.
    void outOfDescriptorsDoesNotSpin()
    {
        QTemporaryDir config;
        SingleInstance clock(config.path());
        QCOMPARE(clock.claim(), SingleInstance::Claim::First);
        clock.setCommandHandler([](const QByteArray &) { return QByteArray("pong"); });
        LocalSocketClient peer;
        QVERIFY(peer.connectTo(clock.serverName(), QDeadlineTimer(1000)));

        rlimit old{};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &old), 0);
        const int firstFree = ::dup(0);
        QVERIFY(firstFree >= 0);
        ::close(firstFree);
        rlimit low = old;
        low.rlim_cur = rlim_t(firstFree + 16);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &low), 0);
        std::vector<int> fillers;
        for (int fd = ::dup(0); fd >= 0; fd = ::dup(0)) {
            fillers.push_back(fd);
        }
        const auto cpuMs = [] {
            rusage usage{};
            ::getrusage(RUSAGE_SELF, &usage);
            return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000 +
                   (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
        };
        const long before = cpuMs();
        QTest::qWait(1500);
        const long spent = cpuMs() - before;
        for (const int fd : fillers) {
            ::close(fd);
        }
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &old), 0);
        QVERIFY2(spent < 500, qPrintable(QStringLiteral("%1 ms of CPU in 1.5 s").arg(spent)));

        std::optional<QByteArray> answer;
        QThread *caller = QThread::create([&] {
            if (peer.write("command " + QByteArray("ping").toBase64() + '\n', QDeadlineTimer(5000))) {
                answer = peer.readLine(QDeadlineTimer(5000));
            }
        });
        caller->start();
        while (!caller->wait(QDeadlineTimer(5))) {
            QCoreApplication::processEvents();
        }
        delete caller;
        QVERIFY(answer.has_value());
        QCOMPARE(QByteArray::fromBase64(*answer), QByteArray("pong"));
    }

    // When the first clock ends, its lock goes with it.
    void lockIsReleasedAtExit()
    {
        QTemporaryDir config;
        {
            SingleInstance first(config.path());
            QCOMPARE(first.claim(), SingleInstance::Claim::First);
        }
        SingleInstance again(config.path());
        QCOMPARE(again.claim(200), SingleInstance::Claim::First);
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
