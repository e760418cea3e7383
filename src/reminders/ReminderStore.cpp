/*
 * Reads the reminder file into the list at start and writes the list back only when its revision
 * differs from the one last saved. saveIfChanged, saveSoon and the single-shot timer all go
 * through gapLeftMs, so writes stay at least minWriteGapMs apart, while save goes straight to
 * write. write sets an unreadable file aside before writing over it and hands any failure to
 * saveFailed. load marks what it appended as saved, so it belongs before any change to the list.
 */
#include "reminders/ReminderStore.h"

#include "common/Clock.h"
#include "common/TextFile.h"
#include "reminders/ReminderDates.h"
#include "reminders/ReminderFile.h"
#include "reminders/ReminderList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <utility>

namespace zac {

ReminderStore::ReminderStore(ReminderList &list, QString path, const Clock *clock, QObject *parent)
    : QObject(parent), m_list(list), m_path(std::move(path)), m_clock(clock)
{
    m_savedRevision = m_list.revision();
    m_systemTime.start();
    m_soon.setSingleShot(true);
    connect(&m_soon, &QTimer::timeout, this, [this] {
        if (isSaved()) {
            return;
        }
        // The gap is read again when the timer fires: if the clock says it is not over yet, the
        // timer waits out the rest instead of writing.
        if (const qint64 left = gapLeftMs(); left > 0) {
            m_soon.start(int(left));
            return;
        }
        write();
    });
}

qint64 ReminderStore::monotonicMs() const
{
    return m_clock ? m_clock->monotonicMs() : m_systemTime.elapsed();
}

qint64 ReminderStore::gapLeftMs() const
{
    // With no write tried yet there is no gap. Example: last try at 5000 ms, now 5300 ms: 5000 +
    // 1000 - 5300 leaves 700 ms; at 6200 ms the sum is negative and max gives 0.
    return m_lastWriteMs ? std::max<qint64>(0, *m_lastWriteMs + minWriteGapMs - monotonicMs()) : 0;
}

void ReminderStore::saveSoon()
{
    // A running timer already covers the change; starting it again would push the write back on
    // every change of a burst.
    if (!isSaved() && !m_soon.isActive()) {
        m_soon.start(int(gapLeftMs()));
    }
}

void ReminderStore::load()
{
    const QFileInfo info(m_path);
    QString error;
    // exists() does not report a link whose target is gone, so isSymLink makes such a link count
    // as an unreadable file, not as no file.
    if (info.exists() || info.isSymLink()) {
        QByteArray bytes;
        QFile file(m_path);
        if (info.isDir()) {
            error = tr("it is a folder");
        } else if (!file.open(QIODevice::ReadOnly)) {
            error = file.errorString();
        } else {
            bytes = file.readAll();
            if (file.error() != QFile::NoError) {
                error = file.errorString();
            } else if (bytes.contains('\0')) {
                error = tr("it does not hold text");
            }
        }
        if (error.isEmpty()) {
            const QList<Reminder> reminders = ReminderFile::parse(TextFile::decode(bytes));
            // All the file's dates go to slashOrderOf together, so one order is chosen for the
            // whole file.
            QStringList dates;
            dates.reserve(reminders.size());
            for (const Reminder &reminder : reminders) {
                dates.append(reminder.remindDate);
            }
            // The dates are kept in the fixed form from here on; the file gets it at the next save.
            m_list.append(reminders, ReminderDates::slashOrderOf(dates));
        } else {
            m_unreadable = true;
            qWarning("Reminders could not be read from %s (%s); the file is kept as it is", qPrintable(m_path),
                     qPrintable(error));
            emit problem(tr("Your reminders could not be read from %1 (%2).\n\nThe file is kept: when you next "
                            "change your reminders it is renamed to %1.unreadable and a new file is started.")
                             .arg(QDir::toNativeSeparators(m_path), error));
        }
    }
    // What was read is what the file holds: nothing to write until the list changes.
    m_savedRevision = m_list.revision();
}

bool ReminderStore::isSaved() const
{
    return m_list.revision() == m_savedRevision;
}

bool ReminderStore::save()
{
    return isSaved() || write();
}

bool ReminderStore::saveIfChanged()
{
    const quint64 revision = m_list.revision();
    if (revision == m_savedRevision) {
        return true;
    }
    // The same failed revision is retried only every retryTicks calls: saveFailed sets the count
    // to 0, so the 60th call after it writes again. A new change is tried at once.
    if (m_failing && revision == m_failedRevision && ++m_ticksSinceFailure < retryTicks) {
        return false; // tried already: a failing disk is not hit every second
    }
    // Within the gap the timer takes over, so the change is written when the gap ends even if no
    // more calls come.
    if (gapLeftMs() > 0) {
        saveSoon();
        return false;
    }
    return write();
}

bool ReminderStore::write()
{
    const quint64 revision = m_list.revision();
    m_soon.stop();
    // Set before the attempt, so a failed try also holds off the next write for minWriteGapMs.
    m_lastWriteMs = monotonicMs();
    QString error;
    if (m_unreadable && !setAside(&error)) {
        saveFailed(tr("the unreadable file could not be renamed: %1").arg(error));
        return false;
    }
    if (!TextFile::write(m_path, ReminderFile::format(m_list.reminders()), &error)) {
        saveFailed(error);
        return false;
    }
    ++m_writes;
    m_savedRevision = revision;
    m_failing = false;
    return true;
}

bool ReminderStore::setAside(QString *error)
{
    const QString base = m_path + QLatin1String(".unreadable");
    QString target = base;
    // Example: with rmd.ini.unreadable and rmd.ini.unreadable-2 taken, the loop stops at
    // rmd.ini.unreadable-3.
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n) {
        target = base + QLatin1Char('-') + QString::number(n);
    }
    if (!QDir().rename(m_path, target)) {
        // Gone meanwhile: nothing left to keep.
        if (!QFileInfo::exists(m_path) && !QFileInfo(m_path).isSymLink()) {
            m_unreadable = false;
            return true;
        }
        *error = tr("permission denied or the folder is read-only");
        return false;
    }
    qWarning("Unreadable reminder file %s renamed to %s", qPrintable(m_path), qPrintable(target));
    m_setAsidePath = target;
    m_unreadable = false;
    return true;
}

void ReminderStore::saveFailed(const QString &error)
{
    // Kept so saveIfChanged can tell a retry of this same list from a new change. Only the first
    // failure since the last successful write emits problem; later ones are only logged.
    m_failedRevision = m_list.revision();
    m_ticksSinceFailure = 0;
    qWarning("Reminders could not be saved to %s: %s", qPrintable(m_path), qPrintable(error));
    if (!m_failing) {
        m_failing = true;
        emit problem(tr("Your reminders could not be saved to %1: %2\n\nThey are kept while the program runs, "
                        "and saving them is tried again until it succeeds.")
                         .arg(QDir::toNativeSeparators(m_path), error));
    }
}

} // namespace zac
