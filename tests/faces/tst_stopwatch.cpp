#include "faces/Stopwatch.h"
#include "support/FakeClock.h"

#include <QTest>

using namespace zac;
using zac::test::FakeClock;

class TestStopwatch : public QObject
{
    Q_OBJECT

    // Wall time is irrelevant to the stopwatch; it must only follow the monotonic clock.
    FakeClock m_clock{QDate(2026, 3, 29), QTime(1, 59, 58)};

private slots:
    void init() { m_clock = FakeClock(QDate(2026, 3, 29), QTime(1, 59, 58)); }

    void startsStoppedAtZero()
    {
        Stopwatch sw(m_clock);
        QVERIFY(!sw.isRunning());
        QCOMPARE(sw.displayText(), QStringLiteral("00:00:00"));
        m_clock.advance(5);
        QCOMPARE(sw.displayText(), QStringLiteral("00:00:00"));
        QCOMPARE(sw.msUntilNextSecond(), -1);
    }

    // The display after running for a stretch of real time: carries into minutes and hours, and
    // the hours wrap after 99.
    void displayText_data()
    {
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::newRow("just started") << qint64(999) << "00:00:00" << 0 << 0 << 0;
        QTest::newRow("one real second") << qint64(1000) << "00:00:01" << 0 << 0 << 1;
        QTest::newRow("not 950 ms") << qint64(950) << "00:00:00" << 0 << 0 << 0;
        QTest::newRow("a minute") << qint64(60'000) << "00:01:00" << 0 << 1 << 0;
        QTest::newRow("59:59") << qint64(3'599'999) << "00:59:59" << 0 << 59 << 59;
        QTest::newRow("an hour") << qint64(3'600'000) << "01:00:00" << 1 << 0 << 0;
        QTest::newRow("99:59:59") << qint64(359'999'000) << "99:59:59" << 99 << 59 << 59;
        QTest::newRow("wraps to 00:00:00") << qint64(360'000'000) << "00:00:00" << 0 << 0 << 0;
        QTest::newRow("then 00:00:01") << qint64(360'001'000) << "00:00:01" << 0 << 0 << 1;
        QTest::newRow("a week") << qint64(7 * 86'400'000LL + 61'000) << "68:01:01" << 68 << 1 << 1;
    }
    void displayText()
    {
        QFETCH(qint64, elapsedMs);
        QFETCH(QString, text);
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        Stopwatch sw(m_clock);
        sw.go();
        m_clock.advanceMs(elapsedMs);
        QCOMPARE(sw.displayText(), text);
        QCOMPARE(sw.hours(), hours);
        QCOMPARE(sw.minutes(), minutes);
        QCOMPARE(sw.seconds(), seconds);
        QCOMPARE(sw.elapsedMs(), elapsedMs);
    }

    // Each display second lasts a real second, counted from GO, and the next change is due at the
    // next whole second of the stopwatch's own count.
    void secondsFollowTheStart()
    {
        m_clock.advanceMs(337); // GO at an odd moment of the wall second
        Stopwatch sw(m_clock);
        sw.go();
        QCOMPARE(sw.msUntilNextSecond(), 1000);
        m_clock.advanceMs(999);
        QCOMPARE(sw.displayText(), QStringLiteral("00:00:00"));
        QCOMPARE(sw.msUntilNextSecond(), 1);
        m_clock.advanceMs(1);
        QCOMPARE(sw.displayText(), QStringLiteral("00:00:01"));
        QCOMPARE(sw.msUntilNextSecond(), 1000);
        m_clock.advanceMs(59'000);
        QCOMPARE(sw.displayText(), QStringLiteral("00:01:00"));
    }

    // STOP keeps the value, GO continues from it; repeated GO or STOP change nothing.
    void stopAndGo()
    {
        Stopwatch sw(m_clock);
        sw.go();
        m_clock.advanceMs(42'400);
        sw.go(); // already running: the start is not moved
        QCOMPARE(sw.displayText(), QStringLiteral("00:00:42"));
        sw.stop();
        QVERIFY(!sw.isRunning());
        QCOMPARE(sw.msUntilNextSecond(), -1);
        m_clock.advance(30);
        sw.stop();
        QCOMPARE(sw.displayText(), QStringLiteral("00:00:42"));
        sw.go();
        QVERIFY(sw.isRunning());
        // The 400 ms already counted stay counted: the next second comes 600 ms after GO.
        QCOMPARE(sw.msUntilNextSecond(), 600);
        m_clock.advanceMs(600);
        QCOMPARE(sw.displayText(), QStringLiteral("00:00:43"));
    }

    // RESET stops and zeroes from either state and stays at zero until GO.
    void reset_data()
    {
        QTest::addColumn<bool>("running");
        QTest::newRow("while running") << true;
        QTest::newRow("while stopped") << false;
    }
    void reset()
    {
        QFETCH(bool, running);
        Stopwatch sw(m_clock);
        sw.go();
        m_clock.advance(75);
        if (!running) {
            sw.stop();
        }
        sw.reset();
        QVERIFY(!sw.isRunning());
        QCOMPARE(sw.displayText(), QStringLiteral("00:00:00"));
        m_clock.advance(10);
        QCOMPARE(sw.displayText(), QStringLiteral("00:00:00"));
        sw.go();
        m_clock.advance(1);
        QCOMPARE(sw.displayText(), QStringLiteral("00:00:01"));
    }

    // A change of the wall clock (daylight saving, the user setting the time) or a suspend
    // does not move the stopwatch.
    void ignoresTheWallClock()
    {
        Stopwatch sw(m_clock);
        sw.go();
        m_clock.advance(3);
        m_clock.setWall(m_clock.now().addSecs(-3600));
        m_clock.suspend(600);
        QCOMPARE(sw.displayText(), QStringLiteral("00:00:03"));
    }
};

QTEST_APPLESS_MAIN(TestStopwatch)
#include "tst_stopwatch.moc"
