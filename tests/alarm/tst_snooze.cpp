// The snooze controller on a fake clock: snooze, the ring coming back with its sound only, stop,
// and ringing until answered.

#include "alarm/Snooze.h"
#include "common/SecondTicker.h"
#include "registry/Preferences.h"
#include "support/FakeClock.h"
#include "support/FakeMediaPlayer.h"
#include "support/FakeSounds.h"
#include "support/FakeWakeTimer.h"

#include <QSignalSpy>
#include <QTest>

using namespace zac;

namespace {

struct SnoozeRig
{
    SnoozeRig() { ticker.process(); }

    // Lets the seconds pass one by one, as the ticker reports them.
    void pass(qint64 seconds)
    {
        for (qint64 i = 0; i < seconds; ++i) {
            clock.advance(1);
            ticker.process();
        }
    }

    test::FakeClock clock{QDate(2026, 1, 5), QTime(7, 30, 0, 400)};
    SecondTicker ticker{clock};
    QStringList log;
    FakeSounds sounds{log};
    FakeMediaPlayer player{log};
    Preferences preferences{nullptr};
    Snooze snooze{clock, ticker, sounds, player, preferences};
};

// The snooze on a sleeping ticker, as in the tray with no caption showing seconds: the ticker
// wakes only when its wake timer fires.
struct SleepingSnoozeRig
{
    SleepingSnoozeRig()
    {
        // Readies the snoozed ring's sound as the program does when the ticker announces it.
        QObject::connect(&ticker, &SecondTicker::approaching, &snooze, [this](const QDateTime &second) {
            if (snooze.isSnoozed() && snooze.nextSecond(second.addSecs(-1)) == second) {
                snooze.prepare();
            }
        });
        ticker.start();
    }

    QDateTime armedAt() const { return QDateTime::fromMSecsSinceEpoch(timer->armedAt(), QTimeZone::utc()); }

    test::FakeClock clock{QDate(2026, 1, 5), QTime(7, 30, 0, 400)};
    test::FakeWakeTimer *timer = new test::FakeWakeTimer;
    SecondTicker ticker{clock, std::unique_ptr<WakeTimer>(timer)};
    QStringList log;
    FakeSounds sounds{log};
    FakeMediaPlayer player{log};
    Preferences preferences{nullptr};
    Snooze snooze{clock, ticker, sounds, player, preferences};
};

QDateTime at(const QTime &time)
{
    return QDateTime(QDate(2026, 1, 5), time, QTimeZone::utc());
}

const AlarmRing beepRing{QStringLiteral("Wake up"), AlarmRing::Sound::Beep, QString()};
const AlarmRing mediaRing{QStringLiteral("Music"), AlarmRing::Sound::Media, QStringLiteral("/m/song.mp3")};

} // namespace

class SnoozeTest : public QObject
{
    Q_OBJECT

private slots:
    void snoozedRingComesBackWithItsSound_data();
    void snoozedRingComesBackWithItsSound();
    void nothingRingingCannotBeSnoozed();
    void stopEndsASnooze();
    void newRingReplacesASnoozedOne();
    void sleepAcrossTheSnoozeRingsAtWake();
    void ringUntilAnsweredRepeatsThenSnoozesOnce_data();
    void ringUntilAnsweredRepeatsThenSnoozesOnce();
    void ringsOnceByDefault();
    void sleepsUntilTheSnoozeEnds_data();
    void sleepsUntilTheSnoozeEnds();
    void ringUntilAnsweredWakesForItsRepeats();
};

void SnoozeTest::snoozedRingComesBackWithItsSound_data()
{
    QTest::addColumn<AlarmRing>("ring");
    QTest::addColumn<QStringList>("soundAgain");
    QTest::newRow("beep") << beepRing << QStringList{"beep"};
    QTest::newRow("media") << mediaRing << QStringList{"stop", "openAndPlay /m/song.mp3"};
    // A program, a page or a shutdown never runs again: only the message comes back.
    QTest::newRow("no sound") << AlarmRing{QStringLiteral("Backup"), AlarmRing::Sound::None, QString()}
                              << QStringList{};
}

void SnoozeTest::snoozedRingComesBackWithItsSound()
{
    QFETCH(AlarmRing, ring);
    QFETCH(QStringList, soundAgain);
    SnoozeRig rig;
    QSignalSpy again(&rig.snooze, &Snooze::ringingAgain);
    QSignalSpy answered(&rig.snooze, &Snooze::answered);
    QSignalSpy texts(&rig.snooze, &Snooze::snoozeTextChanged);

    rig.snooze.ring(ring);
    QVERIFY(rig.snooze.isRinging());
    QVERIFY(rig.snooze.snooze(1));
    QCOMPARE(answered.size(), 1);
    QCOMPARE(rig.snooze.state(), Snooze::State::Snoozed);
    QCOMPARE(rig.snooze.snoozedUntil(), QDateTime(QDate(2026, 1, 5), QTime(7, 31), QTimeZone::utc()));
    QCOMPARE(texts.last().at(0).toString(), QStringLiteral("Snoozed until 7:31:00 AM"));
    const QStringList silenced = rig.log; // a media ring stopped its sound
    QCOMPARE(silenced, ring.sound == AlarmRing::Sound::Media ? QStringList{"stop"} : QStringList{});

    rig.pass(59);
    QCOMPARE(again.size(), 0);
    rig.pass(1);
    QCOMPARE(again.size(), 1);
    QCOMPARE(again.at(0).at(0).value<AlarmRing>(), ring);
    QCOMPARE(rig.log.mid(silenced.size()), soundAgain);
    QVERIFY(rig.snooze.isRinging());
    QCOMPARE(texts.last().at(0).toString(), QString());

    // Snoozed again with the preferred time; OK (stop) ends it for good.
    rig.preferences.setSnoozeMinutes(5);
    QVERIFY(rig.snooze.snooze());
    QCOMPARE(rig.snooze.snoozedUntil(), QDateTime(QDate(2026, 1, 5), QTime(7, 36), QTimeZone::utc()));
    rig.snooze.stop();
    QCOMPARE(rig.snooze.state(), Snooze::State::Idle);
    rig.pass(600);
    QCOMPARE(again.size(), 1);
}

void SnoozeTest::nothingRingingCannotBeSnoozed()
{
    SnoozeRig rig;
    QSignalSpy answered(&rig.snooze, &Snooze::answered);
    QVERIFY(!rig.snooze.snooze(5));
    rig.snooze.stop();
    QCOMPARE(answered.size(), 0);
    QCOMPARE(rig.snooze.state(), Snooze::State::Idle);
    QVERIFY(!rig.snooze.snoozedUntil().isValid());
}

void SnoozeTest::stopEndsASnooze()
{
    SnoozeRig rig;
    QSignalSpy again(&rig.snooze, &Snooze::ringingAgain);
    QSignalSpy texts(&rig.snooze, &Snooze::snoozeTextChanged);
    rig.snooze.ring(beepRing);
    rig.snooze.snooze(1);
    rig.snooze.stop(); // Alarm OFF, say
    QCOMPARE(texts.last().at(0).toString(), QString());
    rig.pass(120);
    QCOMPARE(again.size(), 0);
    QVERIFY(rig.log.isEmpty());
}

void SnoozeTest::newRingReplacesASnoozedOne()
{
    // An "Every 10 Minute" alarm snoozed for 10 minutes rings on its own schedule.
    SnoozeRig rig;
    QSignalSpy again(&rig.snooze, &Snooze::ringingAgain);
    rig.snooze.ring(beepRing);
    rig.snooze.snooze(10);
    rig.pass(300);
    const AlarmRing next{QStringLiteral("Next"), AlarmRing::Sound::Beep, QString()};
    rig.snooze.ring(next);
    QVERIFY(rig.snooze.isRinging());
    QCOMPARE(rig.snooze.current(), next);
    rig.pass(600);
    QCOMPARE(again.size(), 0); // the old snooze was replaced, and the new ring waits for its answer
}

void SnoozeTest::sleepAcrossTheSnoozeRingsAtWake()
{
    SnoozeRig rig;
    QSignalSpy again(&rig.snooze, &Snooze::ringingAgain);
    rig.snooze.ring(beepRing);
    rig.snooze.snooze(10);
    rig.clock.suspend(3600);
    rig.ticker.process();
    QCOMPARE(again.size(), 1);
}

void SnoozeTest::ringUntilAnsweredRepeatsThenSnoozesOnce_data()
{
    QTest::addColumn<AlarmRing>("ring");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<int>("minCount"); // at least this many sounds within the limit
    QTest::newRow("beep") << beepRing << "beep" << 90;
    QTest::newRow("media") << mediaRing << "openAndPlay /m/song.mp3" << 2;
}

void SnoozeTest::ringUntilAnsweredRepeatsThenSnoozesOnce()
{
    QFETCH(AlarmRing, ring);
    QFETCH(QString, sound);
    QFETCH(int, minCount);
    SnoozeRig rig;
    rig.preferences.setRingUntilAnswered(true);
    rig.preferences.setSnoozeMinutes(10);
    QSignalSpy again(&rig.snooze, &Snooze::ringingAgain);
    rig.snooze.ring(ring);
    if (ring.sound == AlarmRing::Sound::Media) {
        // The action started the file; it ends after 100 s, and again 100 s after each start.
        rig.player.openAndPlay(ring.soundFile);
        for (int i = 0; i < 2; ++i) {
            rig.pass(100);
            rig.player.stop();
        }
        rig.pass(1);
    } else {
        rig.pass(5 * 60 - 1);
    }
    QVERIFY(rig.snooze.isRinging());
    QVERIFY2(rig.log.count(sound) >= minCount, qPrintable(rig.log.join(u',')));

    rig.pass(5 * 60);
    QVERIFY(rig.snooze.isSnoozed()); // unanswered: snoozed once
    QCOMPARE(rig.snooze.snoozedUntil(), QDateTime(QDate(2026, 1, 5), QTime(7, 45), QTimeZone::utc()));
    rig.pass(10 * 60);
    QCOMPARE(again.size(), 1);
    rig.pass(20 * 60);
    QVERIFY(rig.snooze.isRinging()); // not snoozed a second time
    const qsizetype sounds = rig.log.count(sound);
    rig.pass(60);
    QCOMPARE(rig.log.count(sound), sounds); // and silent after its second limit
}

void SnoozeTest::ringsOnceByDefault()
{
    SnoozeRig rig;
    rig.snooze.ring(beepRing);
    rig.pass(15 * 60);
    QVERIFY(rig.log.isEmpty());
    QVERIFY(rig.snooze.isRinging());
}

void SnoozeTest::sleepsUntilTheSnoozeEnds_data()
{
    QTest::addColumn<QTime>("otherNeeds"); // a second another check needs, or none
    QTest::addColumn<QTime>("firstWake");
    QTest::newRow("snooze alone") << QTime() << QTime(7, 39, 55);
    QTest::newRow("another check first") << QTime(7, 35, 0) << QTime(7, 34, 55);
    QTest::newRow("another check later") << QTime(7, 50, 0) << QTime(7, 39, 55);
}

void SnoozeTest::sleepsUntilTheSnoozeEnds()
{
    QFETCH(QTime, otherNeeds);
    QFETCH(QTime, firstWake);
    SleepingSnoozeRig rig;
    QObject other;
    if (otherNeeds.isValid()) {
        rig.ticker.setNextSecond(&other, [otherNeeds](const QDateTime &after) {
            return at(otherNeeds) > after ? at(otherNeeds) : QDateTime();
        });
    }
    QVERIFY(!rig.ticker.isAwake());
    rig.snooze.ring(beepRing);
    QVERIFY(!rig.ticker.isAwake()); // a ring that waits for nothing keeps no one awake
    QVERIFY(rig.snooze.snooze(10));
    QVERIFY(!rig.ticker.isAwake());
    QCOMPARE(rig.ticker.nextNeededSecond(),
             at(std::min(otherNeeds.isValid() ? otherNeeds : QTime(23, 0), QTime(7, 40))));
    QVERIFY(rig.timer->isArmed());
    QCOMPARE(rig.armedAt(), at(firstWake));

    QList<QDateTime> cameBack;
    connect(&rig.snooze, &Snooze::ringingAgain, this, [&] { cameBack << rig.clock.now(); });
    const int wakes = test::passTime(rig.clock, *rig.timer, 20LL * 60 * 1000);
    // Once a few seconds before it (its sound readied) and once at its second; the other check
    // adds its own two.
    QCOMPARE(wakes, otherNeeds.isValid() ? 4 : 2);
    QCOMPARE(cameBack, QList<QDateTime>{at(QTime(7, 40))});
    QCOMPARE(rig.log, (QStringList{"prepare", "beep"}));
    QVERIFY(rig.snooze.isRinging());
    QVERIFY(!rig.timer->isArmed());
}

// Asleep, a beep waiting for its answer wakes the ticker for its repeats and for the end of its
// limit, when it is snoozed once and then wakes it for the snooze's end only.
void SnoozeTest::ringUntilAnsweredWakesForItsRepeats()
{
    SleepingSnoozeRig rig;
    rig.preferences.setRingUntilAnswered(true);
    rig.preferences.setRingLimitMinutes(1);
    rig.preferences.setSnoozeMinutes(10);
    rig.snooze.ring(beepRing); // at 7:30:00.400: the first repeat is due at 7:30:04
    QCOMPARE(rig.ticker.nextNeededSecond(), at(QTime(7, 30, 4)));
    test::passTime(rig.clock, *rig.timer, 61 * 1000); // 7:31:01.400
    // Every 3 s from 7:30:04 to 7:30:58; the limit runs out at 7:31:00.400, seen at 7:31:01.
    QCOMPARE(rig.log.count("beep"), 19);
    QVERIFY(rig.snooze.isSnoozed());
    QCOMPARE(rig.snooze.snoozedUntil(), at(QTime(7, 41, 1)));
    QCOMPARE(rig.ticker.nextNeededSecond(), at(QTime(7, 41, 1)));
    QCOMPARE(rig.armedAt(), at(QTime(7, 40, 56)));

    QSignalSpy again(&rig.snooze, &Snooze::ringingAgain);
    QCOMPARE(test::passTime(rig.clock, *rig.timer, 10LL * 60 * 1000), 2);
    QCOMPARE(again.size(), 1);
    QCOMPARE(rig.log.count("beep"), 19 + 1);

    // Back, it repeats for its limit once more, and then asks for nothing: it stays silent.
    test::passTime(rig.clock, *rig.timer, 5LL * 60 * 1000);
    QCOMPARE(rig.log.count("beep"), 20 + 19);
    QVERIFY(rig.snooze.isRinging());
    QVERIFY(!rig.timer->isArmed());
}

QTEST_GUILESS_MAIN(SnoozeTest)
#include "tst_snooze.moc"
