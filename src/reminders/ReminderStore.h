#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

namespace zac {

class Clock;
class ReminderList;

// Keeps rmd.ini in step with the reminder list.
//
// The file is written only when the list changed since the last successful save, so a clock
// that merely waits never touches the disk. Changes are written soon after they are made, but at
// most once a second: a burst of changes (a program adding a thousand reminders over the bus)
// makes one write a second, not one a change. A save point (save()) writes at once. Every write
// replaces the file atomically, so a kill at any moment leaves the old or the new file whole. A save that fails keeps
// the list in memory and the old file as it was (writes are atomic); it is reported once, and the unsaved list is tried
// again at every save point (the Options window left, the program ending) and once a minute of
// ticks, until a save succeeds: a change is never dropped because one save failed.
//
// A file that exists but cannot be read (no permission, not text, a folder) is never replaced by
// the empty list that loading it gave: it stays where it is until the user changes the list, and
// then, before the first save, it is renamed to "rmd.ini.unreadable" (with a number when that
// name is taken) so nothing the user had is lost.
class ReminderStore final : public QObject
{
    Q_OBJECT
public:
    // The gap between writes is measured on the clock's monotonic time (the system's without one).
    ReminderStore(ReminderList &list, QString path, const Clock *clock = nullptr, QObject *parent = nullptr);

    const QString &path() const { return m_path; }

    // Appends the reminders of the file to the list. A missing file is an empty list.
    void load();

    // A save point: writes the file when the list is not saved, also when the same list failed
    // to save before. Returns false only when a save was needed and could not be made.
    bool save();
    // The once-a-second save: as save(), but not sooner than minWriteGapMs after the last write
    // (it is then made when the gap is over), and a list that failed to save is tried again only
    // every retryTicks calls, not every second. Returns whether the file holds the list.
    bool saveIfChanged();
    // The list changed: it is written once the event loop is free, or when the gap since the last
    // write is over.
    void saveSoon();

    static constexpr int retryTicks = 60;
    static constexpr qint64 minWriteGapMs = 1000;

    // True when the file holds the list as it stands.
    bool isSaved() const;
    // The number of times the file was written.
    int writeCount() const { return m_writes; }
    // Where an unreadable file was put, once it has been set aside.
    const QString &setAsidePath() const { return m_setAsidePath; }

signals:
    // Something the user should know, said once per trouble: a file that could not be read, a
    // save that failed.
    void problem(const QString &text);

private:
    bool write();
    qint64 monotonicMs() const;
    // Milliseconds until a write may be made.
    qint64 gapLeftMs() const;
    bool setAside(QString *error);
    void saveFailed(const QString &error);

    ReminderList &m_list;
    QString m_path;
    const Clock *m_clock;
    QElapsedTimer m_systemTime;
    std::optional<qint64> m_lastWriteMs; // when a write was last tried
    QTimer m_soon;
    quint64 m_savedRevision = 0;
    quint64 m_failedRevision = 0;
    bool m_failing = false;
    int m_ticksSinceFailure = 0;
    bool m_unreadable = false;
    int m_writes = 0;
    QString m_setAsidePath;
};

} // namespace zac
