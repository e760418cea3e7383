#include "app/SingleInstance.h"

#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zac;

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
        QLocalServer leftover;
        QVERIFY(leftover.listen(probe.serverName()));
        leftover.close();

        SingleInstance next(config.path());
        QCOMPARE(next.claim(500), SingleInstance::Claim::First);
        QSignalSpy activated(&next, &SingleInstance::activationRequested);
        SingleInstance later(config.path());
        QCOMPARE(later.claim(500), SingleInstance::Claim::AlreadyRuns);
        QVERIFY(activated.wait(2000));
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
