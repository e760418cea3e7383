// Waking the computer for an alarm, as far as it can be tried without sleeping: the clock's wake
// against a stand-in logind (its inhibitor locks handed over as file descriptors, its
// PrepareForSleep signal) and the real wake helper, which the test's own system bus starts and
// which writes a stand-in for the real-time clock's wakealarm, with a stand-in polkit letting it.
#include "alarm/AlarmCheck.h"
#include "alarm/AlarmSettings.h"
#include "alarm/Snooze.h"
#include "app/NextRings.h"
#include "app/WakeScheduler.h"
#include "common/SecondTicker.h"
#include "common/TimeText.h"
#include "platform/linux/HelperWakeAlarm.h"
#include "platform/linux/LogindSleepWatcher.h"
#include "registry/Preferences.h"
#include "reminders/Reminder.h"
#include "reminders/ReminderDates.h"
#include "reminders/ReminderList.h"
#include "support/FakeClock.h"
#include "support/FakeLoginService.h"
#include "support/FakeMediaPlayer.h"
#include "support/FakePolkit.h"
#include "support/FakeSounds.h"
#include "support/SystemTestBus.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimeZone>

using namespace zac;
using zac::test::FakeClock;

namespace {

const QTimeZone berlin("Europe/Berlin");
const QString rtcFile = QStringLiteral(ZAC_TEST_WAKE_ALARM_FILE);

QByteArray rtc()
{
    QFile file(rtcFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

QByteArray written(const QDateTime &moment)
{
    return QByteArray::number(moment.toSecsSinceEpoch()) + '\n';
}

// The first day at or after `from` that is `weekday` (1 Monday ... 7 Sunday).
QDate nextWeekday(QDate from, int weekday)
{
    while (from.dayOfWeek() != weekday) {
        from = from.addDays(1);
    }
    return from;
}

// The clock with its alarm, its snooze and its reminders, the wake on the test's system bus.
struct ClockRig
{
    explicit ClockRig(const QDateTime &start, const QDBusConnection &bus)
        : clock(start), ticker(clock), sounds(log), media(log), preferences(nullptr),
          check(alarm, ticker,
                [this] {
                    snooze.ring({alarm.alarmMessage(), AlarmRing::Sound::Beep, {}});
                }),
          snooze(clock, ticker, sounds, media, preferences), sleep(bus), wake(bus, rtcFile),
          scheduler(clock, ticker, preferences, sleep, wake,
                    {[this](const QDateTime &after) { return NextRings::alarm(check, alarm, snooze, after); },
                     [this](const QDateTime &after) { return NextRings::reminder(reminders, after); },
                     [this] { return snooze.isRinging(); }})
    {
        QObject::connect(&snooze, &Snooze::stateChanged, &scheduler, &WakeScheduler::update);
        ticker.process();
    }
    void setAlarm(const QTime &time, const QString &frequency = QStringLiteral("Once"))
    {
        alarm.setFrequency(frequency);
        alarm.setAlarmTime(AlarmTime(time));
    }
    void advanceTo(const QDateTime &moment)
    {
        while (clock.now() < moment) {
            clock.advance(1);
            ticker.process();
        }
    }

    FakeClock clock;
    SecondTicker ticker;
    QStringList log;
    FakeSounds sounds;
    FakeMediaPlayer media;
    Preferences preferences;
    AlarmSettings alarm;
    AlarmCheck check;
    Snooze snooze;
    ReminderList reminders;
    LogindSleepWatcher sleep;
    HelperWakeAlarm wake;
    WakeScheduler scheduler;
};

} // namespace

class WakeSystemTest : public QObject
{
    Q_OBJECT

    SystemTestBus m_bus;
    FakePolkit m_polkit;
    FakeLoginService m_login;
    const QString m_client = QStringLiteral("wake-clock");

    QDBusConnection client() const { return m_bus.connect(m_client); }

    int held(const char *what, const char *mode) const
    {
        return m_login.heldCount(QLatin1String(what), QLatin1String(mode));
    }

    // A sleep comes: logind's signal, then the clock lets it go; returns how long that took (ms).
    qint64 sleepOnce()
    {
        QElapsedTimer took;
        took.start();
        m_login.sendPrepareForSleep(true);
        if (!QTest::qWaitFor([this] { return held("sleep", "delay") == 0; }, 5000)) {
            return -1;
        }
        return took.elapsed();
    }

private slots:
    void initTestCase()
    {
        QDir().mkpath(QFileInfo(rtcFile).path());
        if (!m_bus.start(QStringLiteral(ZAC_TEST_WAKE_SERVICE_DIR)))
            QFAIL("dbus-daemon is not installed or refused the helper's bus policy: scripts/setup.sh --test");
        QVERIFY(m_polkit.registerOn(m_bus.address()));
        m_login.useBus(m_bus.address());
        QVERIFY(m_login.registerService());
    }

    void init()
    {
        QFile::remove(rtcFile);
        QFile file(rtcFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        m_polkit.answer = FakePolkit::Answer::Allow;
    }

    void cleanup() { SystemTestBus::disconnect(m_client); }

    // The moment written is a minute before the next ring, on the timeline: over weekends, across
    // the daylight-saving changes, and for the earliest of an alarm and the reminders.
    void wakesAMinuteBeforeTheNextRing_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QTime>("alarmTime");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QDateTime>("reminder"); // invalid: none
        QTest::addColumn<bool>("forReminders");
        QTest::addColumn<QDateTime>("ring");

        const QDate today = QDate::currentDate();
        const QDate friday = nextWeekday(today.addDays(1), 5);
        const QDate monday = friday.addDays(3);
        const QTime evening(22, 0);
        const QTime seven(7, 0);
        QTest::newRow("once, the next morning") << QDateTime(friday, evening, berlin) << seven << "Once" << QDateTime()
                                                << false << QDateTime(friday.addDays(1), seven, berlin);
        QTest::newRow("weekdays, over the weekend") << QDateTime(friday, evening, berlin) << seven << "Weekdays"
                                                    << QDateTime() << false << QDateTime(monday, seven, berlin);
        QTest::newRow("weekends, from a Monday") << QDateTime(monday, evening, berlin) << seven << "Weekends"
                                                 << QDateTime() << false << QDateTime(monday.addDays(5), seven, berlin);
        QTest::newRow("every hour") << QDateTime(friday, evening.addSecs(10 * 60), berlin) << QTime(23, 0)
                                    << "Every Hour" << QDateTime() << false << QDateTime(friday, QTime(23, 0), berlin);
        const QDateTime reminder(friday.addDays(1), QTime(5, 30), berlin);
        QTest::newRow("a reminder first")
            << QDateTime(friday, evening, berlin) << seven << "Once" << reminder << true << reminder;
        QTest::newRow("a reminder first, reminders not waking")
            << QDateTime(friday, evening, berlin) << seven << "Once" << reminder << false
            << QDateTime(friday.addDays(1), seven, berlin);

        // The next changes of the clocks in Berlin, whichever comes first.
        QDateTime from = QDateTime::currentDateTimeUtc();
        for (int i = 0; i < 2; ++i) {
            const QTimeZone::OffsetData change = berlin.nextTransition(from);
            QVERIFY(change.atUtc.isValid());
            const QDateTime before = change.atUtc.addSecs(-4 * 3600).toTimeZone(berlin);
            if (change.offsetFromUtc > berlin.offsetFromUtc(change.atUtc.addSecs(-1))) {
                // Spring: 2:00 becomes 3:00. An alarm at 7:00 is an hour nearer; one at 2:30, a
                // time the clock skips, rings at the jump.
                QTest::newRow("clocks go forward, next morning")
                    << before << seven << "Once" << QDateTime() << false
                    << QDateTime(change.atUtc.toTimeZone(berlin).date(), seven, berlin);
                QTest::newRow("clocks go forward, in the skipped hour")
                    << before << QTime(2, 30) << "Once" << QDateTime() << false << change.atUtc.toTimeZone(berlin);
            } else {
                // Autumn: 3:00 becomes 2:00 again. An alarm at 2:30 rings first in summer time.
                QTest::newRow("clocks go back, next morning")
                    << before << seven << "Once" << QDateTime() << false
                    << QDateTime(change.atUtc.toTimeZone(berlin).date(), seven, berlin);
                QTest::newRow("clocks go back, in the repeated hour")
                    << before << QTime(2, 30) << "Once" << QDateTime() << false << change.atUtc.addSecs(-1800);
            }
            from = change.atUtc.addSecs(1);
        }
    }

    void wakesAMinuteBeforeTheNextRing()
    {
        QFETCH(QDateTime, start);
        QFETCH(QTime, alarmTime);
        QFETCH(QString, frequency);
        QFETCH(QDateTime, reminder);
        QFETCH(bool, forReminders);
        QFETCH(QDateTime, ring);

        ClockRig clock(start, client());
        clock.setAlarm(alarmTime, frequency);
        if (reminder.isValid()) {
            const QDateTime wall = reminder.toTimeZone(berlin);
            clock.reminders.append(
                Reminder{timeText(wall.time()), ReminderDates::dateText(wall.date()), QStringLiteral("Tea")});
        }
        clock.preferences.setWakeForReminders(forReminders);
        QCOMPARE(held("sleep", "delay"), 0);
        clock.preferences.setWakeForAlarms(true);
        QTRY_COMPARE(held("sleep", "delay"), 1);

        const qint64 took = sleepOnce();
        QVERIFY2(took >= 0 && took < 1000, qPrintable(QString::number(took)));
        QTRY_COMPARE(rtc(), written(ring.addSecs(-60)));

        // Awake again, the next sleep is held back again.
        m_login.sendPrepareForSleep(false);
        QTRY_COMPARE(held("sleep", "delay"), 1);
    }

    // Nothing to wake for: the wake alarm is cleared, and the sleep goes on as quickly.
    void clearsWhenNoAlarmIsOn()
    {
        ClockRig clock(QDateTime(QDate::currentDate().addDays(1), QTime(22, 0), berlin), client());
        clock.setAlarm(QTime(7, 0));
        clock.preferences.setWakeForAlarms(true);
        QTRY_COMPARE(held("sleep", "delay"), 1);
        QCOMPARE(sleepOnce() >= 0, true);
        QTRY_VERIFY(rtc() != QByteArray());
        m_login.sendPrepareForSleep(false);
        QTRY_COMPARE(held("sleep", "delay"), 1);

        clock.alarm.setAlarmEnabled(false);
        const qint64 took = sleepOnce();
        QVERIFY2(took >= 0 && took < 1000, qPrintable(QString::number(took)));
        QTRY_COMPARE(rtc(), QByteArray("0\n"));
        m_login.sendPrepareForSleep(false);
    }

    // Switched off, the wake is cleared and sleep no longer held back.
    void clearsWhenThePreferenceGoesOff()
    {
        ClockRig clock(QDateTime(QDate::currentDate().addDays(1), QTime(22, 0), berlin), client());
        clock.setAlarm(QTime(7, 0));
        clock.preferences.setWakeForAlarms(true);
        QTRY_COMPARE(held("sleep", "delay"), 1);
        QVERIFY(sleepOnce() >= 0);
        QTRY_COMPARE(rtc(), written(QDateTime(QDate::currentDate().addDays(2), QTime(6, 59), berlin)));
        m_login.sendPrepareForSleep(false);
        QTRY_COMPARE(held("sleep", "delay"), 1);

        clock.preferences.setWakeForAlarms(false);
        QTRY_COMPARE(held("sleep", "delay"), 0);
        QTRY_COMPARE(rtc(), QByteArray("0\n"));
    }

    // From a minute before the ring until it is answered, idle sleep is kept away.
    void keepsIdleSleepAwayUntilTheRingIsAnswered()
    {
        const QDate day = QDate::currentDate().addDays(1);
        ClockRig clock(QDateTime(day, QTime(6, 58, 50), berlin), client());
        clock.setAlarm(QTime(7, 0));
        clock.preferences.setWakeForAlarms(true);
        QTRY_COMPARE(held("sleep", "delay"), 1);
        clock.advanceTo(QDateTime(day, QTime(6, 58, 59), berlin));
        QTest::qWait(100);
        QCOMPARE(held("idle", "block"), 0);
        clock.advanceTo(QDateTime(day, QTime(6, 59), berlin));
        QTRY_COMPARE(held("idle", "block"), 1);
        clock.advanceTo(QDateTime(day, QTime(7, 0), berlin));
        QVERIFY(clock.snooze.isRinging());
        clock.advanceTo(QDateTime(day, QTime(7, 0, 30), berlin));
        QCOMPARE(held("idle", "block"), 1);
        clock.snooze.stop();
        QTRY_COMPARE(held("idle", "block"), 0);
    }

    // A helper that does not answer (here: polkit never does) does not hold up the sleep.
    void stuckHelperDoesNotHoldUpTheSleep()
    {
        m_polkit.answer = FakePolkit::Answer::Silent;
        ClockRig clock(QDateTime(QDate::currentDate().addDays(1), QTime(22, 0), berlin), client());
        clock.setAlarm(QTime(7, 0));
        clock.preferences.setWakeForAlarms(true);
        QTRY_COMPARE(held("sleep", "delay"), 1);
        const qint64 took = sleepOnce();
        QVERIFY2(took >= 0 && took < 1000, qPrintable(QString::number(took)));
        QCOMPARE(rtc(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(WakeSystemTest)
#include "tst_wake_system.moc"
