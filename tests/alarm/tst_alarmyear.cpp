// A leap year on the fake clock with ten alarms of mixed frequencies, through both daylight-saving
// changes and restarts of the program at random moments (kept in a real registry store): every
// time an alarm is due it rings once, on its own grid, or, when the program was not running then,
// it is among the times the start-up reports missed; nothing rings twice or off its grid.

#include "alarm/AlarmFrequency.h"
#include "alarm/AlarmSchedule.h"
#include "app/Alarms.h"
#include "common/SecondTicker.h"
#include "common/TickerGap.h"
#include "common/WallTime.h"
#include "registry/SqliteRegistryStore.h"
#include "support/FakeClock.h"
#include "support/FakePlatform.h"
#include "support/FakeWakeTimer.h"

#include <QHash>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <random>

using namespace zac;
using test::FakeClock;
using test::FakeWakeTimer;

namespace {

const QTimeZone berlin("Europe/Berlin");
// 2028 is a leap year; in Berlin the clocks go forward on 26 March at 2:00 and back on 29 October
// at 3:00.
const QDate firstDay(2028, 1, 1);
const QDate lastDay(2028, 12, 31);
const WallTime springFrom(QDate(2028, 3, 26), QTime(2, 0));
const WallTime springTo(QDate(2028, 3, 26), QTime(3, 0));
const WallTime autumnFrom(QDate(2028, 10, 29), QTime(1, 50));
const WallTime autumnTo(QDate(2028, 10, 29), QTime(3, 10));

struct AlarmPlan
{
    QTime time;
    const char *frequency;
};
const AlarmPlan plans[] = {
    {QTime(7, 0), "Once"},
    {QTime(6, 30), "Weekdays"},
    {QTime(9, 15), "Weekends"},
    {QTime(0, 0, 30), "Every Hour"},
    {QTime(1, 10), "Every 50 Minute"},
    {QTime(2, 20, 5), "Every 40 Minute"},
    {QTime(2, 30), "at half past two"}, // typed: once a day, in the skipped and repeated hours too
    {QTime(12, 0), "Every 30 Minute"},
    {QTime(23, 55), "Every 20 Minute"},
    {QTime(2, 0), "Every 10 Minute"},
};

// One run of the program's alarms: a ticker that sleeps between the seconds they need.
struct Run
{
    Run(FakeClock &clock, const std::shared_ptr<RegistryBackend> &store)
        : ticker(clock, std::unique_ptr<WakeTimer>(timer)),
          alarms(Alarms::Services{ticker, *fakes.platform.launcher, *fakes.platform.sounds, *fakes.platform.mediaPlayer,
                                  *fakes.platform.power, [](const QString &) {}},
                 store)
    {
    }
    FakePlatform fakes;
    FakeWakeTimer *timer = new FakeWakeTimer;
    SecondTicker ticker;
    Alarms alarms;
};

// The times an alarm is due over the year, on its own grid, as wall readings.
QList<WallTime> dueTimes(const AlarmPlan &plan, const WallTime &from, const WallTime &to)
{
    QList<WallTime> due;
    const int step = alarmStepFor(QLatin1String(plan.frequency));
    if (step > 0) {
        for (WallTime at = from.nextShowing(plan.time); at < to; at = at.addSecs(step * 60)) {
            due << at;
        }
        return due;
    }
    for (QDate day = from.date(); day <= to.date(); day = day.addDays(1)) {
        const WallTime at(day, plan.time);
        if (at >= from && at < to && alarmRingsOnDay(QLatin1String(plan.frequency), day)) {
            due << at;
        }
    }
    return due;
}

// The skipped hour and the first second after it, which the ticker reports in the same wake-up
// as its replay.
bool inSpringGap(const WallTime &at)
{
    return at >= springFrom && at <= springTo;
}

} // namespace

class AlarmYearTest : public QObject
{
    Q_OBJECT

private slots:
    void aYearOfTenAlarmsThroughRestarts()
    {
        QTemporaryDir dir;
        const auto store = std::make_shared<SqliteRegistryStore>(SqliteRegistryStore::defaultPath(dir.path()));
        FakeClock clock(QDateTime(firstDay, QTime(0, 0), berlin));
        std::mt19937_64 random(2028);
        QHash<quint32, QList<WallTime>> rang;
        QHash<quint32, QList<WallTime>> missed;
        QHash<quint32, int> planOf;

        auto run = std::make_unique<Run>(clock, store);
        const auto listen = [&] {
            Run *r = run.get();
            QObject::connect(&r->alarms, &Alarms::fired, [&rang, r](AlarmSettings *alarm) {
                rang[r->alarms.list().idOf(alarm)] << WallTime::of(r->ticker.lastReported());
            });
        };
        for (int i = 0; i < int(std::size(plans)); ++i) {
            AlarmSettings &alarm = i == 0 ? run->alarms.first() : *run->alarms.list().find(run->alarms.list().add());
            alarm.setAlarmTime(AlarmTime(plans[i].time));
            alarm.setFrequency(QLatin1String(plans[i].frequency));
            alarm.setAlarmMessage(QString::number(i));
            run->alarms.commit(alarm);
            planOf.insert(run->alarms.list().idOf(&alarm), i);
        }
        listen();
        run->ticker.start();

        const WallTime start = WallTime::of(clock.now());
        const QDateTime end(lastDay, QTime(23, 0), berlin);
        int restarts = 0;
        std::uniform_int_distribution<qint64> stretch(1000, 5LL * 24 * 3600 * 1000);
        std::uniform_int_distribution<qint64> away(2, 3 * 3600);
        while (clock.now() < end) {
            test::passTime(clock, *run->timer, std::min(stretch(random), clock.now().msecsTo(end)));
            const WallTime stopped = WallTime::of(clock.now());
            if (clock.now() >= end || (stopped >= autumnFrom.addSecs(-4 * 3600) && stopped < autumnTo)) {
                continue; // restarts in the hour the clocks repeat are another story (see README)
            }
            // Exit: the alarms as they stand are kept; the program is away for a while.
            run->alarms.saveAll();
            run.reset();
            clock.advanceMs(away(random) * 1000 + 137);
            run = std::make_unique<Run>(clock, store);
            run->alarms.load();
            QCOMPARE(run->alarms.list().count(), int(std::size(plans)));
            const WallTime started = WallTime::of(clock.now());
            // What the start-up reports missed, from the alarms as they were kept.
            for (int i = 0; i < run->alarms.list().count(); ++i) {
                const AlarmSettings &alarm = run->alarms.list().at(i);
                const AlarmSchedule::Span span =
                    AlarmSchedule(alarm.alarmTime().time(), alarm.frequency()).between(stopped, started, 100000);
                missed[run->alarms.list().idAt(i)] << span.newest;
            }
            run->alarms.catchUp(TickerGap{stopped.reading(), started.reading(), TickerGap::Cause::ClockChanged});
            listen();
            run->ticker.start();
            ++restarts;
        }
        // The last second reached counts: an alarm due then has rung.
        const WallTime finish = WallTime::of(clock.now()).addSecs(1);

        int rings = 0;
        int reported = 0;
        for (auto it = planOf.cbegin(); it != planOf.cend(); ++it) {
            const AlarmPlan &plan = plans[it.value()];
            const QList<WallTime> due = dueTimes(plan, start, finish);
            QHash<WallTime, int> seen;
            QHash<WallTime, int> rungAt;
            for (const WallTime &at : rang.value(it.key())) {
                ++seen[at];
                ++rungAt[at];
                ++rings;
            }
            for (const WallTime &at : missed.value(it.key())) {
                ++seen[at];
                ++reported;
            }
            int springRings = 0;
            int springMissed = 0;
            int springDue = 0;
            for (const WallTime &at : due) {
                const int count = seen.take(at);
                if (inSpringGap(at)) {
                    // The skipped hour is replayed at the jump in one wake-up: the alarm rings
                    // once for all its times there (unless the program was away then).
                    ++springDue;
                    springRings += rungAt.value(at);
                    springMissed += count - rungAt.value(at);
                    continue;
                }
                QVERIFY2(count == 1, qPrintable(QStringLiteral("alarm %1 (%2) at %3 %4: %5 times")
                                                    .arg(it.value())
                                                    .arg(QLatin1String(plan.frequency))
                                                    .arg(at.date().toString(Qt::ISODate), at.time().toString())
                                                    .arg(count)));
            }
            QVERIFY(springRings <= 1);
            QVERIFY(springDue == 0 || springRings == 1 || springMissed > 0);
            QVERIFY2(seen.isEmpty(),
                     qPrintable(QStringLiteral("alarm %1 rang off its grid at %2")
                                    .arg(it.value())
                                    .arg(seen.isEmpty() ? QString() : seen.cbegin().key().reading().toString())));
        }
        qInfo("%d rings, %d reported missed, %d restarts", rings, reported, restarts);
        QVERIFY(restarts >= 50);
        QVERIFY(reported > 0);
    }
};

QTEST_MAIN(AlarmYearTest)
#include "tst_alarmyear.moc"
