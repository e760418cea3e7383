// The snooze controller on a fake clock: snooze, the ring coming back with its sound only, stop,
// and ringing until answered.

#include "alarm/Snooze.h"
#include "common/SecondTicker.h"
#include "registry/Preferences.h"
#include "support/FakeClock.h"
#include "support/FakeMediaPlayer.h"
#include "support/FakeSounds.h"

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

QTEST_GUILESS_MAIN(SnoozeTest)
#include "tst_snooze.moc"
