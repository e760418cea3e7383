#pragma once

#include <QObject>
#include <QString>

namespace zac {

class ReminderList;

// Keeps rmd.ini in step with the reminder list.
//
// The file is written only when the list changed since the last successful save, so a clock
// that merely waits never touches the disk. A save that fails keeps the list in memory and the
// old file as it was (writes are atomic); it is reported once and tried again at the next change
// of the list, not every second.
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

    // Writes the file when the list changed since the last save. Returns false only when a save
    // was needed and could not be made.
    bool saveIfChanged();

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
    bool setAside(QString *error);
    void saveFailed(const QString &error);

    ReminderList &m_list;
    QString m_path;
    quint64 m_savedRevision = 0;
    quint64 m_failedRevision = 0;
    bool m_failing = false;
    bool m_unreadable = false;
    int m_writes = 0;
    QString m_setAsidePath;
};

} // namespace zac
