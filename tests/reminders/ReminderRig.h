#pragma once

#include "common/SecondTicker.h"
#include "common/TimeText.h"
#include "reminders/ReminderCheck.h"
#include "reminders/ReminderDates.h"
#include "reminders/ReminderList.h"
#include "reminders/ReminderStore.h"
#include "support/FakeClock.h"
#include "support/FakeWakeTimer.h"
#include "support/TickerModes.h"

#include <QFile>
#include <QTemporaryDir>

namespace zac::test {

// The reminder list, its file in a temporary folder and the check, on a ticker over a fake
// clock. Every announcement is recorded with the wall second it came in.
struct ReminderRig
{
    explicit ReminderRig(const QDateTime &start, const QByteArray &fileBytes = {}) : clock(start)
    {
        if (!fileBytes.isNull()) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly)) {
                file.write(fileBytes);
            }
        }
        store.load();
        if (sleepingTicker()) {
            ticker.start();
        } else {
            ticker.process();
        }
    }

    // Moves the clock on second by second, letting the ticker see each one; or, asleep, lets
    // the time pass, waking the ticker only when it asked to be.
    void tickSeconds(qint64 seconds)
    {
        if (sleepingTicker()) {
            passTime(clock, *timer, seconds * 1000);
            return;
        }
        for (qint64 i = 0; i < seconds; ++i) {
            clock.advance(1);
            ticker.process();
        }
    }

    QByteArray fileBytes() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    // A reminder for a wall moment, written as the program writes it.
    static Reminder at(const QDate &date, const QTime &time, const QString &note)
    {
        return {timeText(time), ReminderDates::dateText(date), note};
    }

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("rmd.ini"));
    FakeClock clock;
    FakeWakeTimer *timer = new FakeWakeTimer;
    SecondTicker ticker{clock, std::unique_ptr<WakeTimer>(timer)};
    ReminderList list;
    ReminderStore store{list, path, &clock};
    QList<QList<Reminder>> announced;
    QList<QDateTime> announcedAt;
    ReminderCheck check{list, store, ticker, [this](const QList<Reminder> &due) {
                            announced << due;
                            announcedAt << ticker.lastReported();
                        }};
};

} // namespace zac::test

Q_DECLARE_METATYPE(zac::Reminder)
