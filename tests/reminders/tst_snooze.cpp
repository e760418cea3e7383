// Snoozing the reminder window: the notes go back into the list at their new time, rmd.ini
// keeps them across a restart, and they ring again then.

#include "common/SecondTicker.h"
#include "common/TimeText.h"
#include "reminders/ReminderDates.h"
#include "reminders/ReminderList.h"
#include "reminders/ReminderWindow.h"
#include "reminders/Reminders.h"
#include "skins/Artwork.h"
#include "support/FakeClock.h"
#include "support/FakeSounds.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zac;

class ReminderSnoozeTest : public QObject
{
    Q_OBJECT

private slots:
    void snoozedNotesComeBackAndSurviveARestart()
    {
        QTemporaryDir dir;
        const QString rmd = dir.filePath(QStringLiteral("rmd.ini"));
        const Artwork artwork(QStringLiteral(ZAC_APP_DIR));
        // The clock starts two seconds before the reminders' 10:00:00, so the second tick after it
        // rings them.
        test::FakeClock clock(QDate(2026, 1, 5), QTime(9, 59, 58));
        SecondTicker ticker(clock);
        QStringList log;
        FakeSounds sounds(log);
        // Held by a unique_ptr so that this instance can be destroyed before the restart while the
        // ticker, sounds and file remain.
        auto first = std::make_unique<Reminders>(ticker, sounds, rmd, QStringLiteral("/nowhere/notify.wav"));
        Reminders &reminders = *first;
        reminders.createWindows(artwork, nullptr);
        reminders.load();
        // dateText gives today's date in the stored form, as rmd.ini holds it.
        const QString today = ReminderDates::dateText(QDate(2026, 1, 5));
        reminders.list().append({QStringLiteral("10:00:00 AM"), today, QStringLiteral("Stand up")});
        reminders.list().append({QStringLiteral("10:00:00 AM"), today, QStringLiteral("Stretch")});
        QSignalSpy announced(&reminders, &Reminders::announced);
        // At 9:59:58 nothing is due; two seconds on, both notes ring in one announcement and leave
        // the list.
        ticker.process();
        clock.advance(2);
        ticker.process();
        QCOMPARE(announced.size(), 1);
        QCOMPARE(reminders.list().count(), 0);
        QVERIFY(reminders.reminderWindow()->isVisible());

        // Both notes go back five minutes after the given 10:00:00, at 10:05:00, in their earlier
        // order.
        reminders.snoozeShown(clock.now(), 5);
        QVERIFY(!reminders.reminderWindow()->isVisible());
        QCOMPARE(reminders.list().count(), 2);
        QCOMPARE(reminders.list().at(1), (Reminder{QStringLiteral("10:05:00 AM"), today, QStringLiteral("Stretch")}));
        QFile file(rmd);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // No tick has run, so the snooze reached the file at once.
        QVERIFY(file.readAll().contains("10:05:00 AM|"));

        // The next start reads them back and they ring at their new time.
        first.reset();
        Reminders restarted(ticker, sounds, rmd, QStringLiteral("/nowhere/notify.wav"));
        restarted.createWindows(artwork, nullptr);
        restarted.load();
        QCOMPARE(restarted.list().count(), 2);
        QSignalSpy again(&restarted, &Reminders::announced);
        // The clock stands at 10:00:00, so the 300th one-second tick reaches 10:05:00.
        for (int i = 0; i < 300; ++i) {
            clock.advance(1);
            ticker.process();
        }
        QCOMPARE(again.size(), 1);
        // Both notes ring together once more, in order.
        QCOMPARE(restarted.reminderWindow()->notes(), (QStringList{"Stand up", "Stretch"}));
        // Confirming clears what the window showed.
        restarted.confirmShown();
        QVERIFY(restarted.shown().isEmpty());
    }
};

QTEST_MAIN(ReminderSnoozeTest)
#include "tst_snooze.moc"
