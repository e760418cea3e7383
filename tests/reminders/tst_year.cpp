// A year on a fake clock: the sleeping ticker, the alarm check and the reminder check together,
// with an alarm that repeats every hour and a few hundred reminders, through both daylight-saving
// changes, wake-ups up to a minute late, suspends of minutes to days, changes of the wall clock
// and stretches with a caption on screen. Every occurrence rings once, or falls in time the
// machine spent suspended or the clock jumped over and is reported missed; none rings twice.

#include "alarm/AlarmCheck.h"
#include "alarm/AlarmFrequency.h"
#include "alarm/AlarmSchedule.h"
#include "alarm/AlarmSettings.h"
#include "alarm/AlarmTime.h"
#include "common/SecondTicker.h"
#include "common/TickerGap.h"
#include "common/TimeText.h"
#include "common/WallTime.h"
#include "reminders/ReminderCheck.h"
#include "reminders/ReminderDates.h"
#include "reminders/ReminderList.h"
#include "reminders/ReminderStore.h"
#include "support/FakeClock.h"
#include "support/FakeWakeTimer.h"

#include <QHash>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <random>

using namespace zac;
using test::FakeClock;
using test::FakeWakeTimer;

namespace {

// A wall reading (date and time as the wall clock shows them), whole seconds.
QDateTime wallOf(const QDateTime &local)
{
    const QTime t = local.time();
    return QDateTime(local.date(), QTime(t.hour(), t.minute(), t.second()), QTimeZone::utc());
}

// Wall seconds strictly between two readings: the clock jumped over them.
struct Gap
{
    QDateTime after;
    QDateTime before;
    bool holds(const QDateTime &wall) const { return wall > after && wall < before; }
};

class Year
{
public:
    Year() : m_clock(QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0), QTimeZone("Europe/Berlin")))
    {
        m_alarm.setAction(AlarmAction::Beep);
        m_alarm.setFrequency(alarmFrequencies.at(7)); // every hour
        m_alarm.setAlarmTime(AlarmTime(QTime(1, 0, 0)));
        // What the missed report lists for a gap: the hourly alarm's times in it, by the schedule.
        // When the gap began the alarm stood at the next whole hour (the check has moved it on
        // past the gap by the time this runs).
        QObject::connect(&m_ticker, &SecondTicker::resumedAfterGap, [this](const TickerGap &gap) {
            const QTime stood((gap.lastReported.time().hour() + 1) % 24, 0);
            const AlarmSchedule::Span missed = AlarmSchedule(stood, alarmFrequencies.at(7))
                                                   .between(WallTime::of(gap.lastReported), WallTime::of(gap.resumed));
            for (WallTime hour = missed.first; missed.total > 0 && hour <= missed.last; hour = hour.addSecs(3600)) {
                m_alarmMissed << hour.reading();
            }
        });
        m_ticker.start();
    }

    // Reminders at random seconds of the year, and some where it is hard: in the hour skipped in
    // spring, in the hour shown twice in autumn, at the alarm's seconds, at the turn of the year.
    void addReminders(int count)
    {
        const QDateTime start = m_clock.now();
        std::uniform_int_distribution<qint64> second(60, 364LL * 24 * 60 * 60);
        QList<QDateTime> walls{
            QDateTime(QDate(2026, 3, 29), QTime(2, 30, 0), QTimeZone::utc()),
            QDateTime(QDate(2026, 3, 29), QTime(2, 59, 59), QTimeZone::utc()),
            QDateTime(QDate(2026, 3, 29), QTime(3, 0, 0), QTimeZone::utc()),
            QDateTime(QDate(2026, 10, 25), QTime(2, 0, 0), QTimeZone::utc()),
            QDateTime(QDate(2026, 10, 25), QTime(2, 30, 0), QTimeZone::utc()),
            QDateTime(QDate(2026, 10, 25), QTime(2, 59, 59), QTimeZone::utc()),
            QDateTime(QDate(2026, 6, 1), QTime(7, 0, 0), QTimeZone::utc()),
            QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59), QTimeZone::utc()),
        };
        while (walls.size() < count) {
            walls << wallOf(start.addSecs(second(m_random)));
        }
        for (int i = 0; i < walls.size(); ++i) {
            const QDateTime &wall = walls.at(i);
            m_list.append(Reminder{timeText(wall.time()), ReminderDates::dateText(wall.date()), QString::number(i)});
            m_reminderAt << wall;
        }
    }

    // Lets the year pass: the ticker wakes when it asked to, late by up to a minute now and
    // then; between its wake-ups the machine is suspended, the clock is set, or a caption asks
    // for every second for a while.
    void run()
    {
        const QDateTime end = m_clock.now().addDays(365);
        qint64 nextEventMs = m_clock.now().toMSecsSinceEpoch() + daysMs(1);
        while (m_clock.now() < end) {
            const qint64 nowMs = m_clock.now().toMSecsSinceEpoch();
            if (m_timer->isArmed() && m_timer->armedAt() <= nextEventMs) {
                // A late wake-up that would come after the event comes at the event instead.
                const qint64 dueMs = std::max(m_timer->armedAt(), nowMs);
                m_clock.advanceMs(std::min(dueMs + lateMs(), nextEventMs) - nowMs);
                m_timer->fire();
                continue;
            }
            m_clock.advanceMs(nextEventMs - nowMs);
            disturb();
            std::uniform_int_distribution<qint64> pause(daysMs(1) / 4, daysMs(6));
            nextEventMs = m_clock.now().toMSecsSinceEpoch() + (m_awake ? minutesMs(20) : pause(m_random));
        }
    }

    void verify() const
    {
        // The alarm: every hour's first second, once, unless the clock jumped over it: then it
        // is reported missed, once.
        QHash<QDateTime, int> rings;
        for (const QDateTime &second : m_alarmRang) {
            QVERIFY2(second.time().minute() == 0 && second.time().second() == 0, qPrintable(second.toString()));
            ++rings[second];
        }
        for (const QDateTime &second : m_alarmMissed) {
            QVERIFY2(inGap(second), qPrintable(QStringLiteral("missed at %1, not in a jump").arg(second.toString())));
            ++rings[second];
        }
        for (QDateTime hour(QDate(2026, 1, 1), QTime(1, 0, 0), QTimeZone::utc());
             hour < QDateTime(QDate(2026, 12, 31), QTime(23, 0, 0), QTimeZone::utc()); hour = hour.addSecs(3600)) {
            const int count = rings.value(hour);
            QVERIFY2(count <= 1,
                     qPrintable(QStringLiteral("the alarm rang %1 times at %2").arg(count).arg(hour.toString())));
            // The hour skipped in spring is replayed at the jump in one wake-up, and the alarm runs
            // once for all its times there (a program is not started twice at once).
            const bool skippedHour = hour >= QDateTime(QDate(2026, 3, 29), QTime(2, 0, 0), QTimeZone::utc()) &&
                                     hour <= QDateTime(QDate(2026, 3, 29), QTime(3, 0, 0), QTimeZone::utc());
            if (count == 0 && skippedHour) {
                QCOMPARE(rings.value(QDateTime(QDate(2026, 3, 29), QTime(2, 0, 0), QTimeZone::utc())), 1);
            } else if (count == 0) {
                QFAIL(qPrintable(QStringLiteral("the alarm neither rang nor was missed at %1").arg(hour.toString())));
            }
        }

        // The reminders: each once at its second, unless the clock jumped over it; then it is
        // still in the list (greyed, never rung).
        QHash<QString, int> reminderRings;
        for (const auto &[note, second] : m_reminderRang) {
            ++reminderRings[note];
            QCOMPARE(second, m_reminderAt.at(note.toInt()));
        }
        int remindersMissed = 0;
        for (int i = 0; i < m_reminderAt.size(); ++i) {
            const int count = reminderRings.value(QString::number(i));
            const QDateTime &due = m_reminderAt.at(i);
            QVERIFY2(count <= 1,
                     qPrintable(QStringLiteral("reminder at %1 rang %2 times").arg(due.toString()).arg(count)));
            if (count == 0) {
                QVERIFY2(inGap(due), qPrintable(QStringLiteral("reminder at %1 did not ring").arg(due.toString())));
                ++remindersMissed;
            }
        }
        QCOMPARE(m_list.count(), remindersMissed);

        // The disturbances really happened, and the ticker slept: about two wake-ups for each
        // needed second (one announcing it), plus those of the disturbances and of the seconds
        // a caption was on screen.
        QVERIFY(m_suspends >= 10);
        QVERIFY(m_clockSets >= 10);
        QVERIFY(m_awakeSeconds > 0);
        qInfo("%d alarm rings, %d reported missed, %d reminders (%d jumped over), %d suspends, %d clock "
              "changes, %d wake-ups, with a caption on screen for %lld s",
              int(m_alarmRang.size()), int(m_alarmMissed.size()), int(m_reminderAt.size()), remindersMissed, m_suspends,
              m_clockSets, m_timer->wakes(), m_awakeSeconds);
        QVERIFY(m_timer->wakes() <=
                2 * (m_alarmRang.size() + m_reminderAt.size()) + 4 * (m_suspends + m_clockSets) + m_awakeSeconds + 100);
    }

private:
    static qint64 minutesMs(qint64 minutes) { return minutes * 60 * 1000; }
    static qint64 daysMs(qint64 days) { return days * 24 * 60 * 60 * 1000; }

    // Mostly a few milliseconds; one wake-up in ten is up to a minute late (a busy machine).
    qint64 lateMs()
    {
        std::uniform_int_distribution<int> die(0, 9);
        std::uniform_int_distribution<qint64> slightly(0, 30);
        std::uniform_int_distribution<qint64> much(0, 59999);
        return die(m_random) == 0 ? much(m_random) : slightly(m_random);
    }

    bool inGap(const QDateTime &wall) const
    {
        return std::any_of(m_gaps.cbegin(), m_gaps.cend(), [&](const Gap &gap) { return gap.holds(wall); });
    }

    void disturb()
    {
        if (m_awake) {
            m_ticker.wantSeconds(&m_caption, false);
            m_awake = false;
            return;
        }
        std::uniform_int_distribution<int> kind(0, 3);
        const QDateTime before = m_clock.now();
        switch (kind(m_random)) {
        case 0: { // suspended for minutes to days; resuming wakes the timer
            std::uniform_real_distribution<double> logSeconds(std::log(60.0), std::log(3 * 24 * 3600.0));
            m_clock.suspend(qint64(std::exp(logSeconds(m_random))));
            m_gaps.append({wallOf(before), wallOf(m_clock.now())});
            ++m_suspends;
            m_timer->fire();
            break;
        }
        case 1: { // set forward by a minute to six hours
            std::uniform_int_distribution<qint64> forward(60, 6 * 3600);
            m_clock.setWall(before.addSecs(forward(m_random)));
            m_gaps.append({wallOf(before), wallOf(m_clock.now())});
            ++m_clockSets;
            m_timer->fire();
            break;
        }
        case 2: { // set back by a few seconds to two minutes (a time server's correction)
            std::uniform_int_distribution<qint64> back(5, 120);
            m_clock.setWall(before.addSecs(-back(m_random)));
            ++m_clockSets;
            m_timer->fire();
            break;
        }
        default: { // a caption on screen for twenty minutes
            m_ticker.wantSeconds(&m_caption, true);
            m_awake = true;
            m_awakeSeconds += 20 * 60;
            break;
        }
        }
    }

    std::mt19937_64 m_random{2026};
    FakeClock m_clock;
    FakeWakeTimer *m_timer = new FakeWakeTimer;
    SecondTicker m_ticker{m_clock, std::unique_ptr<WakeTimer>(m_timer)};
    QTemporaryDir m_dir;
    AlarmSettings m_alarm;
    QList<QDateTime> m_alarmRang;
    QList<QDateTime> m_alarmMissed;
    AlarmCheck m_alarmCheck{m_alarm, m_ticker, [this] { m_alarmRang << m_ticker.lastReported(); }};
    ReminderList m_list;
    ReminderStore m_store{m_list, m_dir.filePath(QStringLiteral("rmd.ini"))};
    QList<QDateTime> m_reminderAt;
    QList<std::pair<QString, QDateTime>> m_reminderRang;
    ReminderCheck m_reminderCheck{m_list, m_store, m_ticker, [this](const QList<Reminder> &due) {
                                      for (const Reminder &reminder : due) {
                                          m_reminderRang.append({reminder.remindMessage, m_ticker.lastReported()});
                                      }
                                  }};
    QList<Gap> m_gaps;
    QObject m_caption;
    bool m_awake = false;
    qint64 m_awakeSeconds = 0;
    int m_suspends = 0;
    int m_clockSets = 0;
};

} // namespace

class YearTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        if (!QTimeZone("Europe/Berlin").isValid()) {
            QFAIL("The time zone database has no Europe/Berlin: scripts/setup.sh --test installs tzdata");
        }
    }

    void everyOccurrenceRingsOnceOrFallsInAJump()
    {
        Year year;
        year.addReminders(300);
        year.run();
        year.verify();
    }
};

QTEST_GUILESS_MAIN(YearTest)
#include "tst_year.moc"
