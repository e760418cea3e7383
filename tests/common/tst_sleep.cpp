// The second ticker asleep: when it wakes (the wake timer's armed moments), what it reports when
// it does, and that nothing a check needs is lost to sleeping: late wake-ups, changes of the wall
// clock, daylight-saving changes and checks that change their minds while it sleeps.

#include "common/SecondTicker.h"
#include "common/TimeText.h"
#include "support/FakeClock.h"
#include "support/FakeWakeTimer.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

using namespace zac;
using test::FakeClock;
using test::FakeWakeTimer;

namespace {

QStringList reportedTexts(const QSignalSpy &spy)
{
    QStringList texts;
    for (const auto &args : spy) {
        texts << timeText(args.at(0).toDateTime().time());
    }
    return texts;
}

// A wall reading as the ticker reports it.
QDateTime wall(const QDate &date, const QTime &time)
{
    return QDateTime(date, time, QTimeZone::utc());
}

QDateTime utcMs(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
}

const QDate day(2026, 6, 1);

// A ticker asleep over a fake clock, with one check that needs the wall seconds in `needed`.
struct SleepRig
{
    explicit SleepRig(const QDateTime &start) : clock(start)
    {
        ticker.setNextSecond(&consumer, [this](const QDateTime &after) {
            for (const QDateTime &second : needed) {
                if (second > after) {
                    return second;
                }
            }
            return QDateTime();
        });
    }

    void need(const QList<QDateTime> &seconds)
    {
        needed = seconds;
        ticker.nextSecondChanged();
    }

    FakeClock clock;
    FakeWakeTimer *timer = new FakeWakeTimer;
    SecondTicker ticker{clock, std::unique_ptr<WakeTimer>(timer)};
    QObject consumer;
    QList<QDateTime> needed;
    QSignalSpy seconds{&ticker, &SecondTicker::secondStarted};
    QSignalSpy approaching{&ticker, &SecondTicker::approaching};
};

} // namespace

class TestSleep : public QObject
{
    Q_OBJECT
private slots:
    // Between two needed seconds an hour apart it wakes twice for each: a few seconds before
    // (announcing it) and at the second itself, which is reported.
    void sleepsUntilTheNeededSecond()
    {
        SleepRig rig(QDateTime(day, QTime(6, 0, 0, 250), QTimeZone::utc()));
        rig.need({wall(day, QTime(7, 0, 0)), wall(day, QTime(8, 0, 0))});
        rig.ticker.start();
        QCOMPARE(rig.seconds.size(), 1); // the start
        QVERIFY(rig.timer->isArmed());
        QCOMPARE(utcMs(rig.timer->armedAt()), QDateTime(day, QTime(6, 59, 55), QTimeZone::utc()));

        const int wakes = test::passTime(rig.clock, *rig.timer, 2LL * 60 * 60 * 1000);
        QCOMPARE(wakes, 4);
        QCOMPARE(reportedTexts(rig.seconds),
                 (QStringList{"6:00:00 AM", "6:59:55 AM", "7:00:00 AM", "7:59:55 AM", "8:00:00 AM"}));
        QCOMPARE(rig.approaching.size(), 2);
        QCOMPARE(rig.approaching.at(0).at(0).toDateTime(), wall(day, QTime(7, 0, 0)));
        QCOMPARE(rig.approaching.at(1).at(0).toDateTime(), wall(day, QTime(8, 0, 0)));
        // Nothing more is needed and UTC never changes its offset: nothing wakes it.
        QVERIFY(!rig.timer->isArmed());
    }

    // A caption that shows the seconds keeps it awake, once a second at the turn of the second.
    void awakeWhileACaptionShowsSeconds()
    {
        SleepRig rig(QDateTime(day, QTime(6, 0, 0, 250), QTimeZone::utc()));
        rig.ticker.start();
        QVERIFY(!rig.timer->isArmed());
        QObject caption;
        rig.ticker.wantSeconds(&caption, true);
        QCOMPARE(utcMs(rig.timer->armedAt()), QDateTime(day, QTime(6, 0, 1), QTimeZone::utc()));
        QCOMPARE(test::passTime(rig.clock, *rig.timer, 10 * 1000), 10);
        QCOMPARE(rig.seconds.size(), 11);
        rig.ticker.wantSeconds(&caption, false);
        QVERIFY(!rig.timer->isArmed());
    }

    // A wake-up late by up to a minute replays from the needed second on, like a late tick, and
    // never the seconds slept through before it. The wake-up that should have announced the
    // second is late too: past the second, it reports it instead.
    void lateWakeUpReplaysFromTheNeededSecond_data()
    {
        QTest::addColumn<int>("lateMs");
        QTest::addColumn<int>("fromTheNeededSecond");
        QTest::addColumn<int>("announced");
        QTest::newRow("on time") << 0 << 1 << 1;
        QTest::newRow("40 ms late") << 40 << 1 << 1;
        QTest::newRow("30 s late") << 30000 << 26 << 0;
        QTest::newRow("59 s late") << 59000 << 55 << 0;
    }
    void lateWakeUpReplaysFromTheNeededSecond()
    {
        QFETCH(int, lateMs);
        QFETCH(int, fromTheNeededSecond);
        QFETCH(int, announced);
        SleepRig rig(QDateTime(day, QTime(6, 0, 0), QTimeZone::utc()));
        rig.ticker.start();
        rig.need({wall(day, QTime(7, 0, 0))});
        rig.seconds.clear();
        rig.approaching.clear();
        test::passTime(rig.clock, *rig.timer, 61LL * 60 * 1000, lateMs);

        QList<QDateTime> reported;
        for (const auto &args : rig.seconds) {
            reported << args.at(0).toDateTime();
        }
        const auto from = std::find(reported.cbegin(), reported.cend(), wall(day, QTime(7, 0, 0)));
        QVERIFY(from != reported.cend());
        QCOMPARE(int(reported.cend() - from), fromTheNeededSecond);
        QCOMPARE(reported.count(wall(day, QTime(7, 0, 0))), 1);
        // Before it, at most the wake-up that announced it.
        QVERIFY(from - reported.cbegin() <= 1);
        QCOMPARE(rig.approaching.size(), announced);
    }

    // The wall clock set while it sleeps wakes it (the real timer is cancelled by the change): the
    // new time is reported, nothing is replayed, and it sleeps until the needed second by the new
    // clock.
    void wallClockSetWhileAsleep()
    {
        SleepRig rig(QDateTime(day, QTime(6, 0, 0), QTimeZone::utc()));
        rig.ticker.start();
        rig.need({wall(day, QTime(7, 0, 0))});
        rig.seconds.clear();
        rig.clock.advance(600);
        rig.clock.setWall(QDateTime(day, QTime(6, 50, 0), QTimeZone::utc()));
        rig.timer->fire();
        QCOMPARE(reportedTexts(rig.seconds), QStringList{"6:50:00 AM"});
        QCOMPARE(utcMs(rig.timer->armedAt()), QDateTime(day, QTime(6, 59, 55), QTimeZone::utc()));

        // Set past the needed second: it is not caught up.
        rig.clock.setWall(QDateTime(day, QTime(7, 30, 0), QTimeZone::utc()));
        rig.timer->fire();
        QCOMPARE(reportedTexts(rig.seconds), (QStringList{"6:50:00 AM", "7:30:00 AM"}));
        QVERIFY(!rig.timer->isArmed());
    }

    // A check that changes its mind while the ticker sleeps: seconds already slept through are
    // not reported even when the check now wants one of them, and a new later second is.
    void checkChangesWhileAsleep()
    {
        SleepRig rig(QDateTime(day, QTime(6, 0, 0), QTimeZone::utc()));
        rig.ticker.start();
        rig.need({wall(day, QTime(9, 0, 0))});
        test::passTime(rig.clock, *rig.timer, 60 * 60 * 1000); // 7:00
        rig.seconds.clear();
        rig.need({wall(day, QTime(6, 59, 30)), wall(day, QTime(7, 0, 20))});
        QCOMPARE(utcMs(rig.timer->armedAt()), QDateTime(day, QTime(7, 0, 15), QTimeZone::utc()));
        test::passTime(rig.clock, *rig.timer, 60 * 1000);
        QCOMPARE(reportedTexts(rig.seconds), (QStringList{"7:00:15 AM", "7:00:20 AM"}));
    }

    // Asleep over both daylight-saving changes it wakes at each change of the offset, and needed
    // seconds in the skipped hour or in the repeated one are reported as when awake.
    void sleepsAcrossDaylightSavingChanges()
    {
        const QTimeZone berlin("Europe/Berlin");
        if (!berlin.isValid()) {
            QFAIL("The time zone database has no Europe/Berlin: scripts/setup.sh --test installs tzdata");
        }
        // On 2026-03-29 the clocks go from 1:59:59 AM to 3:00:00 AM.
        SleepRig spring(QDateTime(QDate(2026, 3, 28), QTime(22, 0, 0), berlin));
        spring.ticker.start();
        spring.need({wall(QDate(2026, 3, 29), QTime(2, 30, 0)), wall(QDate(2026, 3, 29), QTime(4, 0, 0))});
        spring.seconds.clear();
        test::passTime(spring.clock, *spring.timer, 5LL * 60 * 60 * 1000); // 4:00 AM summer time
        QStringList springTexts = reportedTexts(spring.seconds);
        QCOMPARE(springTexts.count("2:30:00 AM"), 1);
        QCOMPARE(springTexts.count("4:00:00 AM"), 1);
        // Reported at the jump, in one wake-up with 3:00:00 AM.
        const int at = springTexts.indexOf("2:30:00 AM");
        const int jump = springTexts.indexOf("3:00:00 AM");
        QVERIFY(jump > at);
        QCOMPARE(spring.seconds.at(at).at(1), spring.seconds.at(jump).at(1));

        // On 2026-10-25 the clocks go from 2:59:59 AM summer time back to 2:00:00 AM.
        SleepRig autumn(QDateTime(QDate(2026, 10, 24), QTime(22, 0, 0), berlin));
        autumn.ticker.start();
        autumn.need({wall(QDate(2026, 10, 25), QTime(2, 30, 0))});
        autumn.seconds.clear();
        test::passTime(autumn.clock, *autumn.timer, 6LL * 60 * 60 * 1000); // 3:00 AM winter time
        QList<bool> repeated;
        for (const auto &args : autumn.seconds) {
            if (timeText(args.at(0).toDateTime().time()) == QLatin1String("2:30:00 AM")) {
                repeated << args.at(2).toBool();
            }
        }
        // Once in each pass: the second pass is flagged repeated, and a check decides.
        QCOMPARE(repeated, (QList<bool>{false, true}));
    }
};

QTEST_GUILESS_MAIN(TestSleep)
#include "tst_sleep.moc"
