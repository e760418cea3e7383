#pragma once

#include <QObject>
#include <QString>

namespace zac {

class ReminderList;

// Keeps rmd.ini in step with the reminder list.
//
// The file is written only when the list changed since the last successful save, so a clock
// that merely waits never touches the disk. A save that fails keeps the list in memory and the
// old file as it was (writes are atomic); it is reported once, and the unsaved list is tried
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
    ReminderStore(ReminderList &list, QString path, QObject *parent = nullptr);

    const QString &path() const { return m_path; }

    // Appends the reminders of the file to the list. A missing file is an empty list.
    void load();

    // A save point: writes the file when the list is not saved, also when the same list failed
    // to save before. Returns false only when a save was needed and could not be made.
    bool save();
    // The once-a-second save: as save(), but a list that failed to save is tried again only
    // every retryTicks calls, not every second.
    bool saveIfChanged();

    static constexpr int retryTicks = 60;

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
    bool setAside(QString *error);
    void saveFailed(const QString &error);

    ReminderList &m_list;
    QString m_path;
    quint64 m_savedRevision = 0;
    quint64 m_failedRevision = 0;
    bool m_failing = false;
    int m_ticksSinceFailure = 0;
    bool m_unreadable = false;
    int m_writes = 0;
    QString m_setAsidePath;
};

} // namespace zac
